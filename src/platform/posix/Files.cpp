/*
 * Reads, writes, lists and removes files through POSIX calls and reports failures as HRESULTs of
 * Windows errors. Paths from callers pass through NativePath on their way to the system, and the
 * errno of a failed call goes through LastError. That has to happen before another system call can
 * change errno. File owns a descriptor for the length of one function and closes it on return.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvelline {
namespace {

constexpr HRESULT kPathNotFound = ResultFromWin32(3);

// The failure of the last system call, as Windows would have reported it.
HRESULT LastError(HRESULT missing = kPathNotFound) {
    switch (errno) {
        case ENOENT:
        case ENOTDIR:
        // With O_NOFOLLOW, open reports a symbolic link as ELOOP, so a refused link looks like a
        // missing file.
        case ELOOP: return missing;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return E_ACCESSDENIED;
        case EMFILE:
        case ENFILE: return ResultFromWin32(4);
        case EEXIST: return ResultFromWin32(80);
        case ENOSPC:
        case EDQUOT: return ResultFromWin32(112);
        case ENAMETOOLONG: return ResultFromWin32(206);
        case ENOMEM: return E_OUTOFMEMORY;
        default: return E_FAIL;
    }
}

// A NUL would cut the path short and name another file; the empty path names none.
std::string NativePath(StringView path) { return path.find(u'\0') == StringView::npos ? ToUtf8(path) : ""; }

class File {
public:
    File(StringView path, int flags) : descriptor_(open(NativePath(path).c_str(), flags | O_CLOEXEC, 0666)) {}
    File(const File&) = delete;
    ~File() {
        if (isOpen()) close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

    HRESULT writeAll(std::string_view bytes) const {
        // One write may take just a part: of 10 bytes it may accept 4, and the next round then
        // offers the other 6.
        while (!bytes.empty()) {
            const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
            if (written < 0) return LastError();
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return S_OK;
    }

private:
    int descriptor_;
};

FileStatus StatusOf(const struct stat& found) {
    const auto modified = std::chrono::seconds(found.st_mtim.tv_sec) + std::chrono::nanoseconds(found.st_mtim.tv_nsec);
    return {static_cast<uint64_t>(found.st_size), std::chrono::system_clock::time_point(modified), found.st_ino};
}

}  // namespace

const char16_t kPathSeparator = u'/';

String TemporaryPath() {
    const char* chosen = std::getenv("TMPDIR");
    return JoinPath(FromUtf8(chosen && *chosen ? chosen : "/tmp"), u"");
}

std::optional<FileStatus> StatFile(StringView path) {
    struct stat found {};
    // stat follows links, so a link to a regular file counts as one; ListFiles leaves links out.
    if (stat(NativePath(path).c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
    return StatusOf(found);
}

HRESULT ReadWholeFile(StringView path, std::string& bytes, Links links) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    const File file(path, O_RDONLY | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0));
    struct stat found {};
    // The open descriptor is examined, not the path, so type and size belong to the file that is
    // then read, even if the path is replaced meanwhile.
    if (!file.isOpen() || fstat(file.descriptor(), &found) != 0) return LastError(kFileNotFound);
    if (!S_ISREG(found.st_mode)) return kFileNotFound;

    bytes.resize(static_cast<size_t>(found.st_size));
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.descriptor(), bytes.data() + done, bytes.size() - done));
        if (count < 0) return LastError();
        // The file shrank after fstat. If 60 of 100 bytes came, the size becomes 60, which ends
        // the loop.
        if (count == 0) bytes.resize(done);
        done += static_cast<size_t>(count);
    }
    return S_OK;
}

HRESULT WriteNewFile(StringView path, std::string_view bytes) {
    const File file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen()) return LastError();
    const HRESULT hr = file.writeAll(bytes);
    // hr is already fixed, so the caller learns of the failed write and not of the outcome of the
    // removal.
    if (Failed(hr)) RemoveFile(path);
    return hr;
}

HRESULT AppendToFile(StringView path, std::string_view bytes, std::string_view preamble) {
    const File file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    // The lock keeps two writers from both finding the file empty.
    if (!file.isOpen() || TEMP_FAILURE_RETRY(flock(file.descriptor(), LOCK_EX)) != 0) return LastError();
    // The lock lasts until file is closed on return, so it covers both the size check and the
    // write.
    if (lseek(file.descriptor(), 0, SEEK_END) > 0) return file.writeAll(bytes);
    return file.writeAll(std::string(preamble).append(bytes));
}

HRESULT RemoveFile(StringView path) { return unlink(NativePath(path).c_str()) == 0 ? S_OK : LastError(kFileNotFound); }

bool IsDirectory(StringView path) {
    struct stat found {};
    return stat(NativePath(path).c_str(), &found) == 0 && S_ISDIR(found.st_mode);
}

HRESULT MakeDirectory(StringView path) {
    const HRESULT hr = mkdir(NativePath(path).c_str(), 0777) == 0 ? S_OK : LastError();
    // A directory that exists already is a success; a file of that name keeps the code for EEXIST,
    // and a missing parent gives kPathNotFound.
    return Succeeded(hr) || IsDirectory(path) ? S_OK : hr;
}

std::vector<DirectoryEntry> ListFiles(StringView directory) {
    std::vector<DirectoryEntry> files;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(NativePath(directory).c_str()), closedir);
    // A directory that cannot be opened gives an empty list.
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        struct stat found {};
        if (fstatat(dirfd(listing.get()), entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(found.st_mode)) {
            files.push_back({FromUtf8(entry->d_name), StatusOf(found)});
        }
    }
    return files;
}

}  // namespace orvelline
