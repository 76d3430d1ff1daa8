/*
 * Carries IDispatch calls from scripts to C++ members through the DispatchTable of a class. A
 * caller turns a name into a DISPID with idsOfNames; invoke then finds the member by that number,
 * picks an accessor and checks the argument count. The accessor reads its arguments through a
 * DispatchCall, which converts them or throws a _com_error, and leaves the result there. A failure
 * that the member returns is described from the thread's error record, while a thrown _com_error
 * is returned as its plain HRESULT.
 */
#include "platform/Dispatch.h"

#include <algorithm>
#include <new>

namespace orvelline {
namespace {

TypeInfoSource typeInfoSource = nullptr;

bool IsPut(uint16_t flags) { return flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF); }

// Script engines cannot tell a method without arguments from a property, so either flag reaches both.
const DispatchAccessor& ChooseAccessor(const DispatchMember& member, uint16_t flags) {
    // An accessor whose call is null means that the member lacks this access. For a write to a
    // read-only property, invoke answers DISP_E_MEMBERNOTFOUND.
    if (IsPut(flags)) return member.put;
    return member.method.call ? member.method : member.get;
}

HRESULT Describe(HRESULT hr, EXCEPINFO* exception) {
    // Without an EXCEPINFO there is no place for the details, so the caller gets the bare HRESULT
    // instead of DISP_E_EXCEPTION.
    if (!exception) return hr;
    *exception = {};
    exception->scode = hr;
    if (ComPtr<IErrorInfo> record = TakeErrorInfo()) {
        record->GetSource(&exception->bstrSource);
        record->GetDescription(&exception->bstrDescription);
        record->GetHelpFile(&exception->bstrHelpFile);
        record->GetHelpContext(&exception->dwHelpContext);
    }
    return DISP_E_EXCEPTION;
}

}  // namespace

Variant DispatchCall::value(size_t index) {
    if (index >= count()) return Variant::Missing();
    // DISPPARAMS holds the last argument first: with three of them, parameter 0 is at position 2.
    lastRead_ = static_cast<uint32_t>(count() - 1 - index);
    return Variant::Dereference(raw(index));
}

Variant DispatchCall::value(size_t index, VARTYPE type) {
    // A VARIANT parameter may see Missing for an argument left out, but a typed one has nothing to
    // convert.
    if (index >= count()) throw _com_error(DISP_E_BADPARAMCOUNT);
    Variant given = value(index);
    return given.type() == type ? std::move(given) : given.changeType(type, lcid_);
}

ComPtr<IUnknown> DispatchCall::object(size_t index, const GUID& id) {
    if (index >= count()) throw _com_error(DISP_E_BADPARAMCOUNT);
    const Variant given = value(index);
    ComPtr<IUnknown> answer;
    switch (given.type()) {
        case VT_EMPTY:
        case VT_NULL: return answer;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            // An empty reference passes as null. An object that lacks the interface is a type
            // mismatch and does not pass as null.
            if (!given.object() || Succeeded(given.object()->QueryInterface(id, answer.putVoid()))) return answer;
            [[fallthrough]];
        default: throw _com_error(DISP_E_TYPEMISMATCH);
    }
}

void DispatchCall::giveBack(size_t index, const Variant& value) {
    if (index >= count()) throw _com_error(DISP_E_BADPARAMCOUNT);
    const VARIANT& variable = raw(index);
    switch (variable.vt) {
        case VT_BYREF | VT_VARIANT:
            if (HRESULT hr = VariantCopy(variable.pvarVal, &value.get()); Failed(hr)) throw _com_error(hr);
            break;
        case VT_BYREF | VT_BOOL: *variable.pboolVal = ToVariantBool(value.toBool(lcid_)); break;
        case VT_BYREF | VT_I4: *variable.plVal = value.toLong(lcid_); break;
        case VT_BYREF | VT_BSTR:
            // The new string is made before the old one is freed, so a failed conversion leaves
            // the caller's variable as it was.
            SysFreeString(std::exchange(*variable.pbstrVal, Bstr(value.toString(lcid_)).detach()));
            break;
        // An argument passed by value, or by reference to another type, gets nothing back, and
        // that is no error.
        default: break;
    }
}

Variant dispatch_detail::ScriptObject(IUnknown* object) {
    const ComPtr<IDispatch> dispatch = TryQuery<IDispatch>(object);
    return dispatch || !object ? Variant(dispatch) : Variant(object);
}

