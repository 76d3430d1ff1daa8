// The memory of BSTRs, SAFEARRAYs and VARIANTs.
#include <cstdlib>
#include <cstring>

#include "platform/Automation.h"

namespace orvelline {
namespace {

// A BSTR points just behind its length in bytes.
using BstrPrefix = uint32_t;

// One block holds the descriptor, the element type and the elements.
struct alignas(VARIANT) ArrayBlock {
    // Has to stay first, since BlockOf turns a SAFEARRAY pointer straight into a block pointer.
    // The alignment of the struct lets the elements begin directly behind it.
    SAFEARRAY descriptor;
    VARTYPE type;
};

// Holds only for arrays from SafeArrayCreateVector, which puts the type behind the descriptor.
ArrayBlock& BlockOf(SAFEARRAY* array) { return *reinterpret_cast<ArrayBlock*>(array); }

// 0 for a type that has no value.
uint32_t SizeOf(VARTYPE type) {
    if (type & VT_ARRAY) return sizeof(SAFEARRAY*);
    switch (type) {
        case VT_I1:
        case VT_UI1: return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL: return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_ERROR: return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_CY:
        case VT_DATE: return 8;
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_UNKNOWN: return sizeof(void*);
        case VT_VARIANT: return sizeof(VARIANT);
        default: return 0;
    }
}

// VT_EMPTY and VT_NULL have size 0 and are let in by the first test. The flags are stripped for
// the second, so VT_ARRAY | VT_I4 is judged as VT_I4, and a bare VT_ARRAY fails.
bool IsValidType(VARTYPE type) { return type <= VT_NULL || SizeOf(type & ~(VT_ARRAY | VT_BYREF)) > 0; }
bool OwnsSomething(VARTYPE type) {
    return type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN || type == VT_VARIANT;
}

// The value of that type at that place, as a VARIANT that owns nothing.
VARIANT Borrow(VARTYPE type, const void* place) {
    VARIANT value{type};
    // An element of type VT_VARIANT replaces the whole VARIANT, its vt included; another type
    // fills just the value part.
    std::memcpy(type == VT_VARIANT ? static_cast<void*>(&value) : &value.llVal, place, SizeOf(type));
    return value;
}

void* ElementAt(const SAFEARRAY& array, size_t index) {
    return static_cast<char*>(array.pvData) + index * array.cbElements;
}

// Gives a bitwise copy a text, a reference or an array of its own.
HRESULT TakeOwnership(VARIANT& value) {
    if (value.vt & VT_BYREF || !value.byref) return S_OK;
    // The source pointer is passed by value, so it survives when SafeArrayCopy sets the same field
    // to null at its start.
    if (value.vt & VT_ARRAY) return SafeArrayCopy(value.parray, &value.parray);
    if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) value.punkVal->AddRef();
    if (value.vt != VT_BSTR) return S_OK;
    value.bstrVal = SysAllocStringLen(value.bstrVal, SysStringLen(value.bstrVal));
    return value.bstrVal ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

BSTR SysAllocStringLen(const char16_t* text, uint32_t length) {
    // Keeps the byte count within 31 bits, so the multiplication below cannot wrap.
    if (length > INT32_MAX / sizeof(char16_t)) return nullptr;
    const BstrPrefix bytes = length * sizeof(char16_t);
    // Three characters need 4 + 6 + 2 = 12 bytes: the length, the text and a closing NUL that the
    // length leaves out.
    auto* prefix = static_cast<BstrPrefix*>(std::malloc(sizeof(BstrPrefix) + bytes + sizeof(char16_t)));
    if (!prefix) return nullptr;
    *prefix = bytes;
    auto* copy = reinterpret_cast<BSTR>(prefix + 1);
    text ? std::memcpy(copy, text, bytes) : std::memset(copy, 0, bytes);
    copy[length] = 0;
    return copy;
}

uint32_t SysStringLen(const char16_t* text) {
    // The stored length counts embedded NULs too. It exists only in front of a text from
    // SysAllocStringLen, so an ordinary string must not be passed.
    return text ? reinterpret_cast<const BstrPrefix*>(text)[-1] / sizeof(char16_t) : 0;
}

void SysFreeString(BSTR text) {
    if (text) std::free(reinterpret_cast<BstrPrefix*>(text) - 1);
}

HRESULT VariantClear(VARIANT* value) {
    if (!value) return E_INVALIDARG;
    const VARTYPE type = value->vt;
    if (!IsValidType(type)) return DISP_E_BADVARTYPE;
    // Marked empty before the release, so code that runs within Release no longer finds the old
    // value.
    value->vt = VT_EMPTY;
    if (type == VT_BSTR) SysFreeString(value->bstrVal);
    if ((type == VT_DISPATCH || type == VT_UNKNOWN) && value->punkVal) value->punkVal->Release();
    // With VT_BYREF the array belongs to someone else and is just forgotten.
    return (type & (VT_ARRAY | VT_BYREF)) == VT_ARRAY ? SafeArrayDestroy(value->parray) : S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
    if (!target || !source) return E_INVALIDARG;
    if (!IsValidType(source->vt) || !IsValidType(target->vt)) return DISP_E_BADVARTYPE;
    // The copy is finished before the target is cleared. A failure thus leaves target untouched,
    // and target and source may be the same VARIANT.
    VARIANT copy = *source;
    if (const HRESULT hr = TakeOwnership(copy); Failed(hr)) return hr;
    VariantClear(target);
    *target = copy;
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source) {
    if (!source || !(source->vt & VT_BYREF)) return VariantCopy(target, source);
    if (!source->byref || !IsValidType(source->vt)) return E_INVALIDARG;
    const VARIANT referred = Borrow(source->vt & ~VT_BYREF, source->byref);
    // Each call removes one level: a reference to a VARIANT that refers to a VT_I4 ends as a
    // VT_I4. A second reference to a VARIANT is refused, which rules out endless recursion through
    // one that points to itself.
    return referred.vt == (VT_BYREF | VT_VARIANT) ? E_INVALIDARG : VariantCopyInd(target, &referred);
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, int32_t lowerBound, uint32_t count) {
    const uint32_t size = SizeOf(type);
    if (size == 0 || type & VT_ARRAY) return nullptr;
    // calloc leaves the elements as zeros, null pointers or VT_EMPTY, so an array can be destroyed
    // before it is filled.
    auto* block = static_cast<ArrayBlock*>(std::calloc(1, sizeof(ArrayBlock) + size_t{size} * count));
    if (!block) return nullptr;
    *block = {{.cDims = 1, .cbElements = size, .pvData = block + 1, .rgsabound = {{count, lowerBound}}}, type};
    return &block->descriptor;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
    if (!array) return S_OK;
    const VARTYPE type = BlockOf(array).type;
    for (size_t i = 0; OwnsSomething(type) && i < array->rgsabound[0].cElements; ++i) {
        VARIANT element = Borrow(type, ElementAt(*array, i));
        VariantClear(&element);
    }
    std::free(array);
    return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy) {
    if (!copy) return E_INVALIDARG;
    *copy = nullptr;
    if (!array) return S_OK;
    const VARTYPE type = BlockOf(array).type;
    const auto [count, lowerBound] = array->rgsabound[0];
    SAFEARRAY* made = SafeArrayCreateVector(type, lowerBound, count);
    if (!made) return E_OUTOFMEMORY;

    if (!OwnsSomething(type)) std::memcpy(made->pvData, array->pvData, size_t{count} * array->cbElements);
    for (size_t i = 0; OwnsSomething(type) && i < count; ++i) {
        VARIANT element = Borrow(type, ElementAt(*array, i));
        if (const HRESULT hr = TakeOwnership(element); Failed(hr)) {
            // Elements not reached yet are still zero, so just the copies made so far are
            // released.
            SafeArrayDestroy(made);
            return hr;
        }
        const void* value = type == VT_VARIANT ? static_cast<void*>(&element) : &element.llVal;
        std::memcpy(ElementAt(*made, i), value, array->cbElements);
    }
    *copy = made;
    return S_OK;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type) {
    if (!array || !type) return E_INVALIDARG;
    *type = BlockOf(array).type;
    return S_OK;
}

}  // namespace orvelline
