#include "host/Folder.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace orvelline::host {
namespace {

std::optional<std::string> RealPath(const std::string& path) {
    char real[PATH_MAX];
    if (!realpath(path.c_str(), real)) return std::nullopt;
    return real;
}

}  // namespace

Folder::Folder(const std::string& path) {
    const std::optional<std::string> real = path.empty() ? std::nullopt : RealPath(path + '/');
    if (!real || access(real->c_str(), R_OK | X_OK) != 0) throw std::runtime_error(path + ": not a readable folder");
    path_ = *real;
}

std::optional<std::string> Folder::resolve(const std::string& address) const {
    for (const std::string_view refused : {std::string_view("\0", 1), {"\\"}, {"/."}, {"//"}}) {
        if (address.find(refused) != address.npos) return std::nullopt;
    }
    if (!address.starts_with('/')) return std::nullopt;
    const std::optional<std::string> real = RealPath(path_ + address);
    return real && (*real + '/').starts_with(path_ == "/" ? path_ : path_ + '/') ? real : std::nullopt;
}

}  // namespace orvelline::host