DispatchTable::DispatchTable(const GUID& dualInterface, std::initializer_list<DispatchMember> members,
                             const DispatchTable* inherited)
    : dualInterface_(dualInterface) {
    // Inherited members come first and find returns the first match, so they win over a later
    // member with the same name or DISPID.
    if (inherited) members_ = inherited->members_;
    members_.insert(members_.end(), members);
}

const DispatchMember* DispatchTable::find(StringView name) const {
    auto found = std::find_if(members_.begin(), members_.end(),
                              [&](auto& member) { return EqualsIgnoreCase(member.name, name); });
    return found == members_.end() ? nullptr : &*found;
}

const DispatchMember* DispatchTable::find(DISPID id) const {
    auto found = std::find_if(members_.begin(), members_.end(), [&](auto& member) { return member.id == id; });
    return found == members_.end() ? nullptr : &*found;
}

void SetTypeInfoSource(TypeInfoSource source) { typeInfoSource = source; }

const DispatchTable& ObjectCore::dispatchTable() const {
    static const DispatchTable noMembers{IDispatch::iid, {}};
    return noMembers;
}

HRESULT ObjectCore::typeInfoCount(uint32_t* count) const noexcept {
    if (!count) return E_POINTER;
    *count = typeInfoSource ? 1 : 0;
    return S_OK;
}

HRESULT ObjectCore::typeInfo(uint32_t index, ITypeInfo** info) const noexcept {
    if (!info) return E_POINTER;
    *info = nullptr;
    return typeInfoSource && index == 0 ? typeInfoSource(dispatchTable().dualInterface(), info) : DISP_E_BADINDEX;
}

HRESULT ObjectCore::idsOfNames(char16_t** names, uint32_t count, DISPID* ids) const noexcept {
    if (!names || !ids || count == 0) return E_INVALIDARG;
    std::fill_n(ids, count, DISPID_UNKNOWN);
    const DispatchMember* member = dispatchTable().find(ViewOf(names[0]));
    if (member) ids[0] = member->id;
    // Further names would be those of arguments, which the table does not hold. They stay
    // DISPID_UNKNOWN and the call fails, though ids[0] is filled if the member exists.
    return member && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT ObjectCore::invoke(DISPID id, LCID lcid, uint16_t flags, DISPPARAMS* arguments, VARIANT* result,
                           EXCEPINFO* exception, uint32_t* badArgument) noexcept {
    if (!arguments) return E_INVALIDARG;
    const DispatchMember* member = dispatchTable().find(id);
    if (!member || !ChooseAccessor(*member, flags).call) return DISP_E_MEMBERNOTFOUND;
    const DispatchAccessor& accessor = ChooseAccessor(*member, flags);
    // A put may carry one named argument, because COM passes the new value of a property that way.
    if (arguments->cNamedArgs > (IsPut(flags) ? 1U : 0U)) return DISP_E_NONAMEDARGS;

    if (arguments->cArgs > accessor.parameterCount) {
        // In Request.Form("k") and viewer.ParameterFields(0) the arguments are for the property's default member.
        if (IsPut(flags) || !member->get.call || accessor.parameterCount > 0) return DISP_E_BADPARAMCOUNT;
        // Only an accessor without parameters gets here, so reading the property with no arguments
        // cannot enter this branch again. For ParameterFields(0), the first call fetches the
        // collection and the second passes 0 to its DISPID_VALUE.
        DISPPARAMS none{};
        Variant inner;
        const HRESULT hr = invoke(id, lcid, DISPATCH_PROPERTYGET, &none, inner.put(), exception, badArgument);
        if (Failed(hr)) return hr;
        if (inner.type() != VT_DISPATCH || !inner.object()) return DISP_E_BADPARAMCOUNT;
        return inner.get().pdispVal->Invoke(DISPID_VALUE, GUID_NULL, lcid, flags, arguments, result, exception,
                                            badArgument);
    }
    // In other calls a shortage shows only when the accessor reads the argument, since trailing
    // VARIANT parameters may be absent.
    if (IsPut(flags) && arguments->cArgs < accessor.parameterCount) return DISP_E_BADPARAMCOUNT;

    DispatchCall call(*arguments, lcid);
    try {
        SetErrorInfo(0, nullptr);  // A member that fails without a record must not be described by an old one.
        const HRESULT hr = accessor.call(*this, call);
        if (Failed(hr)) return Describe(hr, exception);
        if (result && !IsPut(flags)) *result = call.result.detach();
        return S_OK;
    } catch (const _com_error& error) {
        // Arguments are read in parameter order, so after a failed conversion this is the position
        // of the one that failed.
        if (badArgument) *badArgument = call.lastRead();
        return error.Error();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace orvelline
