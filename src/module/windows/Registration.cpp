// The entry points that only a Windows DLL has.
#include "contracts/ControlClasses.h"
#include "module/Exports.h"
#include "module/ModuleClasses.h"
#include "platform/Dispatch.h"
#include "platform/windows/Dll.h"
#include "support/Boundary.h"

namespace orvelline {

// The type information source is set while the DLL loads, before a client can ask it for an
// object. Returning false on attach would make the load fail.
extern "C" BOOL COMCALL DllMain(void* instance, uint32_t reason, void*) noexcept {
    if (reason == windows::kProcessAttach) {
        SetTypeInfoSource(windows::LoadTypeInfo);
        windows::IgnoreThreadNotifications(instance);
    }
    return true;
}

HRESULT COMCALL DllRegisterServer() noexcept {
    return Boundary([] {
        windows::RegisterClasses(ModuleClasses(), kTypeLibraryId);
        windows::RegisterTypeLibrary();
    });
}

// The result of Boundary is dropped, so the caller gets S_OK even if a step throws.
HRESULT COMCALL DllUnregisterServer() noexcept {
    Boundary([] {
        windows::UnregisterClasses(ModuleClasses());
        windows::UnregisterTypeLibrary();
    });
    return S_OK;
}

}  // namespace orvelline
