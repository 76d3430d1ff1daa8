// An owning interface pointer.
#pragma once

#include <concepts>
#include <utility>

#include "platform/Com.h"

namespace orvelline {

template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    ComPtr(T* object) : object_(object) {
        if (object_) object_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.detach()) {}
    template <class U>
    requires std::convertible_to<U*, T*> ComPtr(ComPtr<U> other) : object_(other.detach()) {}
    ~ComPtr() {
        if (object_) object_->Release();
    }

    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over a reference that the caller owns.
    static ComPtr Adopt(T* object) {
        ComPtr owner;
        owner.object_ = object;
        return owner;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const ComPtr& a, const T* b) { return a.object_ == b; }
    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.object_ == b.object_; }

    // Lets go of the object and gives the place for an out parameter to fill.
    T** put() {
        *this = nullptr;
        return &object_;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }
    [[nodiscard]] T* detach() { return std::exchange(object_, nullptr); }

private:
    T* object_ = nullptr;
};

// The object's interface I; null when it has none or there is no object.
template <class I, class T>
ComPtr<I> TryQuery(T* object) {
    void* answer = nullptr;
    if (!object || Failed(object->QueryInterface(I::iid, &answer))) return nullptr;
    return ComPtr<I>::Adopt(static_cast<I*>(answer));
}

template <class I, class T>
ComPtr<I> TryQuery(const ComPtr<T>& object) {
    return TryQuery<I>(object.get());
}

template <class A, class B>
bool IsSameObject(const A& a, const B& b) {
    return TryQuery<IUnknown>(a) == TryQuery<IUnknown>(b);
}

}  // namespace orvelline
