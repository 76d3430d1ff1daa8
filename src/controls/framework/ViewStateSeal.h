// Keeps a text secret from the browser that carries it, and notices any change. The key is the setting "ViewStateKey";
// without one, a random key lasts as long as the process. Both functions raise when the setting is malformed.
#pragma once

#include <optional>

#include "platform/Text.h"

namespace orvelline {

// A version byte, then what AES-256-GCM makes of the text, in base64url.
String SealViewState(StringView text);
std::optional<String> UnsealViewState(StringView sealed);

}  // namespace orvelline
