// Settings under HKEY_LOCAL_MACHINE, read afresh at every call. On Linux the registry lives in memory.
#pragma once

#include <optional>

#include "platform/Text.h"

namespace orvelline {

// The key of the viewer's and the engine's settings.
inline constexpr StringView kViewerKey = u"Software\\Quillon\\9.0\\Pellworth\\Viewer";

// Nothing for an absent value, which differs from an empty one.
std::optional<String> ReadRegistryString(StringView key, StringView name);
// A 4-byte value, or a text of decimal digits, which is all that a settings file can give.
std::optional<uint32_t> ReadRegistryNumber(StringView key, StringView name);

// For the host and for tests. No text removes the value.
void WriteRegistryString(StringView key, StringView name, std::optional<StringView> text);

}  // namespace orvelline
