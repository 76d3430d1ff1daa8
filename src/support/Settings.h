// The viewer's settings, read afresh at every call.
#pragma once

#include "platform/Registry.h"

namespace orvelline {

// Nothing for an absent value. Most callers treat an empty one the same way.
inline std::optional<String> ReadViewerRegistryString(StringView name) { return ReadRegistryString(kViewerKey, name); }

}  // namespace orvelline
