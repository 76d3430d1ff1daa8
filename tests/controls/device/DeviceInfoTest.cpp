#include "controls/device/SorvaneReportDeviceInfo.h"
#include "harness/Exchange.h"
#include "harness/Expect.h"
#include "support/ComCall.h"

namespace orvelline::test {
namespace {

// The browser class, and then whatever holds.
std::string FactsOf(IRenderDevice& device) {
    using I = IRenderDevice;
    const std::pair<decltype(&I::get_IsIE), const char*> facts[] = {
        {&I::get_IsIE, " ie"},        {&I::get_IsUplevel, " uplevel"}, {&I::get_IsMobile, " mobile"},
        {&I::get_IsHTML, " html"},    {&I::get_IsCHTML, " chtml"},     {&I::get_IsWML, " wml"},
        {&I::get_IsSmartTag, " tag"},
    };
    std::string text = std::to_string(static_cast<int>(Get(device, &I::get_BrowserClass)));
    for (const auto& [getter, name] : facts) text += Get(device, getter) ? name : "";
    return text;
}

TEST(DeviceInfo, ClassifiesARequestByItsUserAgentAndThenByWhatItAccepts) {
    const struct {
        const char *userAgent, *accept, *facts;
    } cases[] = {
        {"Mozilla/2.0 (compatible; MSIE 3.02; Windows CE; PPC)", "", "1 ie mobile html"},
        {"Mozilla/4.0 (compatible; MSIE 4.0; AvantGo)", "", "2 ie uplevel html"},
        {"Mozilla/4.0 (compatible; MSIE 5.01; Windows)", "", "3 ie uplevel html"},
        {"Mozilla/4.0 (compatible; MSIE 5.5; Windows)", "", "4 ie uplevel html"},
        {"Mozilla/4.0 (compatible; MSIE 10.0; Windows)", "text/vnd.wap.wml", "5 ie uplevel html"},
        {"Mozilla/4.0 (compatible; MSIE 5.5)", "", "0 ie uplevel html"},
        {"msie nan;", "", "1 ie html"},
        {"msie", "", "0 ie html"},
        {"Mozilla/5.0 Gecko Netscape6/6.2", "", "6 uplevel html"},
        {"Mozilla/5.0 Gecko Netscape/7.1", "", "7 uplevel html"},
        {kDesktopBrowser, "", "8 uplevel html"},
        {"Mozilla/3.0 (Gecko; AvantGo 3.2)", "", "0 uplevel mobile html"},
        {"Mozilla/3 primary", "", "0 mobile html"},
        {"DoCoMo/1.0/P503i", "text/html", "0 chtml"},
        {"SIE-C3I/3.0 UP.Browser/4.1 Mozilla/4.0", "text/html", "0 wml"},
        {"Nokia7110/1.0 (04.67)", "image/gif, TEXT/VND.WAP.WML ;q=0.9, text/html", "0 wml"},
        {"Office", "text/srsmarttag, */*", "0 tag"},
        {"JDK/1.4", "text/html", "0"},
        {"Nokia6230/2.0 (03.14) Profile/MIDP-2.0 Configuration/CLDC-1.1", "", "0 html"},
        {"Lynx/2.8.9rel.1 libwww-FM/2.14", " ", "0 html"},
        {"curl/8.5.0", "image/png, application/json", "0 html"},
        {"", "application/xml;q=0.9, text/*", "0 ie html"},
    };
    for (const auto& each : cases) {
        const auto device = Make<SorvaneReportDeviceInfo>();
        device->initDeviceInfo(*Exchange({.userAgent = each.userAgent, .accept = each.accept}).request());
        EXPECT_EQ(FactsOf(*device), each.facts) << each.userAgent;
    }
}

TEST(DeviceInfo, TakesTheFactsThatACallerSetsButNeverStopsBeingInternetExplorer) {
    const auto device = Make<SorvaneReportDeviceInfo>();
    EXPECT_EQ(device->SetDeviceInfo(BrowserClass::Gecko, nullptr, VARIANT_TRUE, VARIANT_TRUE), E_INVALIDARG);
    EXPECT_EQ(FactsOf(*device), "0 ie");
    Call(device, &IRenderDevice::SetDeviceInfo, BrowserClass::Netscape6, u"text/chtml", true, true);
    EXPECT_EQ(FactsOf(*device), "6 ie uplevel mobile chtml");
    EXPECT_EQ(device->get_BrowserClass(nullptr), E_INVALIDARG);
    EXPECT_EQ(device->get_IsHTML(nullptr), E_POINTER);
}

}  // namespace
}  // namespace orvelline::test
