// A folder that is served. No address leads out of it, neither by dots nor by a symbolic link.
#pragma once

#include <optional>
#include <string>

namespace orvelline::host {

class Folder {
public:
    // Throws std::runtime_error when there is no such folder.
    explicit Folder(const std::string& path);

    const std::string& path() const { return path_; }
    // The real path of the file or folder at a decoded address such as "/css/a.css". Hidden names are never found.
    std::optional<std::string> resolve(const std::string& address) const;

private:
    std::string path_;
};

}  // namespace orvelline::host
