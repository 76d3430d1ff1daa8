/*
 * Registers a COM server's classes and type library, either in the registry for other processes or
 * with COM inside the running one. RegisterClasses writes the ProgIDs and the CLSID key of each
 * table entry, and UnregisterClasses deletes the same keys. The type library functions load the
 * library out of this module and work on that. RegisterServer hands live factories to COM instead,
 * and writes just the ProgIDs to the registry.
 */
#include "platform/windows/Dll.h"

#include <map>
#include <new>

#include "platform/ModulePath.h"
#include "platform/windows/Sdk.h"

namespace orvelline {
namespace windows {
namespace {

void SetKey(const String& key, StringView text) { SetRegistryText(HKEY_CLASSES_ROOT, key, u"", text); }
// The result is ignored, so a key that does not exist is no failure. WriteClassKey relies on this
// at a first registration.
void RemoveKey(const String& key) { RegDeleteTreeW(HKEY_CLASSES_ROOT, Wide(key).c_str()); }

String Description(const ClassEntry& entry) { return String(entry.name) + u" Class"; }
String ClassKey(const ClassEntry& entry) { return u"CLSID\\" + ToString(entry.clsid); }

void WriteProgIds(const ClassEntry& entry) {
    for (const String& progId : {entry.versionedProgId(), entry.progId()}) {
        SetKey(progId, Description(entry));
        SetKey(progId + u"\\CLSID", ToString(entry.clsid));
    }
    SetKey(entry.progId() + u"\\CurVer", entry.versionedProgId());
}

void WriteClassKey(const ClassEntry& entry, const GUID& typeLibrary) {
    const String key = ClassKey(entry);
    // Starting from nothing keeps optional subkeys of an earlier registration, such as
    // Programmable or TypeLib, from outliving their reason.
    RemoveKey(key);
    SetKey(key, Description(entry));
    SetKey(key + u"\\ProgID", entry.versionedProgId());
    SetKey(key + u"\\VersionIndependentProgID", entry.progId());
    // The presence of the key is the whole message; its value stays empty.
    if (entry.programmable) SetKey(key + u"\\Programmable", u"");
    SetKey(key + u"\\InprocServer32", ModulePath());
    SetRegistryText(HKEY_CLASSES_ROOT, key + u"\\InprocServer32", u"ThreadingModel", entry.threadingModel);
    if (typeLibrary != GUID_NULL) SetKey(key + u"\\TypeLib", ToString(typeLibrary));
}

// The system keeps a loaded library for as long as someone holds a part of it.
ComPtr<ITypeLib> TypeLibrary() {
    ComPtr<ITypeLib> library;
    // REGKIND_NONE loads the library without registering it, which RegisterTypeLibrary does as a
    // step of its own.
    Require(LoadTypeLibEx(Wide(ModulePath()).c_str(), REGKIND_NONE, library.put()));
    return library;
}

}  // namespace

void IgnoreThreadNotifications(void* instance) noexcept { DisableThreadLibraryCalls(static_cast<HMODULE>(instance)); }

void RegisterClasses(const ClassTable& classes, const GUID& typeLibrary) {
    for (const ClassEntry& entry : classes.entries()) {
        WriteProgIds(entry);
        WriteClassKey(entry, typeLibrary);
    }
}

void UnregisterClasses(const ClassTable& classes) {
    for (const ClassEntry& entry : classes.entries()) {
        for (const String& key : {entry.versionedProgId(), entry.progId(), ClassKey(entry)}) RemoveKey(key);
    }
}

void RegisterTypeLibrary() { Require(RegisterTypeLib(TypeLibrary().get(), Wide(ModulePath()).data(), nullptr)); }

void UnregisterTypeLibrary() {
    const ComPtr<ITypeLib> library = TypeLibrary();
    TLIBATTR* about = nullptr;
    Require(library->GetLibAttr(&about));
    UnRegisterTypeLib(about->guid, about->wMajorVerNum, about->wMinorVerNum, about->lcid, about->syskind);
    // The attributes belong to the library, so they go back to it, and not before their last use
    // above.
    library->ReleaseTLibAttr(about);
}

// Callers expect an HRESULT, so the exceptions of TypeLibrary become codes here.
HRESULT LoadTypeInfo(const GUID& dualInterface, ITypeInfo** info) noexcept {
    try {
        return TypeLibrary()->GetTypeInfoOfGuid(ToSdk(dualInterface), reinterpret_cast<::ITypeInfo**>(info));
    } catch (const _com_error& error) {
        return error.Error();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace windows

// The calling thread joins the multithreaded apartment for good, and with it every thread that chooses no other.
void RegisterServer(const ClassTable& classes) {
    using namespace windows;
    // Holds the cookie of each class under the text of its CLSID. A new slot starts at 0, which
    // means not registered.
    static std::map<String, DWORD> registrations;
    Require(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    for (const ClassEntry& entry : classes.entries()) {
        ComPtr<IUnknown> factory;
        Require(classes.getClassObject(entry.clsid, IUnknown::iid, factory.putVoid()));
        DWORD& cookie = registrations[ToString(entry.clsid)];
        // A repeated call replaces the earlier registration instead of adding a second one.
        if (cookie != 0) CoRevokeClassObject(cookie);
        // COM takes its own reference to the factory, so `factory` may let go of it at the end of
        // the round. The cookie lands directly in the map.
        Require(CoRegisterClassObject(ToSdk(entry.clsid), ToSdk(factory.get()), CLSCTX_INPROC_SERVER,
                                      REGCLS_MULTIPLEUSE, &cookie));
        WriteProgIds(entry);
    }
}

}  // namespace orvelline
