// Finds the classes of the servers that are linked into the program.
#include <unordered_map>

#include "platform/ClassTable.h"
#include "platform/ComError.h"
#include "platform/Crypto.h"

namespace orvelline {
namespace {

struct GuidHash {
    // Part of the identifier is enough to pick a bucket: the map still compares whole GUIDs, so
    // two classes with the same Data1 stay apart.
    size_t operator()(const GUID& id) const { return id.Data1; }
};

// Filled before other threads start, so that a lookup needs no lock.
struct Classes {
    std::unordered_map<GUID, IClassFactory*, GuidHash> factories;
    std::unordered_map<String, GUID> progIds;  // In lower case.
};

// The tables come into being at the first call, so registering works even during static
// initialisation.
Classes& RegisteredClasses() {
    static Classes classes;
    return classes;
}

}  // namespace

void RegisterServer(const ClassTable& classes) {
    Classes& registered = RegisteredClasses();
    for (const ClassEntry& entry : classes.entries()) {
        classes.getClassObject(entry.clsid, IClassFactory::iid,
                               reinterpret_cast<void**>(&registered.factories[entry.clsid]));
        // Both names lead to the same class. They are folded here because CLSIDFromProgID folds
        // the name that it looks up.
        registered.progIds[FoldCase(entry.progId())] = entry.clsid;
        registered.progIds[FoldCase(entry.versionedProgId())] = entry.clsid;
    }
}

// Removes the keys that RegisterServer adds. Erasing a key that is not there does nothing.
void UnregisterServer(const ClassTable& classes) {
    Classes& registered = RegisteredClasses();
    for (const ClassEntry& entry : classes.entries()) {
        registered.factories.erase(entry.clsid);
        registered.progIds.erase(FoldCase(entry.progId()));
        registered.progIds.erase(FoldCase(entry.versionedProgId()));
    }
}

HRESULT CoCreateInstance(const GUID& clsid, IUnknown* outer, uint32_t, const GUID& id, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const auto& factories = RegisteredClasses().factories;
    const auto found = factories.find(clsid);
    // The factory's own HRESULT goes back unchanged.
    return found == factories.end() ? REGDB_E_CLASSNOTREG : found->second->CreateInstance(outer, id, object);
}

HRESULT CLSIDFromProgID(const char16_t* progId, GUID* clsid) {
    if (!progId || !clsid) return E_INVALIDARG;
    const auto& progIds = RegisteredClasses().progIds;
    // An unknown name sets the identifier to GUID_NULL besides returning the error, so the output
    // is defined either way.
    const auto found = progIds.find(FoldCase(progId));
    *clsid = found == progIds.end() ? GUID_NULL : found->second;
    return found == progIds.end() ? CO_E_CLASSSTRING : S_OK;
}

HRESULT CoCreateFreeThreadedMarshaler(IUnknown*, IUnknown** marshaler) {
    if (marshaler) *marshaler = nullptr;
    return E_NOTIMPL;
}

HRESULT CoCreateGuid(GUID* id) {
    if (!id) return E_INVALIDARG;
    // FillRandom reports failure by throwing, while callers of this function expect an HRESULT.
    try {
        FillRandom({reinterpret_cast<uint8_t*>(id), sizeof *id});
    } catch (const _com_error& error) {
        return error.Error();
    }
    // The version and the variant of a random identifier.
    id->Data3 = (id->Data3 & 0x0FFF) | 0x4000;
    // Only the top bits change: a Data3 of 0xABCD becomes 0x4BCD, and a first byte of 0xFF becomes
    // 0xBF.
    id->Data4[0] = (id->Data4[0] & 0x3F) | 0x80;
    return S_OK;
}

}  // namespace orvelline
