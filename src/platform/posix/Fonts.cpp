/*
 * Searches two font folders and their subfolders for a regular file with exactly the wanted name,
 * case included, and gives the path of the first one found.
 */
#include "platform/Fonts.h"

#include <filesystem>

namespace orvelline {

std::optional<String> SystemFontFile(StringView name) {
    namespace fs = std::filesystem;
    const std::string wanted = ToUtf8(name);
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // An error while walking ends the search of this folder only.
        std::error_code failure;
        for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, failure),
             end;
             !failure && entry != end; entry.increment(failure)) {
            if (entry->path().filename() == wanted && entry->is_regular_file(failure)) {
                return FromUtf8(entry->path().string());
            }
        }
    }
    return std::nullopt;
}

}  // namespace orvelline
