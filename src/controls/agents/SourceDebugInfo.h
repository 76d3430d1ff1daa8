// The setting "ViewerDebugInfo", and what depends on it.
#pragma once

#include "platform/Com.h"
#include "platform/Text.h"

namespace orvelline {

// Reads the setting once for the life of the process.
bool ReadViewerDebugInfo();

// Switches off the debug information of a page or a group tree, unless the setting asks for it. E_UNEXPECTED for an
// object that has no debug settings.
void DisableSourceDebugInfo(IUnknown* object);

// The value of the query key that traces a request through the report components; empty when there is none.
StringView GetRequestTracingId(StringView uri);

}  // namespace orvelline
