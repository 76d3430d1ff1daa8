// Reads the "promptinfo" of a smart tag. A key's prefix gives the type of its values:
//
//     promptString-Who="Ann","Smith, John";promptNumber-Amount=["10"-"20");promptDateTime-Day="2002:10:31T13:45:00Z"
#pragma once

#include "contracts/ParameterField.h"
#include "platform/ComPtr.h"
#include "platform/Text.h"

namespace orvelline {

// Null for an empty text. An item that lacks its key or its values is skipped. Raises E_FAIL for values that are only
// commas, and E_INVALIDARG for a malformed range.
ComPtr<IParameterFields> BuildParameterFields(StringView text);

}  // namespace orvelline
