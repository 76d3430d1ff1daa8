// The four functions through which COM reaches SorvaneEngine.DLL.
#include "engine/EngineClasses.h"
#include "platform/windows/Dll.h"
#include "support/Boundary.h"

namespace orvelline::engine {
extern "C" {

HRESULT COMCALL DllCanUnloadNow() noexcept { return ModuleLock::Count() == 0 ? S_OK : S_FALSE; }

HRESULT COMCALL DllGetClassObject(const GUID& clsid, const GUID& id, void** object) noexcept {
    return Boundary([&] { return EngineClasses().getClassObject(clsid, id, object); });
}

HRESULT COMCALL DllRegisterServer() noexcept {
    return Boundary([] { windows::RegisterClasses(EngineClasses(), GUID_NULL); });
}

HRESULT COMCALL DllUnregisterServer() noexcept {
    Boundary([] { windows::UnregisterClasses(EngineClasses()); });
    return S_OK;
}
}
}  // namespace orvelline::engine
