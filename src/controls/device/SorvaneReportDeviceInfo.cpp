#include "controls/device/SorvaneReportDeviceInfo.h"

#include <charconv>
#include <ctime>

#include "support/Boundary.h"
#include "support/ComCall.h"
#include "support/RequestValue.h"
#include "support/StringHelpers.h"

namespace orvelline {
namespace {

using namespace device_content;

struct KnownToken {
    StringView token;
    StringView contentType;
};

// Products of a user agent, and media types.
constexpr KnownToken kKnownTokens[] = {
    {u"mozilla", kHtml},
    {u"epoch", kHtml},
    {u"jdk", kXml},
    {u"up", kWml},
    {u"up.browser", kWml},
    {u"up.link", kWml},
    {u"nokia-mit-browser", kWml},
    {u"rainbow", kWml},
    {u"url", kCompactHtml},
    {u"docomo", kCompactHtml},
    {u"*/*", kHtml},
    {u"text/*", kHtml},
    {kHtml, kHtml},
    {kWml, kWml},
    {kSmartTag, kSmartTag},
    {u"srsmarttag", kSmartTag},
};

StringView LookupDeviceContentType(StringView token) {
    for (const KnownToken& known : kKnownTokens) {
        if (known.token == token) return known.contentType;
    }
    return {};
}

StringView FirstKnownMediaType(StringView accepted) {
    for (const String& item : SplitText(accepted, u",")) {
        const StringView type = LookupDeviceContentType(TrimSpaces(item.substr(0, item.find(u';'))));
        if (!type.empty()) return type;
    }
    return {};
}

// The decimal number that the text starts with, whatever the server's locale. None, or a negative one, gives 0.
double ReadVersion(StringView text) {
    String number = TrimSpaces(text);
    if (number.starts_with(u'+')) number.erase(0, 1);
    if (number.empty() || !(IsAsciiDigit(number[0]) || number[0] == u'.')) return 0;
    const std::string narrow = ToUtf8(number);
    double version = 0;
    std::from_chars(narrow.data(), narrow.data() + narrow.size(), version);
    return version;
}

BrowserClass InternetExplorerClass(double version) {
    if (version < 4.0) return BrowserClass::InternetExplorer3;
    if (version < 5.0) return BrowserClass::InternetExplorer4;
    if (version < 5.5) return BrowserClass::InternetExplorer5;
    if (version < 6.0) return BrowserClass::InternetExplorer55;
    return BrowserClass::InternetExplorer6;
}

String ReadHeader(IRequest& request, StringView variable) {
    return ToLowerAscii(GetRequestValue(&request, RequestCollection::ServerVariables, variable));
}

}  // namespace

void SorvaneReportDeviceInfo::initDeviceInfo(IRequest& request) {
    detectDevice(request);
    // In seconds, by the C library's clock: the one clock of the device description.
    creationTime_ = static_cast<int32_t>(std::time(nullptr));
}

void SorvaneReportDeviceInfo::detectDevice(IRequest& request) {
    if (!Get(request, &IRequest::get_ServerVariables)) Raise(E_FAIL);

    if (const String userAgent = ReadHeader(request, u"HTTP_USER_AGENT"); !userAgent.empty()) {
        detectBrowser(userAgent);
        for (const String& token : SplitText(userAgent, u" ")) {
            if (matchUserAgentToken(token)) return;
        }
    }
    // A client that sends no Accept header takes any type (RFC 9110, 12.5.1), and one that names none of ours may be
    // answered as if it had not: both get what "*/*" would get, and no client fails for what it sends.
    const StringView accepted = FirstKnownMediaType(ReadHeader(request, u"HTTP_ACCEPT"));
    contentType_ = accepted.empty() ? StringView(kHtml) : accepted;
}

void SorvaneReportDeviceInfo::detectBrowser(StringView userAgent) {
    if (const size_t product = userAgent.find(u"msie"); product != StringView::npos) {
        const size_t start = product + StringView(u"msie ").size();
        if (const size_t end = userAgent.find(u';', start); end != StringView::npos) {
            browserClass_ = InternetExplorerClass(ReadVersion(userAgent.substr(start, end - start)));
        }
    } else {
        isIE_ = false;
        if (Contains(userAgent, u"avantgo")) {
            browserClass_ = BrowserClass::Other;
            isMobile_ = true;
        } else if (Contains(userAgent, u"netscape6")) {
            browserClass_ = BrowserClass::Netscape6;
        } else if (Contains(userAgent, u"netscape")) {
            browserClass_ = BrowserClass::OtherNetscape;
        } else if (Contains(userAgent, u"gecko")) {
            browserClass_ = BrowserClass::Gecko;
        }
    }
    // Also inside a word: handhelds run these into their model names.
    if (Contains(userAgent, u"ppc") || Contains(userAgent, u"rim") || Contains(userAgent, u"palm")) isMobile_ = true;
}

bool SorvaneReportDeviceInfo::matchUserAgentToken(StringView token) {
    const size_t slash = token.find(u'/');
    if (slash != StringView::npos) {
        const StringView version = token.substr(slash + 1);
        if (Contains(token, u"mozilla") && Contains(version, u".") && ParseLong(version) >= 3) isUplevel_ = true;
    }
    contentType_ = LookupDeviceContentType(token);
    if (contentType_.empty()) contentType_ = LookupDeviceContentType(token.substr(0, slash));
    return !contentType_.empty();
}

HRESULT COMCALL SorvaneReportDeviceInfo::get_CreationTime(int32_t* seconds) noexcept {
    return Answer(seconds, creationTime_);
}

HRESULT COMCALL SorvaneReportDeviceInfo::get_IsUplevel(VARIANT_BOOL* value) noexcept {
    return Answer(value, isUplevel_);
}

HRESULT COMCALL SorvaneReportDeviceInfo::get_IsCHTML(VARIANT_BOOL* value) noexcept {
    return Answer(value, contentType_ == kCompactHtml);
}

HRESULT COMCALL SorvaneReportDeviceInfo::get_IsHTML(VARIANT_BOOL* value) noexcept {
    return Answer(value, contentType_ == kHtml);
}

HRESULT COMCALL SorvaneReportDeviceInfo::get_IsIE(VARIANT_BOOL* value) noexcept { return Answer(value, isIE_); }

HRESULT COMCALL SorvaneReportDeviceInfo::get_IsSmartTag(VARIANT_BOOL* value) noexcept {
    return Answer(value, contentType_ == kSmartTag);
}

HRESULT COMCALL SorvaneReportDeviceInfo::get_IsWML(VARIANT_BOOL* value) noexcept {
    return Answer(value, contentType_ == kWml);
}

HRESULT COMCALL SorvaneReportDeviceInfo::get_IsMobile(VARIANT_BOOL* value) noexcept { return Answer(value, isMobile_); }

HRESULT COMCALL SorvaneReportDeviceInfo::get_ExtraFlag(VARIANT_BOOL* value) noexcept { return Answer(value, true); }

HRESULT COMCALL SorvaneReportDeviceInfo::get_BrowserClass(BrowserClass* browser) noexcept {
    return AnswerOrInvalidArg(browser, browserClass_);
}

HRESULT COMCALL SorvaneReportDeviceInfo::SetDeviceInfo(BrowserClass browser, BSTR contentType, VARIANT_BOOL isUplevel,
                                                       VARIANT_BOOL isMobile) noexcept {
    if (!contentType) return E_INVALIDARG;
    return Boundary([&] {
        contentType_ = BstrView(contentType);
        browserClass_ = browser;
        if (browser >= BrowserClass::InternetExplorer3 && browser <= BrowserClass::InternetExplorer6) isIE_ = true;
        isUplevel_ = isUplevel != 0;
        isMobile_ = isMobile != 0;
    });
}

HRESULT COMCALL SorvaneReportDeviceInfo::InterfaceSupportsErrorInfo(const GUID& id) noexcept {
    return id == IRenderDevice::iid ? S_OK : S_FALSE;
}

// A container, although it has no connection point.
IUnknown* SorvaneReportDeviceInfo::findInterface(const GUID& id) noexcept {
    if (id == IConnectionPointContainer::iid) return static_cast<IConnectionPointContainer*>(this);
    return Implements::findInterface(id);
}

const DispatchTable& SorvaneReportDeviceInfo::dispatchTable() const {
    static const DispatchTable table{IRenderDevice::iid,
                                     {
                                         Property<&IRenderDevice::get_CreationTime>(u"CreationTime", 1),
                                         Property<&IRenderDevice::get_IsUplevel>(u"IsUplevel", 2),
                                         Property<&IRenderDevice::get_IsCHTML>(u"IsCHTML", 3),
                                         Property<&IRenderDevice::get_IsHTML>(u"IsHTML", 4),
                                         Property<&IRenderDevice::get_IsIE>(u"IsIE", 5),
                                         Property<&IRenderDevice::get_IsSmartTag>(u"IsSmartTag", 6),
                                         Property<&IRenderDevice::get_IsWML>(u"IsWML", 7),
                                         Property<&IRenderDevice::get_IsMobile>(u"IsMobile", 8),
                                         Property<&IRenderDevice::get_ExtraFlag>(u"ExtraFlag", 9),
                                         Property<&IRenderDevice::get_BrowserClass>(u"BrowserClass", 10),
                                         Method<&IRenderDevice::SetDeviceInfo>(u"SetDeviceInfo", 11),
                                     }};
    return table;
}

bool SupportsAbsoluteLayout(IRenderDevice& device) {
    const BrowserClass browser = Get(device, &IRenderDevice::get_BrowserClass);
    return Get(device, &IRenderDevice::get_IsUplevel) &&
           (IsGeckoFamily(browser) || Get(device, &IRenderDevice::get_IsIE));
}

}  // namespace orvelline
