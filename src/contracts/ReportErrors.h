// The failures of a report source that a prompt can cure.
#pragma once

#include <cstdint>

#include "platform/Com.h"

namespace orvelline {

/// A connection has no valid logon.
inline constexpr HRESULT kLogonRequired = static_cast<HRESULT>(0x8004100F);
/// A parameter has no valid value.
inline constexpr HRESULT kParameterRequired = static_cast<HRESULT>(0x8004100E);

/// Our engine fails with kLogonRequired alone; the sources of another factory may use the rest.
constexpr bool IsLogonError(HRESULT result) {
    const auto code = static_cast<uint32_t>(result);
    return result == kLogonRequired || code == 0x80041006 || code == 0x80041011;
}

/// A value of the wrong type counts too: the user can give a better one.
constexpr bool IsParameterError(HRESULT result) {
    const auto code = static_cast<uint32_t>(result);
    return result == kParameterRequired || result == DISP_E_TYPEMISMATCH || code == 0x80042002 || code == 0x80042005 ||
           code == 0x80042009 || code == 0x8004200D;
}

}  // namespace orvelline
