// The core of COM, binary-compatible with Windows: identifiers, results, IUnknown and object creation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(_WIN32) && defined(__i386__)
// COM on 32-bit Windows has the callee clear the stack, and a mismatch would corrupt it when a
// call crosses a module border.
#define COMCALL __attribute__((stdcall))
#else
#define COMCALL
#endif

namespace orvelline {

using HRESULT = int32_t;
using BOOL = int32_t;
using LCID = uint32_t;
using LANGID = uint16_t;

// Sixteen bytes without padding, as COM passes it. Its members are all public, so a GUID can be a
// template argument, which Interface relies on.
struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

// "00020400-0000-0000-C000-000000000046"_guid
constexpr GUID operator""_guid(const char* text, size_t length) {
    // Reads count digits from position at. The text must hold hex digits there, as none is
    // checked. Setting bit 0x20 turns letters to lower case, so 'C' and 'c' both give 12.
    auto hex = [digits = std::string_view(text, length)](size_t at, size_t count) {
        uint32_t value = 0;
        for (char c : digits.substr(at, count)) value = value * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        return value;
    };
    GUID id{hex(0, 8), static_cast<uint16_t>(hex(9, 4)), static_cast<uint16_t>(hex(14, 4)), {}};
    // The first two pairs start at 19 and 21. The others start at 24, past the dash at 23, and end
    // with the pair at 34. For IUnknown's text the first byte is 0xC0 and the last 0x46.
    for (size_t i = 0; i < 8; ++i) id.Data4[i] = static_cast<uint8_t>(hex(i < 2 ? 19 + 2 * i : 20 + 2 * i, 2));
    return id;
}

inline constexpr GUID GUID_NULL{};

// The cast keeps the bits, so codes from 0x80000000 up become negative, which is what Failed
// tests.
constexpr HRESULT MakeResult(uint32_t code) { return static_cast<HRESULT>(code); }
// Zero stays a success. Otherwise the low 16 bits go under 0x8007: error 5 gives 0x80070005, which
// equals E_ACCESSDENIED.
constexpr HRESULT ResultFromWin32(uint32_t error) { return error ? MakeResult(0x80070000 | (error & 0xFFFF)) : 0; }
constexpr bool Failed(HRESULT hr) { return hr < 0; }
constexpr bool Succeeded(HRESULT hr) { return hr >= 0; }

inline constexpr HRESULT S_OK = 0;
// A success code, so Succeeded(S_FALSE) is true. Compare with S_OK where the answer itself
// matters, as with InterfaceSupportsErrorInfo.
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeResult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeResult(0x80004002);
inline constexpr HRESULT E_POINTER = MakeResult(0x80004003);
inline constexpr HRESULT E_FAIL = MakeResult(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = MakeResult(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = MakeResult(0x80070005);
inline constexpr HRESULT E_OUTOFMEMORY = MakeResult(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = MakeResult(0x80070057);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeResult(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeResult(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeResult(0x80040154);
inline constexpr HRESULT CO_E_CLASSSTRING = MakeResult(0x800401F3);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = MakeResult(0x80040200);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = MakeResult(0x80040202);
inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = MakeResult(0x80020001);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeResult(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeResult(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = MakeResult(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = MakeResult(0x80020006);
inline constexpr HRESULT DISP_E_NONAMEDARGS = MakeResult(0x80020007);
inline constexpr HRESULT DISP_E_BADVARTYPE = MakeResult(0x80020008);
// Tells the caller of Invoke to look for the member's own HRESULT in the scode of its EXCEPINFO.
inline constexpr HRESULT DISP_E_EXCEPTION = MakeResult(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = MakeResult(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = MakeResult(0x8002000B);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeResult(0x8002000E);

inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr uint32_t CLSCTX_ALL = 0x17;

// The order of these methods is the binary layout that COM clients call through, so none may be
// moved and none inserted.
struct IUnknown {
    static constexpr GUID iid = "00000000-0000-0000-C000-000000000046"_guid;

    virtual HRESULT COMCALL QueryInterface(const GUID& id, void** object) noexcept = 0;
    virtual uint32_t COMCALL AddRef() noexcept = 0;
    virtual uint32_t COMCALL Release() noexcept = 0;

protected:
    // Not virtual, so it adds no slot to the table of methods. Protected, so an object cannot be
    // deleted through an interface pointer and its life ends by Release.
    ~IUnknown() = default;
};

// Gives an interface its identifier and tells QueryInterface which interface it extends.
template <GUID id, class Parent = IUnknown>
struct Interface : Parent {
    // Hides the iid inherited from the parent. Extends compares this one, then climbs through
    // ParentInterface until it reaches IUnknown.
    static constexpr GUID iid = id;
    using ParentInterface = Parent;
};

// A creatable class: its identifier, its name in error texts, and the interface that callers ask it for.
template <class DefaultInterface>
struct Coclass {
    GUID clsid;
    const char16_t* name;
};

struct IClassFactory : Interface<"00000001-0000-0000-C000-000000000046"_guid> {
    virtual HRESULT COMCALL CreateInstance(IUnknown* outer, const GUID& id, void** object) noexcept = 0;
    virtual HRESULT COMCALL LockServer(BOOL lock) noexcept = 0;
};

// Only the system calls it, so its members are left out.
struct IMarshal : Interface<"00000003-0000-0000-C000-000000000046"_guid> {};

extern "C" {
HRESULT COMCALL CoCreateInstance(const GUID& clsid, IUnknown* outer, uint32_t context, const GUID& id, void** object);
HRESULT COMCALL CLSIDFromProgID(const char16_t* progId, GUID* clsid);
HRESULT COMCALL CoCreateGuid(GUID* id);
// Memory from here must go back through CoTaskMemFree, not delete or free, even when another
// module releases it.
void* COMCALL CoTaskMemAlloc(size_t size);
void COMCALL CoTaskMemFree(void* memory);
// Gives the inner IUnknown of an object to aggregate. E_NOTIMPL on Linux, which has no apartments.
HRESULT COMCALL CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** marshaler);
}

}  // namespace orvelline
