/*
 * Builds, copies and converts owned VARIANTs. The scalar and object constructors and the factories
 * go through Retype, which empties the Variant and sets its type, and then fill the union member
 * that belongs to that type. Copies and conversions write into a fresh Variant, so the source
 * stays as it was, and a failed HRESULT becomes a _com_error unless tryChangeType turns it into an
 * empty result.
 */
#include "platform/Variant.h"

#include <new>

#include "platform/ComError.h"

namespace orvelline {
namespace {

void Require(HRESULT hr) {
    if (Failed(hr)) throw _com_error(hr);
}

// A Variant of that type, and its place for the value.
VARIANT& Retype(Variant& variant, VARTYPE type) {
    VARIANT& value = *variant.put();
    value.vt = type;
    return value;
}

// The result only points at the variable and does not own it, so the variable must outlive it.
Variant Reference(VARTYPE type, void* variable) {
    Variant result;
    Retype(result, VT_BYREF | type).byref = variable;
    return result;
}

}  // namespace

Variant::Variant(int32_t value) { Retype(*this, VT_I4).lVal = value; }
Variant::Variant(double value) { Retype(*this, VT_R8).dblVal = value; }
// detach() hands the string over, so it is freed once, by this Variant.
Variant::Variant(Bstr text) { Retype(*this, VT_BSTR).bstrVal = text.detach(); }
Variant::Variant(IDispatch* object) { Retype(*this, VT_DISPATCH).pdispVal = ComPtr(object).detach(); }
Variant::Variant(IUnknown* object) { Retype(*this, VT_UNKNOWN).punkVal = ComPtr(object).detach(); }
Variant::Variant(const VARIANT& other) { Require(VariantCopy(&value_, &other)); }

Variant::Variant(SafeArray array) {
    // A null array leaves the Variant at VT_EMPTY.
    if (!array) return;
    value_.vt = VT_ARRAY | array.elementType();
    value_.parray = array.detach();
}

Variant Variant::Null() {
    Variant result;
    Retype(result, VT_NULL);
    return result;
}

Variant Variant::Date(DATE date) {
    Variant result;
    Retype(result, VT_DATE).date = date;
    return result;
}

Variant Variant::Currency(CY amount) {
    Variant result;
    Retype(result, VT_CY).cyVal = amount;
    return result;
}

Variant Variant::Missing() {
    Variant result;
    Retype(result, VT_ERROR).scode = DISP_E_PARAMNOTFOUND;
    return result;
}

Variant Variant::Dereference(const VARIANT& other) {
    Variant result;
    Require(VariantCopyInd(result.put(), &other));
    return result;
}

Variant Variant::ByRef(VARIANT_BOOL* flag) { return Reference(VT_BOOL, flag); }
Variant Variant::ByRef(int32_t* number) { return Reference(VT_I4, number); }
Variant Variant::ByRef(BSTR* text) { return Reference(VT_BSTR, text); }

Variant Variant::changeType(VARTYPE type, LCID lcid) const {
    Variant result;
    Require(VariantChangeTypeEx(result.put(), &value_, lcid, 0, type));
    return result;
}

std::optional<Variant> Variant::tryChangeType(VARTYPE type, LCID lcid) const {
    Variant result;
    const HRESULT hr = VariantChangeTypeEx(result.put(), &value_, lcid, 0, type);
    // Running out of memory says nothing about the value, so it is not reported as a value that
    // does not convert.
    if (hr == E_OUTOFMEMORY) throw std::bad_alloc();
    if (Failed(hr)) return std::nullopt;
    return result;
}

String Variant::toString(LCID lcid) const {
    if (type() == VT_BSTR) return String(BstrView(value_.bstrVal));
    // The converted temporary lives to the end of the statement, long enough for String to copy
    // its characters.
    return String(BstrView(changeType(VT_BSTR, lcid).value_.bstrVal));
}

// The pointer is borrowed and holds only while this Variant keeps its value.
IUnknown* Variant::object() const {
    if (type() == VT_DISPATCH) return value_.pdispVal;
    return type() == VT_UNKNOWN ? value_.punkVal : nullptr;
}

}  // namespace orvelline
