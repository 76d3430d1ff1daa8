// What is known of the browser or device that sent the request.
#pragma once

#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

enum class BrowserClass : int32_t {
    Other = 0,
    InternetExplorer3 = 1,  ///< And earlier.
    InternetExplorer4 = 2,
    InternetExplorer5 = 3,
    InternetExplorer55 = 4,
    InternetExplorer6 = 5,  ///< And later.
    Netscape6 = 6,
    OtherNetscape = 7,
    Gecko = 8,
};

constexpr bool IsGeckoFamily(BrowserClass browser) {
    return browser >= BrowserClass::Netscape6 && browser <= BrowserClass::Gecko;
}

struct IRenderDevice : Interface<"0DF104A8-598D-4BBC-AA01-564BC501439E"_guid, IDispatch> {
    /// When the request was looked at, in seconds since 1970 (UTC).
    virtual HRESULT COMCALL get_CreationTime(int32_t* seconds) noexcept = 0;
    /// Whether the browser can position elements and run scripts.
    virtual HRESULT COMCALL get_IsUplevel(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL get_IsCHTML(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL get_IsHTML(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL get_IsIE(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL get_IsSmartTag(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL get_IsWML(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL get_IsMobile(VARIANT_BOOL* value) noexcept = 0;
    /// Always true.
    virtual HRESULT COMCALL get_ExtraFlag(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL get_BrowserClass(BrowserClass* browser) noexcept = 0;
    virtual HRESULT COMCALL SetDeviceInfo(BrowserClass browser, BSTR contentType, VARIANT_BOOL isUplevel,
                                          VARIANT_BOOL isMobile) noexcept = 0;
};

}  // namespace orvelline
