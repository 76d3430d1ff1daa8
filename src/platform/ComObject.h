// The one base of all COM objects: reference count, aggregation, QueryInterface and IDispatch.
//
//     class Bag final : public ComObject<IPropertyBag, ISupportErrorInfo> { ... };
//     ComPtr<Bag> bag = Make<Bag>();
#pragma once

#include <atomic>
#include <type_traits>

#include "platform/Automation.h"
#include "platform/ComPtr.h"
#include "platform/ModuleLock.h"

namespace orvelline {

class DispatchTable;

class ObjectCore {
public:
    ObjectCore(const ObjectCore&) = delete;
    ObjectCore& operator=(const ObjectCore&) = delete;

    HRESULT COMCALL QueryInterface(const GUID& id, void** object) noexcept {
        return controller_->QueryInterface(id, object);
    }
    uint32_t COMCALL AddRef() noexcept { return controller_->AddRef(); }
    uint32_t COMCALL Release() noexcept { return controller_->Release(); }

    // The object's identity; under aggregation, the outer object's.
    IUnknown* unknown() const { return controller_; }
    // Makes a new object part of an outer one, and gives the interface that still controls its own life.
    IUnknown* aggregateInto(IUnknown* outer);

    // What scripts can call. A class with a dual interface overrides this.
    virtual const DispatchTable& dispatchTable() const;

protected:
    ObjectCore() = default;
    virtual ~ObjectCore() = default;

    // The interface with that identifier, with no reference added; null when the object has none.
    virtual IUnknown* findInterface(const GUID& id) noexcept;

    HRESULT typeInfoCount(uint32_t* count) const noexcept;
    HRESULT typeInfo(uint32_t index, ITypeInfo** info) const noexcept;
    HRESULT idsOfNames(char16_t** names, uint32_t count, DISPID* ids) const noexcept;
    HRESULT invoke(DISPID member, LCID lcid, uint16_t flags, DISPPARAMS* arguments, VARIANT* result,
                   EXCEPINFO* exception, uint32_t* badArgument) noexcept;

private:
    class OwnUnknown final : public IUnknown {
    public:
        explicit OwnUnknown(ObjectCore& object) : object_(object) {}
        HRESULT COMCALL QueryInterface(const GUID& id, void** object) noexcept override;
        uint32_t COMCALL AddRef() noexcept override;
        uint32_t COMCALL Release() noexcept override;

    private:
        ObjectCore& object_;
        std::atomic<uint32_t> references_ = 1;
    };

    ModuleLock moduleLock_;
    OwnUnknown own_{*this};
    IUnknown* controller_ = &own_;
};

// Whether I is the interface with that identifier, or extends it.
template <class I>
constexpr bool Extends(const GUID& id) {
    if constexpr (std::is_same_v<I, IUnknown>) {
        return false;
    } else {
        return id == I::iid || Extends<typename I::ParentInterface>(id);
    }
}

// Adds interfaces to a class that already is a COM object. Where several extend one interface, the first answers for
// it.
template <class Base, class... Interfaces>
class Implements : public Base, public Interfaces... {
public:
    using Base::Base;

    // None of these says "override": each overrides only where one of the interfaces has it.
    HRESULT COMCALL QueryInterface(const GUID& id, void** object) noexcept {
        return ObjectCore::QueryInterface(id, object);
    }
    uint32_t COMCALL AddRef() noexcept { return ObjectCore::AddRef(); }
    uint32_t COMCALL Release() noexcept { return ObjectCore::Release(); }

    HRESULT COMCALL GetTypeInfoCount(uint32_t* count) noexcept { return this->typeInfoCount(count); }
    HRESULT COMCALL GetTypeInfo(uint32_t index, LCID, ITypeInfo** info) noexcept { return this->typeInfo(index, info); }
    HRESULT COMCALL GetIDsOfNames(const GUID&, char16_t** names, uint32_t count, LCID, DISPID* ids) noexcept {
        return this->idsOfNames(names, count, ids);
    }
    HRESULT COMCALL Invoke(DISPID member, const GUID&, LCID lcid, uint16_t flags, DISPPARAMS* arguments,
                           VARIANT* result, EXCEPINFO* exception, uint32_t* badArgument) noexcept {
        return this->invoke(member, lcid, flags, arguments, result, exception, badArgument);
    }

    // Every dual interface of the object reports its errors. A class that differs overrides this.
    HRESULT COMCALL InterfaceSupportsErrorInfo(const GUID& id) noexcept {
        return id != IDispatch::iid && id != ISupportErrorInfo::iid && findInterface(id) ? S_OK : S_FALSE;
    }

protected:
    IUnknown* findInterface(const GUID& id) noexcept {
        IUnknown* found = nullptr;
        static_cast<void>(((Extends<Interfaces>(id) && (found = static_cast<Interfaces*>(this))) || ...));
        return found ? found : Base::findInterface(id);
    }
};

template <class... Interfaces>
using ComObject = Implements<ObjectCore, Interfaces...>;

template <class T, class... Arguments>
ComPtr<T> Make(Arguments&&... arguments) {
    return ComPtr<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

// The object behind an interface when it is a T of this very module, else null. A foreign object has no C++ type
// information, so it is asked before it is cast.
ObjectCore* NativeCore(IUnknown* object) noexcept;

template <class T>
T* Native(IUnknown* object) noexcept {
    return dynamic_cast<T*>(NativeCore(object));
}

template <class T, class I>
T* Native(const ComPtr<I>& object) noexcept {
    return Native<T>(object.get());
}

}  // namespace orvelline
