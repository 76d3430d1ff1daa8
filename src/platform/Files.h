// Files and directories. Failures come back as HRESULTs made from the system's error.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"

namespace orvelline {

inline constexpr HRESULT kFileNotFound = ResultFromWin32(2);

extern const char16_t kPathSeparator;

enum class Links { Follow, Refuse };

struct FileStatus {
    uint64_t size = 0;
    std::chrono::system_clock::time_point modified;
    uint64_t identity = 0;  // Tells a file from another that took its name.

    bool operator==(const FileStatus&) const = default;
};

struct DirectoryEntry {
    String name;
    FileStatus status;
};

// Puts a separator between the two unless the directory ends with one.
String JoinPath(StringView directory, StringView name);
// Ends with a separator.
String TemporaryPath();

// Nothing unless it is a regular file.
std::optional<FileStatus> StatFile(StringView path);
// Reads a regular file whole. Anything else, and a refused link, is kFileNotFound.
[[nodiscard]] HRESULT ReadWholeFile(StringView path, std::string& bytes, Links links = Links::Follow);
// Fails when the file exists, and leaves no half-written one.
[[nodiscard]] HRESULT WriteNewFile(StringView path, std::string_view bytes);
// One write at the end of the file, which is made when missing. An empty file gets the preamble first.
[[nodiscard]] HRESULT AppendToFile(StringView path, std::string_view bytes, std::string_view preamble = {});
HRESULT RemoveFile(StringView path);

bool IsDirectory(StringView path);
// Succeeds when the directory exists already. Makes no parents.
[[nodiscard]] HRESULT MakeDirectory(StringView path);
// The regular files of a directory, links left out; none when it cannot be read.
std::vector<DirectoryEntry> ListFiles(StringView directory);

}  // namespace orvelline
