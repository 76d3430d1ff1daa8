// Calling COM objects with values and exceptions. A failure is raised with the caller's file and line, and a null
// object is E_POINTER.
//
//     auto bag = Create(coclass::PropertyBag);
//     Call(bag, &IPropertyBag::putString, u"Name", name);
//     Bstr text = Get(bag, &IPropertyBag::getString, u"Name");
#pragma once

#include <optional>
#include <tuple>
#include <type_traits>

#include "platform/Owned.h"
#include "support/Error.h"

namespace orvelline {

namespace call_detail {

// The object of a call, which brings the place of the call with it.
template <class I>
struct Callee {
    Callee(I* object, SourceLine where = SourceLine::Here()) : object(object), where(where) {}
    Callee(I& object, SourceLine where = SourceLine::Here()) : Callee(&object, where) {}
    template <class T>
    Callee(const ComPtr<T>& object, SourceLine where = SourceLine::Here()) : Callee(object.get(), where) {}

    I* object;
    SourceLine where;
};

// Holds one argument as the parameter's type for the time of the call.
template <class P>
struct In {
    In(P value) : value(value) {}
    template <class T>
    In(const ComPtr<T>& object) : value(object.get()) {}

    P value;
};

template <>
struct In<VARIANT_BOOL> {
    In(bool flag) : value(ToVariantBool(flag)) {}

    VARIANT_BOOL value;
};

template <>
struct In<BSTR> {
    In(std::nullptr_t) {}
    In(BSTR text) : value(text) {}
    In(const Bstr& text) : value(text.get()) {}
    In(const char16_t* text) : In(ViewOf(text)) {}
    In(StringView text) : copy(text), value(copy.get()) {}

    Bstr copy;
    BSTR value = nullptr;
};

template <>
struct In<const char16_t*> {
    In(const char16_t* text) : value(text) {}
    In(const String& text) : value(text.c_str()) {}
    In(const Bstr& text) : value(text.isNull() ? u"" : text.get()) {}
    In(StringView text) : copy(text), value(copy.c_str()) {}

    String copy;
    const char16_t* value;
};

template <>
struct In<VARIANT> {
    In(const VARIANT& variant) : value(variant) {}
    In(const Variant& variant) : value(variant.get()) {}
    template <class T>
    In(const T& plain) : copy(plain), value(copy.get()) {}

    Variant copy;
    VARIANT value;
};

template <class... P>
using Result = std::remove_pointer_t<std::tuple_element_t<sizeof...(P) - 1, std::tuple<P...>>>;

}  // namespace call_detail

// Gives the call's HRESULT and raises nothing, for the few callers to whom a failure is an answer.
template <class I, class... P, class... Arguments>
HRESULT TryCall(call_detail::Callee<std::type_identity_t<I>> callee, HRESULT (COMCALL I::*method)(P...) noexcept,
                Arguments&&... arguments) {
    if (!callee.object) return E_POINTER;
    return (callee.object->*method)(call_detail::In<P>(std::forward<Arguments>(arguments)).value...);
}

// Gives the success code.
template <class I, class... P, class... Arguments>
HRESULT Call(call_detail::Callee<std::type_identity_t<I>> callee, HRESULT (COMCALL I::*method)(P...) noexcept,
             Arguments&&... arguments) {
    if (!callee.object) Raise(E_POINTER, callee.where);
    return CheckHR(TryCall(callee, method, std::forward<Arguments>(arguments)...), callee.where);
}

// Gives the last parameter's value, owned: a Bstr, ComPtr, Variant, SafeArray, bool or number.
template <class I, class... P, class... Arguments>
auto Get(call_detail::Callee<std::type_identity_t<I>> callee, HRESULT (COMCALL I::*method)(P...) noexcept,
         Arguments&&... arguments) {
    OutValue<call_detail::Result<P...>> result;
    Call(callee, method, std::forward<Arguments>(arguments)..., result.put());
    return result.take();
}

// As Get, but a failure that is no breakdown gives nothing, and its error record is dropped.
template <class I, class... P, class... Arguments>
auto TryGet(call_detail::Callee<std::type_identity_t<I>> callee, HRESULT (COMCALL I::*method)(P...) noexcept,
            Arguments&&... arguments) -> std::optional<Owned<call_detail::Result<P...>>> {
    OutValue<call_detail::Result<P...>> result;
    const HRESULT hr = TryCall(callee, method, std::forward<Arguments>(arguments)..., result.put());
    if (Succeeded(hr)) return result.take();
    if (IsBreakdown(hr)) CheckHR(hr, callee.where);
    TakeErrorInfo();
    return std::nullopt;
}

// The object's interface I, or E_NOINTERFACE. No object gives null.
template <class I, class Pointer>
ComPtr<I> Query(const Pointer& object, SourceLine where = SourceLine::Here()) {
    ComPtr<I> answer = TryQuery<I>(object);
    if (object && !answer) Raise(E_NOINTERFACE, where);
    return answer;
}

template <class I>
ComPtr<I> Create(const Coclass<I>& coclass, SourceLine where = SourceLine::Here()) {
    ComPtr<I> object;
    CheckCreate(CoCreateInstance(coclass.clsid, nullptr, CLSCTX_ALL, I::iid, object.putVoid()), coclass.name, where);
    return object;
}

}  // namespace orvelline
