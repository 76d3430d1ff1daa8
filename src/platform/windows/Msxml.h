// MSXML's interfaces, and the making of its documents.
#pragma once

#include "platform/windows/Sdk.h"
// It needs the SDK's types before it.
#include <msxml2.h>

namespace orvelline::windows {

inline constexpr GUID kDomDocumentId = "2933BF81-7B36-11D2-B20E-00C04F983E60"_guid;
inline constexpr GUID kDomElementId = "2933BF86-7B36-11D2-B20E-00C04F983E60"_guid;

// Empty, of the family that suits the calling thread's apartment, and of the newest generation that is installed.
ComPtr<IXMLDOMDocument> CreateDomDocument();

}  // namespace orvelline::windows
