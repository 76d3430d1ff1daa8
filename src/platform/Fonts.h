// Where the system keeps the fonts that every program may draw with.
#pragma once

#include <optional>

#include "platform/Text.h"

namespace orvelline {

// The path of one of the system's font files, by the file's name; nothing when the system lacks it. On Linux the file
// may lie in any folder below the font folders.
std::optional<String> SystemFontFile(StringView name);

}  // namespace orvelline
