// IDispatch from one table a class. How arguments convert is deduced from each member's signature:
//
//     const DispatchTable& Viewer::dispatchTable() const {
//         static const DispatchTable table{IViewer::iid, {
//             Property<&IViewer::get_Name, &IViewer::put_Name>(u"Name", 2),
//             Property<nullptr, &IViewer::put_Formula>(u"Formula", 117),
//             Method<&IViewer::Refresh>(u"Refresh", 113),
//         }, &Base::dispatchTable()};
//         return table;
//     }
//
// A last parameter that points to a value is the result. Trailing VARIANT parameters may be left out.
#pragma once

#include <initializer_list>
#include <span>
#include <tuple>
#include <vector>

#include "platform/ComError.h"
#include "platform/ComObject.h"
#include "platform/Owned.h"

namespace orvelline {

// The arguments of one Invoke, in the order of the parameters. What cannot be converted throws a _com_error.
class DispatchCall {
public:
    DispatchCall(const DISPPARAMS& arguments, LCID lcid) : arguments_(arguments), lcid_(lcid) {}

    size_t count() const { return arguments_.cArgs; }
    // As it was passed, by reference or not.
    const VARIANT& raw(size_t index) const { return arguments_.rgvarg[count() - 1 - index]; }
    Variant value(size_t index);
    Variant value(size_t index, VARTYPE type);
    ComPtr<IUnknown> object(size_t index, const GUID& id);
    // Stores an out value where the caller passed a variable.
    void giveBack(size_t index, const Variant& value);
    // The position in DISPPARAMS of the argument read last.
    uint32_t lastRead() const { return lastRead_; }

    Variant result;

private:
    const DISPPARAMS& arguments_;
    LCID lcid_;
    uint32_t lastRead_ = 0;
};

struct DispatchAccessor {
    HRESULT (*call)(ObjectCore& object, DispatchCall& call) = nullptr;
    size_t parameterCount = 0;  // Without the result.
};

struct DispatchMember {
    StringView name;
    DISPID id;
    DispatchAccessor method, get, put;
};

class DispatchTable {
public:
    DispatchTable(const GUID& dualInterface, std::initializer_list<DispatchMember> members,
                  const DispatchTable* inherited = nullptr);

    const GUID& dualInterface() const { return dualInterface_; }
    std::span<const DispatchMember> members() const { return members_; }
    const DispatchMember* find(StringView name) const;
    const DispatchMember* find(DISPID id) const;

private:
    GUID dualInterface_;
    std::vector<DispatchMember> members_;
};

// Where IDispatch::GetTypeInfo gets its answers. A module with a type library sets this when it is loaded.
using TypeInfoSource = HRESULT (*)(const GUID& dualInterface, ITypeInfo** info);
void SetTypeInfoSource(TypeInfoSource source);

namespace dispatch_detail {

template <class P>
concept Text = std::is_same_v<P, BSTR> || std::is_same_v<P, const char16_t*>;
template <class P>
concept Object = std::is_pointer_v<P> && std::is_base_of_v<IUnknown, std::remove_pointer_t<P>>;
template <class P>
concept Out = std::is_pointer_v<P> && !Text<P> && !Object<P>;

template <class P>
class Argument {
public:
    Argument(DispatchCall& call, size_t index) : value_(Read(call, index)) {}

    P pass() const {
        if constexpr (Text<P>) {
            return value_.get().bstrVal;
        } else if constexpr (Object<P>) {
            return static_cast<P>(value_.get());
        } else if constexpr (std::is_same_v<P, VARIANT>) {
            return value_.get();
        } else {
            return value_;
        }
    }
    void finish(DispatchCall&, size_t) {}

private:
    static auto Read(DispatchCall& call, size_t index) {
        if constexpr (Text<P>) {
            return call.value(index, VT_BSTR);
        } else if constexpr (Object<P>) {
            return call.object(index, std::remove_pointer_t<P>::iid);
        } else if constexpr (std::is_same_v<P, VARIANT>) {
            return call.value(index);
        } else if constexpr (std::is_same_v<P, VARIANT_BOOL>) {
            return call.value(index, VT_BOOL).get().boolVal;
        } else if constexpr (std::is_floating_point_v<P>) {
            return static_cast<P>(call.value(index, VT_R8).get().dblVal);
        } else {
            return static_cast<P>(call.value(index, VT_I4).get().lVal);
        }
    }

    decltype(Read(std::declval<DispatchCall&>(), 0)) value_;
};

// Scripts can only use objects that come as VT_DISPATCH.
Variant ScriptObject(IUnknown* object);

template <Out P>
class Argument<P> {
    using Raw = std::remove_pointer_t<P>;

public:
    Argument(DispatchCall&, size_t) {}

    P pass() { return value_.put(); }
    void finish(DispatchCall& call, size_t index) { call.giveBack(index, take()); }

    Variant take() {
        if constexpr (Object<Raw>) {
            return ScriptObject(value_.take().get());
        } else if constexpr (std::is_floating_point_v<Raw>) {
            return static_cast<double>(value_.take());
        } else if constexpr (std::is_scalar_v<Owned<Raw>> && !std::is_same_v<Raw, VARIANT_BOOL>) {
            return static_cast<int32_t>(value_.take());
        } else {
            return value_.take();
        }
    }

private:
    OutValue<Raw> value_;
};

template <class Member>
struct Signature;

template <class Class, class... P>
struct Signature<HRESULT (COMCALL Class::*)(P...) noexcept> {
    static constexpr bool kHasResult = Out<std::tuple_element_t<sizeof...(P), std::tuple<void, P...>>>;
    static constexpr size_t kParameterCount = sizeof...(P) - kHasResult;

    template <auto member>
    static HRESULT Call(ObjectCore& object, DispatchCall& call) {
        return Apply<member>(dynamic_cast<Class&>(object), call, std::index_sequence_for<P...>());
    }

    template <auto member, size_t... index>
    static HRESULT Apply(Class& object, [[maybe_unused]] DispatchCall& call, std::index_sequence<index...>) {
        [[maybe_unused]] std::tuple<Argument<P>...> arguments{Argument<P>(call, index)...};
        const HRESULT hr = (object.*member)(std::get<index>(arguments).pass()...);
        if (Failed(hr)) return hr;
        ((index < kParameterCount ? std::get<index>(arguments).finish(call, index) : void()), ...);
        if constexpr (kHasResult) call.result = std::get<kParameterCount>(arguments).take();
        return hr;
    }
};

template <auto member>
constexpr DispatchAccessor Accessor() {
    if constexpr (std::is_null_pointer_v<decltype(member)>) {
        return {};
    } else {
        using Deduced = Signature<decltype(member)>;
        return {&Deduced::template Call<member>, Deduced::kParameterCount};
    }
}

}  // namespace dispatch_detail

template <auto getter, auto setter = nullptr>
constexpr DispatchMember Property(StringView name, DISPID id) {
    return {name, id, {}, dispatch_detail::Accessor<getter>(), dispatch_detail::Accessor<setter>()};
}

template <auto method>
constexpr DispatchMember Method(StringView name, DISPID id) {
    return {name, id, dispatch_detail::Accessor<method>(), {}, {}};
}

}  // namespace orvelline
