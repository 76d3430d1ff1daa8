// MSXML's interfaces, and the making of its documents.
#pragma once

#include "platform/windows/Sdk.h"
// It needs the SDK's types before it.
#include <msxml2.h>

namespace orvelline::windows {

// Empty, of the family that suits the calling thread's apartment, and of the newest generation that is installed.
ComPtr<IXMLDOMDocument> CreateDomDocument();

}  // namespace orvelline::windows
