/*
 * Reads, writes, lists and removes files through the Windows API, reporting failures as an HRESULT
 * or an empty result. File owns one handle for the length of a call and remembers whether it
 * opened, so its users check opening() before they touch the handle. Paths pass through
 * NativePath, except in ListFiles, where IsDirectory has already checked the directory.
 * Directories, links and devices do not count as regular files.
 */
#include "platform/Files.h"

#include <algorithm>
#include <memory>

#include "platform/windows/Sdk.h"

namespace orvelline {
namespace {

using namespace windows;

constexpr DWORD kNotRegular = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;

// A NUL would cut the path short and name another file; the empty path names none.
std::wstring NativePath(StringView path) { return path.find(u'\0') == StringView::npos ? Wide(path) : L""; }

// Widens before shifting, since a 32-bit value cannot be shifted by 32. Join(1, 2) is 4294967298.
uint64_t Join(DWORD high, DWORD low) { return uint64_t{high} << 32 | low; }

// The most that one call reads or writes.
DWORD Portion(size_t size) { return static_cast<DWORD>(std::min<size_t>(size, 1 << 30)); }

// Owns the handle and cannot be copied, so the handle is closed once. The sharing flags let others
// read, write and even delete the file meanwhile; WriteNewFile needs that to remove a file it
// still holds open.
class File {
public:
    File(StringView path, DWORD access, DWORD disposition, DWORD flags = 0)
        : handle_(CreateFileW(NativePath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, disposition, flags, nullptr)),
          opening_(handle_ == INVALID_HANDLE_VALUE ? LastError() : S_OK) {}
    File(const File&) = delete;
    ~File() {
        if (Succeeded(opening_)) CloseHandle(handle_);
    }

    HRESULT opening() const { return opening_; }
    HANDLE handle() const { return handle_; }

    // Nothing unless it is a regular file.
    std::optional<FileStatus> status() const;

    HRESULT writeAll(std::string_view bytes) const {
        // Large inputs take several rounds: 2.5 GiB goes out as 1, 1 and 0.5 GiB. Empty input
        // writes nothing and succeeds.
        for (DWORD written = 0; !bytes.empty(); bytes.remove_prefix(written)) {
            if (!WriteFile(handle_, bytes.data(), Portion(bytes.size()), &written, nullptr)) return LastError();
        }
        return S_OK;
    }

private:
    HANDLE handle_;
    // Must stay declared after handle_, because its initializer reads the handle, and the thread's
    // last error right after the opening.
    HRESULT opening_;
};

std::optional<FileStatus> File::status() const {
    BY_HANDLE_FILE_INFORMATION found;
    // The order matters: the handle is usable only if the opening succeeded, and `found` is filled
    // only if the last call did.
    if (Failed(opening_) || GetFileType(handle_) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle_, &found) ||
        found.dwFileAttributes & kNotRegular) {
        return std::nullopt;
    }

    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // File times count steps of 100 nanoseconds from the start of 1601, so one second is
    // 10,000,000 ticks.
    constexpr std::chrono::sys_days kFirstTick = std::chrono::year(1601) / 1 / 1;
    const Ticks modified(Join(found.ftLastWriteTime.dwHighDateTime, found.ftLastWriteTime.dwLowDateTime));
    return FileStatus{Join(found.nFileSizeHigh, found.nFileSizeLow), kFirstTick + modified,
                      Join(found.nFileIndexHigh, found.nFileIndexLow)};
}

}  // namespace

const char16_t kPathSeparator = u'\\';

String TemporaryPath() {
    String path(MAX_PATH + 1, u'\0');
    // The returned length leaves out the terminator. It is 0 on failure, which makes the path
    // empty.
    path.resize(GetTempPathW(static_cast<DWORD>(path.size()), WideBuffer(path)));
    return path;
}

std::optional<FileStatus> StatFile(StringView path) { return File(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING).status(); }

