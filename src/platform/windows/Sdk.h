// The Windows SDK beside our own declarations. Inside our namespace an unqualified name is ours, and ::Name is the
// SDK's.
#pragma once

// The SDK has macros for the constants that these declare, so they come first.
#include "platform/ComError.h"
#include "platform/Files.h"
#include "platform/Variant.h"

// A C function has one declaration in a program, whatever its namespace, so the SDK's step aside.
#define CLSIDFromProgID SdkCLSIDFromProgID
#define CoCreateFreeThreadedMarshaler SdkCoCreateFreeThreadedMarshaler
#define CoCreateGuid SdkCoCreateGuid
#define CoCreateInstance SdkCoCreateInstance
#define CreateErrorInfo SdkCreateErrorInfo
#define DllCanUnloadNow SdkDllCanUnloadNow
#define DllGetClassObject SdkDllGetClassObject
#define GetErrorInfo SdkGetErrorInfo
#define SafeArrayCopy SdkSafeArrayCopy
#define SafeArrayCreateVector SdkSafeArrayCreateVector
#define SafeArrayDestroy SdkSafeArrayDestroy
#define SafeArrayGetVartype SdkSafeArrayGetVartype
#define SetErrorInfo SdkSetErrorInfo
#define SysAllocStringLen SdkSysAllocStringLen
#define SysFreeString SdkSysFreeString
#define SysStringLen SdkSysStringLen
#define VariantChangeTypeEx SdkVariantChangeTypeEx
#define VariantClear SdkVariantClear
#define VariantCopy SdkVariantCopy
#define VariantCopyInd SdkVariantCopyInd

#define WIN32_LEAN_AND_MEAN
#include <ole2.h>

#undef CLSIDFromProgID
#undef CoCreateFreeThreadedMarshaler
#undef CoCreateGuid
#undef CoCreateInstance
#undef CreateErrorInfo
#undef DllCanUnloadNow
#undef DllGetClassObject
#undef GetErrorInfo
#undef SafeArrayCopy
#undef SafeArrayCreateVector
#undef SafeArrayDestroy
#undef SafeArrayGetVartype
#undef SetErrorInfo
#undef SysAllocStringLen
#undef SysFreeString
#undef SysStringLen
#undef VariantChangeTypeEx
#undef VariantClear
#undef VariantCopy
#undef VariantCopyInd

#include <bit>

namespace orvelline::windows {

inline std::wstring Wide(StringView text) { return {text.begin(), text.end()}; }
inline String FromWide(std::wstring_view text) { return {text.begin(), text.end()}; }
inline wchar_t* WideBuffer(String& text) { return reinterpret_cast<wchar_t*>(text.data()); }

inline ::GUID ToSdk(const GUID& id) { return std::bit_cast<::GUID>(id); }
inline ::IUnknown* ToSdk(IUnknown* object) { return reinterpret_cast<::IUnknown*>(object); }
inline ::BSTR ToSdk(const Bstr& text) { return reinterpret_cast<::BSTR>(text.get()); }
inline ::VARIANT ToSdk(const Variant& value) { return std::bit_cast<::VARIANT>(value.get()); }
inline ::BSTR* Receive(Bstr& text) { return reinterpret_cast<::BSTR*>(text.put()); }
inline ::VARIANT* Receive(Variant& value) { return reinterpret_cast<::VARIANT*>(value.put()); }

inline void Require(HRESULT hr) {
    if (Failed(hr)) throw _com_error(hr);
}
inline HRESULT LastError() { return ResultFromWin32(GetLastError()); }

// Makes the key where it is missing. The empty name is the default value.
void SetRegistryText(HKEY root, StringView key, StringView name, StringView text);

}  // namespace orvelline::windows
