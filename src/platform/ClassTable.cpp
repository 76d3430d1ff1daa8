/*
 * Answers class requests by CLSID with a factory, which creates the object and turns C++
 * exceptions into HRESULTs at the COM boundary. The table owns both the entries and the factories
 * that refer to them, and neither list changes after construction. Factory pointers that it hands
 * out are valid only while the table lives.
 */
#include "platform/ClassTable.h"

#include <new>

#include "platform/ComError.h"

namespace orvelline {

HRESULT COMCALL ClassFactory::QueryInterface(const GUID& id, void** object) noexcept {
    if (!object) return E_POINTER;
    *object = id == IUnknown::iid || id == IClassFactory::iid ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT COMCALL ClassFactory::CreateInstance(IUnknown* outer, const GUID& id, void** object) noexcept {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer && id != IUnknown::iid) return CLASS_E_NOAGGREGATION;
    try {
        ComPtr<ObjectCore> created = entry_.create();
        // QueryInterface adds the caller's reference, then the ComPtr drops its own, so a refused
        // interface destroys the new object.
        if (!outer) return created->QueryInterface(id, object);
        *object = created.detach()->aggregateInto(outer);
        return S_OK;
    } catch (const _com_error& error) {
        SetErrorInfo(0, error.ErrorInfo().get());
        return error.Error();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

HRESULT COMCALL ClassFactory::LockServer(BOOL lock) noexcept {
    ModuleLock::LockServer(lock != 0);
    return S_OK;
}

ClassTable::ClassTable(std::vector<ClassEntry> entries) : entries_(std::move(entries)) {
    // The entries must already be in place, because a factory keeps a reference into entries_.
    // Pushing in order lets factories_[i] serve entries_[i].
    for (const ClassEntry& entry : entries_) factories_.emplace_back(entry);
}

HRESULT ClassTable::getClassObject(const GUID& clsid, const GUID& id, void** object) const noexcept {
    if (!object) return E_POINTER;
    *object = nullptr;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].clsid == clsid) return factories_[i].QueryInterface(id, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace orvelline