HRESULT ReadWholeFile(StringView path, std::string& bytes, Links links) {
    // With Links::Refuse a link is opened itself, not its target. Its reparse attribute then makes
    // status() empty, and the result is kFileNotFound.
    const File file(path, GENERIC_READ, OPEN_EXISTING, links == Links::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const bool absent = file.opening() == ResultFromWin32(ERROR_PATH_NOT_FOUND) ||
                        file.opening() == ResultFromWin32(ERROR_INVALID_NAME);
    // Opening a directory this way fails with an error that does not tell what it is, so
    // IsDirectory decides.
    if (Failed(file.opening())) return absent || IsDirectory(path) ? kFileNotFound : file.opening();
    const std::optional<FileStatus> status = file.status();
    if (!status) return kFileNotFound;
    if (status->size > bytes.max_size()) return E_OUTOFMEMORY;

    bytes.resize(static_cast<size_t>(status->size));
    DWORD count = 0;
    for (size_t done = 0; done < bytes.size(); done += count) {
        if (!ReadFile(file.handle(), &bytes[done], Portion(bytes.size() - done), &count, nullptr)) return LastError();
        // The file may have shrunk since its size was taken. If 100 bytes were expected and the
        // end comes after 60, the string is cut to 60 and the loop ends.
        if (count == 0) bytes.resize(done);
    }
    return S_OK;
}

HRESULT WriteNewFile(StringView path, std::string_view bytes) {
    const File file(path, GENERIC_WRITE, CREATE_NEW);
    if (Failed(file.opening())) return file.opening();
    const HRESULT hr = file.writeAll(bytes);
    // CREATE_NEW fails on an existing file, so what is removed here is the incomplete file that
    // this call made.
    if (Failed(hr)) RemoveFile(path);
    return hr;
}

HRESULT AppendToFile(StringView path, std::string_view bytes, std::string_view preamble) {
    const File file(path, GENERIC_WRITE, OPEN_ALWAYS);
    if (Failed(file.opening())) return file.opening();

    // Writers take turns on a byte far beyond the end, where the lock is in no reader's way.
    OVERLAPPED turn{};
    turn.OffsetHigh = 0x7FFFFFFF;
    LARGE_INTEGER size{};
    // The end is looked up after the lock is held; otherwise another writer could still move it.
    // The lock call waits for its turn.
    if (!LockFileEx(file.handle(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &turn) ||
        !SetFilePointerEx(file.handle(), {}, &size, FILE_END)) {
        return LastError();
    }
    // The preamble goes in only when the file is empty. Joined with the bytes, it reaches the file
    // in one write up to the limit of Portion.
    const HRESULT hr = file.writeAll(std::string(size.QuadPart == 0 ? preamble : "").append(bytes));
    UnlockFileEx(file.handle(), 0, 1, 0, &turn);
    return hr;
}

HRESULT RemoveFile(StringView path) { return DeleteFileW(NativePath(path).c_str()) ? S_OK : LastError(); }

bool IsDirectory(StringView path) {
    const DWORD attributes = GetFileAttributesW(NativePath(path).c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set and would pass for a directory without the first
    // test.
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_DIRECTORY;
}

HRESULT MakeDirectory(StringView path) {
    const HRESULT hr = CreateDirectoryW(NativePath(path).c_str(), nullptr) ? S_OK : LastError();
    // An existing directory counts as success; a file of that name still gives the error.
    return Succeeded(hr) || IsDirectory(path) ? S_OK : hr;
}

std::vector<DirectoryEntry> ListFiles(StringView directory) {
    std::vector<DirectoryEntry> files;
    if (!IsDirectory(directory)) return files;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(JoinPath(directory, u"*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return files;
    const std::unique_ptr<void, decltype(&FindClose)> owner(search, FindClose);
    do {
        if (found.dwFileAttributes & kNotRegular) continue;
        String name = FromWide(found.cFileName);
        // Takes the status from the file itself, so one that has vanished or cannot be opened
        // since the search is left out.
        if (const auto status = StatFile(JoinPath(directory, name))) files.push_back({std::move(name), *status});
    } while (FindNextFileW(search, &found));
    return files;
}

}  // namespace orvelline
