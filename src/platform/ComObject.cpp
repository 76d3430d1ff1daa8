#include "platform/ComObject.h"

#include <cstring>

namespace orvelline {
namespace {

// The identifier under which an object gives its ObjectCore. It holds an address inside this module, so the objects
// of another DLL that is built from the same sources do not answer it.
const GUID& NativeId() {
    static const GUID id = [] {
        GUID made = "6B1F0C52-93D7-4A8E-0000-000000000000"_guid;
        const auto address = reinterpret_cast<uintptr_t>(&NativeId);
        std::memcpy(made.Data4, &address, sizeof address);
        return made;
    }();
    return id;
}

}  // namespace

IUnknown* ObjectCore::aggregateInto(IUnknown* outer) {
    controller_ = outer;
    return &own_;
}

IUnknown* ObjectCore::findInterface(const GUID&) noexcept { return nullptr; }

HRESULT COMCALL ObjectCore::OwnUnknown::QueryInterface(const GUID& id, void** object) noexcept {
    if (!object) return E_POINTER;
    if (id == NativeId()) {
        *object = &object_;
        return S_OK;
    }
    IUnknown* found = id == IUnknown::iid ? this : object_.findInterface(id);
    *object = found;
    if (!found) return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

uint32_t COMCALL ObjectCore::OwnUnknown::AddRef() noexcept { return ++references_; }

uint32_t COMCALL ObjectCore::OwnUnknown::Release() noexcept {
    const uint32_t left = --references_;
    if (left == 0) {
        references_ = 1;  // A member that briefly holds the object while it dies must not delete it again.
        delete &object_;
    }
    return left;
}

ObjectCore* NativeCore(IUnknown* object) noexcept {
    void* core = nullptr;
    return object && Succeeded(object->QueryInterface(NativeId(), &core)) ? static_cast<ObjectCore*>(core) : nullptr;
}

}  // namespace orvelline
