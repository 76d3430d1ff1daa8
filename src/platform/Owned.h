// Pairs each type that crosses COM with the type that owns it inside: BSTR with Bstr, I* with ComPtr<I>, and so on.
#pragma once

#include <type_traits>

#include "platform/Variant.h"

namespace orvelline {

template <class Raw>
struct OwnerOf {
    using Type = Raw;
};
template <class I>
struct OwnerOf<I*> {
    using Type = ComPtr<I>;
};
template <>
struct OwnerOf<BSTR> {
    using Type = Bstr;
};
template <>
struct OwnerOf<VARIANT> {
    using Type = Variant;
};
template <>
struct OwnerOf<SAFEARRAY*> {
    using Type = SafeArray;
};
template <>
struct OwnerOf<VARIANT_BOOL> {
    using Type = bool;
};

template <class Raw>
using Owned = typename OwnerOf<Raw>::Type;

// Receives an out parameter of type Raw*, and frees what is not taken.
template <class Raw>
class OutValue {
public:
    Raw* put() {
        if constexpr (std::is_scalar_v<Owned<Raw>>) {
            return &value_;
        } else {
            return value_.put();
        }
    }
    Owned<Raw> take() { return std::move(value_); }

private:
    std::conditional_t<std::is_scalar_v<Owned<Raw>>, Raw, Owned<Raw>> value_{};
};

// The value as the caller of a COM method gets it: a copy or a reference of its own.
template <class Raw, class Value>
Raw HandOut(Value&& value) {
    if constexpr (std::is_same_v<Raw, VARIANT_BOOL>) {
        return ToVariantBool(static_cast<bool>(value));
    } else if constexpr (std::is_scalar_v<Owned<Raw>>) {
        return static_cast<Raw>(value);
    } else {
        return Owned<Raw>(std::forward<Value>(value)).detach();
    }
}

}  // namespace orvelline
