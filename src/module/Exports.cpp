#include "module/Exports.h"

#include "module/ModuleClasses.h"
#include "support/Boundary.h"

namespace orvelline {

HRESULT COMCALL DllCanUnloadNow() noexcept { return ModuleLock::Count() == 0 ? S_OK : S_FALSE; }

HRESULT COMCALL DllGetClassObject(const GUID& clsid, const GUID& id, void** object) noexcept {
    return Boundary([&] { return ModuleClasses().getClassObject(clsid, id, object); });
}

// Windows keeps registrations in the registry. Elsewhere they last as long as the process.
#ifndef _WIN32

HRESULT COMCALL DllRegisterServer() noexcept {
    return Boundary([] { RegisterServer(ModuleClasses()); });
}

HRESULT COMCALL DllUnregisterServer() noexcept {
    Boundary([] { UnregisterServer(ModuleClasses()); });
    return S_OK;
}

#endif

}  // namespace orvelline
