// The four functions through which COM reaches the module.
#pragma once

#include "platform/Com.h"

namespace orvelline {

extern "C" {
HRESULT COMCALL DllCanUnloadNow() noexcept;
HRESULT COMCALL DllGetClassObject(const GUID& clsid, const GUID& id, void** object) noexcept;
HRESULT COMCALL DllRegisterServer() noexcept;
HRESULT COMCALL DllUnregisterServer() noexcept;
}

}  // namespace orvelline
