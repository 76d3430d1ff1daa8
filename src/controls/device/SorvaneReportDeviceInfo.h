// Classifies the browser or device of a request, once, from its user agent and the media types that it accepts.
#pragma once

#include "contracts/Asp.h"
#include "contracts/RenderDevice.h"
#include "platform/ComObject.h"
#include "platform/Events.h"
#include "platform/Text.h"

namespace orvelline {

// The markup families that a device can be served.
namespace device_content {
inline constexpr char16_t kHtml[] = u"text/html";
inline constexpr char16_t kCompactHtml[] = u"text/chtml";
inline constexpr char16_t kWml[] = u"text/vnd.wap.wml";
inline constexpr char16_t kSmartTag[] = u"text/srsmarttag";
inline constexpr char16_t kXml[] = u"application/xml";
}  // namespace device_content

class SorvaneReportDeviceInfo final : public Implements<EventSource, IRenderDevice, ISupportErrorInfo> {
public:
    // Detects the device and stamps the creation time. Raises a failure to read the headers.
    void initDeviceInfo(IRequest& request);

    HRESULT COMCALL get_CreationTime(int32_t* seconds) noexcept override;
    HRESULT COMCALL get_IsUplevel(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL get_IsCHTML(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL get_IsHTML(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL get_IsIE(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL get_IsSmartTag(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL get_IsWML(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL get_IsMobile(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL get_ExtraFlag(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL get_BrowserClass(BrowserClass* browser) noexcept override;
    HRESULT COMCALL SetDeviceInfo(BrowserClass browser, BSTR contentType, VARIANT_BOOL isUplevel,
                                  VARIANT_BOOL isMobile) noexcept override;

    HRESULT COMCALL InterfaceSupportsErrorInfo(const GUID& id) noexcept override;
    const DispatchTable& dispatchTable() const override;

private:
    IUnknown* findInterface(const GUID& id) noexcept override;
    void detectDevice(IRequest& request);
    // These take lower-case text.
    void detectBrowser(StringView userAgent);
    bool matchUserAgentToken(StringView token);

    String contentType_;  // Empty for a device that no family fits.
    bool isIE_ = true;
    bool isUplevel_ = false;
    bool isMobile_ = false;
    int32_t creationTime_ = 0;
    BrowserClass browserClass_ = BrowserClass::Other;
};

// Whether the browser can position and scroll divisions: an uplevel Internet Explorer, Netscape or Gecko.
bool SupportsAbsoluteLayout(IRenderDevice& device);

}  // namespace orvelline
