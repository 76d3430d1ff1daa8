// The subset of OLE Automation that we use, binary-compatible with Windows. Code outside the platform layer handles
// these values through the owning wrappers Bstr, Variant and SafeArray.
#pragma once

#include "platform/Com.h"

namespace orvelline {

using BSTR = char16_t*;
using VARIANT_BOOL = int16_t;
using VARTYPE = uint16_t;
using DATE = double;
using DISPID = int32_t;

// All bits are set, so that a script's bitwise Not turns true into false. With 1 it would give -2,
// which still counts as true.
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;
constexpr VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_CY = 6;
inline constexpr VARTYPE VT_DATE = 7;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_ERROR = 10;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_DECIMAL = 14;
inline constexpr VARTYPE VT_I1 = 16;
inline constexpr VARTYPE VT_UI1 = 17;
inline constexpr VARTYPE VT_UI2 = 18;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_I8 = 20;
inline constexpr VARTYPE VT_UI8 = 21;
inline constexpr VARTYPE VT_INT = 22;
inline constexpr VARTYPE VT_UINT = 23;
// These two are flags added to an element type: an array of variants is 0x200C, and a reference to
// a VT_I4 is 0x4003. A comparison with a plain type therefore fails while a flag is set.
inline constexpr VARTYPE VT_ARRAY = 0x2000;
inline constexpr VARTYPE VT_BYREF = 0x4000;

inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_UNKNOWN = -1;
// Marks the new value among the arguments of a property assignment.
inline constexpr DISPID DISPID_PROPERTYPUT = -3;
inline constexpr DISPID DISPID_NEWENUM = -4;

// The four kinds are bits and may arrive together. A script whose syntax does not tell a call from
// a read passes 3, method and property get.
inline constexpr uint16_t DISPATCH_METHOD = 1;
inline constexpr uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr uint16_t DISPATCH_PROPERTYPUT = 4;
inline constexpr uint16_t DISPATCH_PROPERTYPUTREF = 8;

struct IDispatch;
struct ITypeInfo;

// An amount in ten-thousandths.
struct CY {
    // 12.34 is held as 123400.
    int64_t int64;
};

// The highest index is lLbound + cElements - 1: three elements from 1 end at 3.
struct SAFEARRAYBOUND {
    uint32_t cElements;
    int32_t lLbound;
};

// The bounds array is declared with one element but continues for cDims of them, so sizeof and
// plain copies miss the rest. The bounds are stored with the last dimension first.
struct SAFEARRAY {
    uint16_t cDims;
    uint16_t fFeatures;
    uint32_t cbElements;
    uint32_t cLocks;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
};

// vt tells which member of the union is valid, so it is checked before one is read. Plain
// assignment copies a pointer without its ownership; VariantCopy makes a value that can be cleared
// on its own.
struct VARIANT {
    VARTYPE vt;
    uint16_t reserved[3];
    union {
        void* record[2];  // The widest member comes first, so that VARIANT{} is all zero.
        int64_t llVal;
        int32_t lVal;
        uint32_t ulVal;
        int16_t iVal;
        uint8_t bVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        CY cyVal;
        DATE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        VARIANT_BOOL* pboolVal;
        int32_t* plVal;
        BSTR* pbstrVal;
        VARIANT* pvarVal;
        void* byref;
    };
};
// That is 24 bytes with 64-bit pointers and 16 with 32-bit ones. Arrays of variants cross the COM
// boundary, so another size would shift every element after the first.
static_assert(sizeof(VARIANT) == 8 + 2 * sizeof(void*));

// For f(a, b, c), rgvarg[0] is c and rgvarg[2] is a. Named arguments stand at the front, matched
// by position with their ids, so a property assignment has its new value in rgvarg[0].
struct DISPPARAMS {
    VARIANT* rgvarg;  // The last argument comes first.
    DISPID* rgdispidNamedArgs;
    uint32_t cArgs;
    uint32_t cNamedArgs;
};

// Whoever receives this frees the three strings. If pfnDeferredFillIn is set, it has to be called
// before they are read.
struct EXCEPINFO {
    uint16_t wCode;
    uint16_t wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    uint32_t dwHelpContext;
    void* pvReserved;
    HRESULT(COMCALL* pfnDeferredFillIn)(EXCEPINFO*);
    HRESULT scode;
};

// The order of the functions here and in the interfaces below is their binary layout, so none may
// be moved, inserted or removed.
struct IDispatch : Interface<"00020400-0000-0000-C000-000000000046"_guid> {
    virtual HRESULT COMCALL GetTypeInfoCount(uint32_t* count) noexcept = 0;
    virtual HRESULT COMCALL GetTypeInfo(uint32_t index, LCID lcid, ITypeInfo** info) noexcept = 0;
    virtual HRESULT COMCALL GetIDsOfNames(const GUID& reserved, char16_t** names, uint32_t count, LCID lcid,
                                          DISPID* ids) noexcept = 0;
    virtual HRESULT COMCALL Invoke(DISPID member, const GUID& reserved, LCID lcid, uint16_t flags,
                                   DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                                   uint32_t* badArgument) noexcept = 0;
};

// Next answers S_FALSE when fewer items than requested were left.
struct IEnumVARIANT : Interface<"00020404-0000-0000-C000-000000000046"_guid> {
    virtual HRESULT COMCALL Next(uint32_t count, VARIANT* items, uint32_t* fetched) noexcept = 0;
    virtual HRESULT COMCALL Skip(uint32_t count) noexcept = 0;
    virtual HRESULT COMCALL Reset() noexcept = 0;
    virtual HRESULT COMCALL Clone(IEnumVARIANT** copy) noexcept = 0;
};

struct IErrorInfo : Interface<"1CF2B120-547D-101B-8E65-08002B2BD119"_guid> {
    virtual HRESULT COMCALL GetGUID(GUID* id) noexcept = 0;
    virtual HRESULT COMCALL GetSource(BSTR* source) noexcept = 0;
    virtual HRESULT COMCALL GetDescription(BSTR* description) noexcept = 0;
    virtual HRESULT COMCALL GetHelpFile(BSTR* file) noexcept = 0;
    virtual HRESULT COMCALL GetHelpContext(uint32_t* context) noexcept = 0;
};

struct ICreateErrorInfo : Interface<"22F03340-547D-101B-8E65-08002B2BD119"_guid> {
    virtual HRESULT COMCALL SetGUID(const GUID& id) noexcept = 0;
    virtual HRESULT COMCALL SetSource(const char16_t* source) noexcept = 0;
    virtual HRESULT COMCALL SetDescription(const char16_t* description) noexcept = 0;
    virtual HRESULT COMCALL SetHelpFile(const char16_t* file) noexcept = 0;
    virtual HRESULT COMCALL SetHelpContext(uint32_t context) noexcept = 0;
};

struct ISupportErrorInfo : Interface<"DF0B3D60-548F-101B-8E65-08002B2BD119"_guid> {
    virtual HRESULT COMCALL InterfaceSupportsErrorInfo(const GUID& id) noexcept = 0;
};

extern "C" {
// The length counts characters, not bytes, and a null result means that memory ran out.
BSTR COMCALL SysAllocStringLen(const char16_t* text, uint32_t length);
uint32_t COMCALL SysStringLen(const char16_t* text);
void COMCALL SysFreeString(BSTR text);

// Frees what the value owns and leaves it VT_EMPTY. The type is read first, so the variant must
// have been initialised.
HRESULT COMCALL VariantClear(VARIANT* value);
HRESULT COMCALL VariantCopy(VARIANT* target, const VARIANT* source);
// Unlike VariantCopy, this follows VT_BYREF and copies the value referred to.
HRESULT COMCALL VariantCopyInd(VARIANT* target, const VARIANT* source);
HRESULT COMCALL VariantChangeTypeEx(VARIANT* target, const VARIANT* source, LCID lcid, uint16_t flags, VARTYPE type);

SAFEARRAY* COMCALL SafeArrayCreateVector(VARTYPE type, int32_t lowerBound, uint32_t count);
HRESULT COMCALL SafeArrayDestroy(SAFEARRAY* array);
HRESULT COMCALL SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy);
HRESULT COMCALL SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type);

HRESULT COMCALL CreateErrorInfo(ICreateErrorInfo** record);
// The record belongs to the calling thread. GetErrorInfo hands it over and clears it, so a second
// call finds none.
HRESULT COMCALL SetErrorInfo(uint32_t reserved, IErrorInfo* record);
HRESULT COMCALL GetErrorInfo(uint32_t reserved, IErrorInfo** record);
}

}  // namespace orvelline
