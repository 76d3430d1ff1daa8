// An owning VARIANT. A copy or conversion that fails throws a _com_error.
#pragma once

#include <concepts>
#include <optional>

#include "platform/Bstr.h"
#include "platform/ComPtr.h"
#include "platform/SafeArray.h"

namespace orvelline {

class Variant {
public:
    Variant() = default;
    template <std::same_as<bool> Bool>  // Keeps pointers from turning into booleans.
    Variant(Bool value) {
        value_.vt = VT_BOOL;
        value_.boolVal = ToVariantBool(value);
    }
    Variant(int32_t value);
    Variant(double value);
    Variant(Bstr text);
    Variant(StringView text) : Variant(Bstr(text)) {}
    Variant(const String& text) : Variant(Bstr(text)) {}
    Variant(const char16_t* text) : Variant(Bstr(ViewOf(text))) {}
    Variant(SafeArray array);
    // VT_DISPATCH when the pointer's type is a dispatch interface, else VT_UNKNOWN.
    Variant(IDispatch* object);
    Variant(IUnknown* object);
    template <class I>
    Variant(const ComPtr<I>& object) : Variant(object.get()) {}
    explicit Variant(const VARIANT& other);
    Variant(const Variant& other) : Variant(other.value_) {}
    Variant(Variant&& other) noexcept : value_(other.detach()) {}
    ~Variant() { VariantClear(&value_); }

    Variant& operator=(Variant other) noexcept {
        std::swap(value_, other.value_);
        return *this;
    }

    static Variant Null();
    static Variant Date(DATE date);
    static Variant Currency(CY amount);
    // What stands for an optional argument that was left out.
    static Variant Missing();
    // A copy of the value itself where the VARIANT only refers to it.
    static Variant Dereference(const VARIANT& other);
    // An argument through which the callee changes the caller's variable.
    static Variant ByRef(VARIANT_BOOL* flag);
    static Variant ByRef(int32_t* number);
    static Variant ByRef(BSTR* text);

    VARTYPE type() const { return value_.vt; }
    bool empty() const { return value_.vt == VT_EMPTY; }
    const VARIANT& get() const { return value_; }

    Variant changeType(VARTYPE type, LCID lcid = LOCALE_USER_DEFAULT) const;
    std::optional<Variant> tryChangeType(VARTYPE type, LCID lcid = LOCALE_USER_DEFAULT) const;
    String toString(LCID lcid = LOCALE_USER_DEFAULT) const;
    int32_t toLong(LCID lcid = LOCALE_USER_DEFAULT) const { return changeType(VT_I4, lcid).value_.lVal; }
    double toDouble(LCID lcid = LOCALE_USER_DEFAULT) const { return changeType(VT_R8, lcid).value_.dblVal; }
    bool toBool(LCID lcid = LOCALE_USER_DEFAULT) const { return changeType(VT_BOOL, lcid).value_.boolVal != 0; }
    // The object of a VT_DISPATCH or VT_UNKNOWN; null for any other type.
    IUnknown* object() const;

    // Clears the value and gives the place for an out parameter to fill.
    VARIANT* put() {
        *this = Variant();
        return &value_;
    }
    [[nodiscard]] VARIANT detach() { return std::exchange(value_, VARIANT{}); }

private:
    VARIANT value_{};
};

}  // namespace orvelline
