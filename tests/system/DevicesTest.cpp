// Every control answers every kind of client with a page that the client can read, and a phone's links lead on.
#include <mutex>
#include <thread>

#include "contracts/GridViewer.h"
#include "contracts/InteractiveViewer.h"
#include "contracts/PartsViewer.h"
#include "controls/device/SorvaneReportDeviceInfo.h"
#include "harness/DeviceMarkup.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "harness/Visit.h"

namespace orvelline::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct DevicePage {
    const char* name;
    std::function<ComPtr<ISorvaneReportServerControl>()> make;
};

template <class I>
ComPtr<ISorvaneReportServerControl> Own(const ComPtr<I>& control) {
    Call(*control, &ISorvaneServerControl::put_IsOwnPage, true);
    return Query<ISorvaneReportServerControl>(control);
}

template <const auto& coclass>
ComPtr<ISorvaneReportServerControl> Showing() {
    const auto control = Create(coclass);
    SetReport(*control, u"branches");
    return Own(control);
}

ComPtr<ISorvaneReportServerControl> Searching() {
    const auto document = OpenDocument(u"branches");
    const auto wizard = Create(coclass::BooleanSearchControl);
    Call(wizard, &IBooleanSearchControl::put_ReportDocument, document);
    const auto viewer = Create(coclass::SorvaneReportInteractiveViewer);
    Call(*viewer, &ISorvaneReportServerControl::put_ReportSource, Get(document, &IReportDocument::getReportSource));
    Call(viewer, &ISorvaneReportInteractiveViewer::put_BooleanSearchControl, wizard);
    return Own(viewer);
}

ComPtr<ISorvaneReportServerControl> Tabulating() {
    const auto grid = Create(coclass::SorvaneReportGridViewer);
    Call(grid, &ISorvaneReportGridViewer::put_ReportDocument, OpenDocument(u"branches"));
    Call(grid, &ISorvaneReportGridViewer::put_PageSize, 4);
    return Own(grid);
}

const DevicePage kPages[] = {
    {"page viewer", Showing<coclass::SorvaneReportViewer>},          {"interactive viewer", Searching},
    {"parts viewer", Showing<coclass::SorvaneReportPartsViewer>},    {"grid viewer", Tabulating},
    {"plain control", Showing<coclass::SorvaneReportServerControl>},
};

// Our own sample of what clients send: phones of WAP, i-mode and MIDP kinds, handhelds, browsers old and new, robots,
// scripts, and some that no client would send.
std::vector<std::string> UserAgents() {
    std::vector<std::string> agents;
    const auto each = [&](std::initializer_list<const char*> firsts, std::initializer_list<const char*> seconds,
                          const auto& join) {
        for (const char* first : firsts) {
            for (const char* second : seconds) agents.push_back(join(std::string(first), std::string(second)));
        }
    };
    const auto models = {"SY01", "SH02",   "KC11",         "TS21",    "HI01",
                         "CA22", "MOT-V3", "SAMSUNG-A800", "SIE-C35", "ALCATEL"};
    each({"3.04", "3.1", "4.1.26l", "4.1.26c4", "5.0.3.3", "6.2.3.3.c.1.101"}, models,
         [](const std::string& version, const std::string& model) {
             return model + " UP.Browser/" + version + " (GUI) UP.Link/" + version.substr(0, 3);
         });
    each({"UP.Browser/3.04-", "UP/4.0.6c ", "UP.Link/5.1 ", "Rainbow/4.0 ", "Nokia-MIT-Browser/3.0 ", "up "}, models,
         [](const std::string& product, const std::string& model) { return product + model; });
    each({"7110", "6210", "6310i", "3510i", "6230", "N70-1", "E61", "7650"}, {"1.0 (04.67)", "2.0 (03.14)", "4.80"},
         [](const std::string& model, const std::string& version) { return "Nokia" + model + "/" + version; });
    each(
        {"Ericsson R320s", "Ericsson T68", "SonyEricssonK750i", "SonyEricssonW810i", "SAMSUNG-SGH-E250", "LG-KG800",
         "MOT-RAZRV3", "BlackBerry8700", "Nokia6230i", "SIE-S65"},
        {"/R1A", "/R1AA Browser/SEMC-Browser/4.2 Profile/MIDP-2.0 Configuration/CLDC-1.1",
         "/1.0 Profile/MIDP-1.0 Configuration/CLDC-1.0", "/4.1.0 Profile/MIDP-2.0 Configuration/CLDC-1.1 VendorID/100"},
        [](const std::string& model, const std::string& rest) { return model + rest; });
    each({"P503i", "N503i", "F505i", "SH506iC", "D506i", "N900i", "P900i"},
         {"", "/c10", "/c20/TB", " (c100;TB;W24H12)"}, [](const std::string& model, const std::string& rest) {
             return (rest.starts_with(" ") ? "DoCoMo/2.0 " : "DoCoMo/1.0/") + model + rest;
         });
    each({"Windows CE; PPC; 240x320", "Windows CE; Smartphone; 176x220", "PalmOS; U", "PalmSource; Blazer 3.0",
          "compatible; AvantGo 3.2", "BlackBerry; U; BlackBerry 9800; en"},
         {"MSIE 3.02", "MSIE 4.01", "MSIE 6.0", "rv:1.8", "U"},
         [](const std::string& platform, const std::string& browser) {
             return "Mozilla/4.0 (compatible; " + browser + "; " + platform + ")";
         });
    each({"2.0", "3.0", "3.01", "4.0", "4.01", "5.0", "5.01", "5.5", "6.0", "7.0", "8.0", "9.0", "10.0", "11.0"},
         {"Windows 95", "Windows 98", "Windows NT 4.0", "Windows NT 5.0", "Windows NT 5.1", "Windows NT 6.1", "Mac_PPC",
          "Windows NT 10.0; Trident/7.0"},
         [](const std::string& version, const std::string& system) {
             return "Mozilla/4.0 (compatible; MSIE " + version + "; " + system + ")";
         });
    each({"Mozilla/4.78 [en] (X11; U; Linux 2.4.7 i686)", "Mozilla/4.08 [en] (Win98; I ;Nav)",
          "Mozilla/5.0 (Windows; U; Win98; en-US; rv:0.9.4) Gecko/20011019 Netscape6/6.2",
          "Mozilla/5.0 (Windows; U; Windows NT 5.1; en-US; rv:1.4) Gecko/20030624 Netscape/7.1",
          "Mozilla/5.0 (X11; U; Linux i686; en-US; rv:1.7) Gecko/20040614 Firefox/0.9",
          "Mozilla/5.0 (Macintosh; U; PPC Mac OS X; en) AppleWebKit/125.2 (KHTML, like Gecko) Safari/125.8",
          "Opera/7.11 (Windows NT 5.1; U) [en]", "Opera/9.80 (J2ME/MIDP; Opera Mini/4.2.14912/870; U; en)",
          "Lynx/2.8.5rel.1 libwww-FM/2.14", "Links (2.1pre15; Linux 2.6.8 i686; 80x24)", "w3m/0.5.1",
          "Mozilla/2.02 (OS/2; U)", "Epoch/1.0", "Konqueror/3.5"},
         {"", " extra"}, [](const std::string& agent, const std::string& rest) { return agent + rest; });
    each({"Windows NT 10.0; Win64; x64", "Macintosh; Intel Mac OS X 14_2", "X11; Linux x86_64",
          "iPhone; CPU iPhone OS 17_2", "Linux; Android 14; Pixel 8", "iPad; CPU OS 16_6 like Mac OS X"},
         {"AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36", "Gecko/20100101 Firefox/121.0",
          "AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 Mobile/15E148 Safari/604.1",
          "AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36 Edg/120.0.2210.91"},
         [](const std::string& system, const std::string& engine) { return "Mozilla/5.0 (" + system + ") " + engine; });
    each({"Googlebot/2.1", "bingbot/2.0", "YandexBot/3.0", "Baiduspider/2.0", "DuckDuckBot/1.1", "Slurp"},
         {"", " (+http://www.example.com/bot.html)"}, [](const std::string& bot, const std::string& rest) {
             return "Mozilla/5.0 (compatible; " + bot + rest + ")";
         });
    each({"curl/7.68.0", "Wget/1.21.2", "python-requests/2.31.0", "Java/1.8.0_151", "Go-http-client/1.1",
          "libwww-perl/6.67", "JDK/1.4", "PHP/8.2", "okhttp/4.12.0", "Apache-HttpClient/4.5.14 (Java/17.0.9)",
          "node-fetch/1.0", "Office", "srsmarttag", "", " ", "Mozilla", "MSIE;", "msie 4.0 up.browser",
          "DoCoMo UP.Browser"},
         {""}, [](const std::string& agent, const std::string&) { return agent; });
    // Bytes that no client should send: control characters, broken UTF-8, quotes and a great length.
    each({"UP.Browser/4.1\x01\x7F", "DoCoMo/1.0/\xC3(\xED\xA0\x80", "Mozilla/5.0 \"><script>", "Nokia\t7110/1.0",
          "\xFF\xFE UP.Link/3.2", "$$UP.Browser/4 $(x)"},
         {"", " padded"}, [](const std::string& agent, const std::string& rest) { return agent + rest; });
    agents.push_back("Mozilla/5.0 " + std::string(4000, 'x'));
    return agents;
}

const char* const kAccepts[] = {
    "",
    "*/*",
    "text/html, */*",
    "text/vnd.wap.wml, image/vnd.wap.wbmp",
    "application/xml;q=0.9, text/html;q=0.8",
    "image/png, application/json",
    "TEXT/VND.WAP.WML;q=0.5, */*;q=0.1",
    ",;,\x01",
};

struct Answer {
    HRESULT result;
    std::string contentType;
    std::string body;
    std::string error;
    bool isCompact = false;
};

// Compact HTML goes out as HTML. A handheld that asks for HTML gets HTML, if without a form.
Answer Ask(const DevicePage& page, const std::string& userAgent, const std::string& accept) {
    const Asking asking{.userAgent = userAgent, .accept = accept};
    const Visit visit(page.make, asking);
    const auto device = Make<SorvaneReportDeviceInfo>();
    device->initDeviceInfo(*Exchange(asking).request());
    return {visit.result(), visit.exchange().contentType(), visit.body(), visit.error(),
            Get(device, &IRenderDevice::get_IsCHTML) != VARIANT_FALSE};
}

std::string KindOf(const Answer& answer) {
    return answer.isCompact && answer.contentType == "text/html; charset=utf-8" ? "compact HTML" : answer.contentType;
}

std::string FaultsOf(const Answer& answer) {
    if (Failed(answer.result)) return "failed: " + answer.error;
    const std::string kind = KindOf(answer);
    if (kind == "text/vnd.wap.wml") return WmlFaults(answer.body);
    if (kind == "compact HTML") return CompactHtmlFaults(answer.body);
    if (kind == "text/html; charset=utf-8" || kind == "text/srsmarttag") return HtmlFaults(answer.body);
    return "the content type " + kind;
}

class Devices : public testing::Test {
protected:
    ScopedSetting reports_{u"ReportDirectory", ProjectPath(u"tests/reports")};
};

// Else the sweep below could pass on pages that no phone reads.
TEST(DeviceMarkup, FindsWhatADeviceCannotRead) {
    const std::string deck = "<?xml version=\"1.0\"?>\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" \"x\">\n";
    const struct {
        std::string (*faults)(const std::string&);
        std::string page;
        const char* fault;
    } cases[] = {
        {WmlFaults, deck + "<wml><card><p>a<br/></p></card></wml>", ""},
        {WmlFaults, deck + "<wml><card><p><script>x</script></p></card></wml>", "the element <script>"},
        {WmlFaults, deck + "<wml><card><p><a href=\"#\" onclick=\"x\">a</a></p></card></wml>", "onclick"},
        {WmlFaults, deck + "<wml><card><p><br></p></card></wml>", "not well-formed"},
        {WmlFaults, deck + "<wml><card><p>$5</p></card></wml>", "a lone $"},
        {CompactHtmlFaults, "<HTML>\r\n<BODY>\r\n<a href=\"?a=1\">a</a><br></BODY></HTML>", ""},
        {CompactHtmlFaults, "<HTML><BODY><style>a{}</style></BODY></HTML>", "the element <style>"},
        {CompactHtmlFaults, "<HTML><BODY><div style='x'>onclick=1</div></BODY></HTML>", "the attribute style of <div>"},
        {HtmlFaults, "<div><script>x</div>", "an unclosed <script>"},
    };
    for (const auto& each : cases) {
        const std::string faults = each.faults(each.page);
        if (*each.fault == '\0') {
            EXPECT_EQ(faults, "") << each.page;
        } else {
            EXPECT_THAT(faults, HasSubstr(each.fault)) << each.page;
        }
    }
}

// Each agent asks every control, with one of the Accept headers in turn, on four threads.
TEST_F(Devices, AllGetAPageThatTheyCanRead) {
    std::vector<std::string> agents;
    for (const std::string& agent : UserAgents()) {
        for (const char* variant : {"", " [ja]", " Profile/MIDP-2.0", " (Windows NT 5.1; rv:11.0)"}) {
            agents.push_back(agent + variant);
        }
    }
    ASSERT_GT(agents.size(), 1500u);

    std::mutex lock;
    std::map<std::string, int> kinds;
    std::vector<std::string> faults;
    const auto ask = [&](size_t index) {
        const std::string& agent = agents[index];
        for (size_t page = 0; page < std::size(kPages); ++page) {
            const char* accept = kAccepts[(index + page) % std::size(kAccepts)];
            const Answer answer = Ask(kPages[page], agent, accept);
            const std::string fault = FaultsOf(answer);
            const std::scoped_lock locked(lock);
            ++kinds[KindOf(answer)];
            if (!fault.empty() && faults.size() < 3) {
                faults.push_back(std::string(kPages[page].name) + " for \"" + agent + "\" accepting \"" + accept +
                                 "\": " + fault + "\n" + answer.body.substr(0, 2000));
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (size_t thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&, thread] {
                for (size_t index = thread; index < agents.size(); index += 4) ask(index);
                TakeErrorInfo();
            });
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    // The sample reaches every markup.
    EXPECT_THAT(kinds, testing::ElementsAre(testing::Key("compact HTML"), testing::Key("text/html; charset=utf-8"),
                                            testing::Key("text/vnd.wap.wml")));
}

// A phone keeps no view state: each link names a state of the session's history, which the next page builds on.
TEST_F(Devices, FollowLinksOneAfterAnotherAndBackThroughTheHistory) {
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        Visit visit(kPages[0].make, {.userAgent = phone, .query = "report=branches&x=%241"});
        const std::string fromFirstPage = PhoneLinkQuery(visit.body(), "Go to Next Page");
        EXPECT_THAT(fromFirstPage, testing::StartsWith("report=branches&x=%241&SorvaneEventTarget=SorvaneViewer&"));

        visit.get(fromFirstPage);
        EXPECT_THAT(visit.body(), HasSubstr("2  of")) << phone;
        const std::string fromSecondPage = PhoneLinkQuery(visit.body(), "Go to Next Page");
        // The page's own query is kept once, and the last event's keys are not carried on.
        EXPECT_THAT(fromSecondPage, testing::StartsWith("report=branches&x=%241&SorvaneEventTarget=SorvaneViewer&"));
        EXPECT_THAT(fromSecondPage, Not(HasSubstr("tb=next&tb=next")));

        visit.get(fromSecondPage);
        EXPECT_THAT(visit.body(), HasSubstr("3  of")) << phone;
        visit.get(PhoneLinkQuery(visit.body(), "Go to Previous Page"));
        EXPECT_THAT(visit.body(), HasSubstr("2  of")) << phone;

        // The first page's link, followed again after going back on the phone, leads from the first page's state.
        visit.get(fromFirstPage);
        EXPECT_THAT(visit.body(), HasSubstr("2  of")) << phone;
        EXPECT_EQ(*phone == 'U' ? WmlFaults(visit.body()) : CompactHtmlFaults(visit.body()), "");
    }
}

// Every link of every control's first page, from drill-downs to batches, leads to a page that the phone reads.
TEST_F(Devices, FollowEveryLinkOfTheFirstPageToAPageThatTheyRead) {
    const std::string key = "<a href=\"";
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        const auto faultsOf = *phone == 'U' ? WmlFaults : CompactHtmlFaults;
        for (const DevicePage& page : kPages) {
            Visit visit(page.make, {.userAgent = phone});
            const std::string first = visit.body();
            int followed = 0;
            for (size_t at = first.find(key); at != std::string::npos; at = first.find(key, at + 1)) {
                const size_t end = first.find("</a>", at);
                const std::string text = first.substr(first.find('>', at) + 1, end - first.find('>', at) - 1);
                visit.get(PhoneLinkQuery(first.substr(at), text));
                ++followed;
                EXPECT_EQ(visit.result(), S_OK) << page.name << ": " << text << "\n" << visit.error();
                EXPECT_EQ(faultsOf(visit.body()), "") << page.name << ": " << text << "\n" << visit.body();
            }
            // The plain control shows no report, only its prompts.
            EXPECT_TRUE(followed > 2 || &page == std::end(kPages) - 1) << page.name << " on " << phone;
        }
    }
}

// Without a session a phone's control cannot keep its state, and says so in the phone's markup.
TEST_F(Devices, ReadTheirErrorPageInTheirMarkup) {
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        for (const bool ownsPage : {true, false}) {
            const Exchange exchange({.userAgent = phone});
            const auto viewer = kPages[0].make();
            Call(*viewer, &ISorvaneServerControl::put_IsOwnPage, ownsPage);
            EXPECT_EQ(viewer->ProcessHttpRequest(exchange.request(), exchange.response(), Variant().get()), E_FAIL);
            TakeErrorInfo();
            const std::string& page = exchange.body();
            EXPECT_THAT(page, HasSubstr("Mobile devices require session management in the Web server")) << phone;
            if (*phone == 'D') {
                EXPECT_EQ(CompactHtmlFaults(page), "");
                EXPECT_THAT(page, testing::StartsWith("<p><b>SorvaneReportViewer</b></p>\r\n<p>Mobile"));
            } else if (ownsPage) {
                EXPECT_EQ(exchange.contentType(), "text/vnd.wap.wml");
                EXPECT_EQ(WmlFaults(page), "");
            } else {
                // The page script's card holds it.
                EXPECT_EQ(page,
                          "<b>SorvaneReportViewer</b><br/>\r\nMobile devices require session management in the "
                          "Web server<br/>\r\n");
            }
        }
    }
}

TEST_F(Devices, LeadAPhoneThroughTheGridsBatches) {
    Visit visit(kPages[3].make, {.userAgent = "UP.Browser/4.1.26l"});
    EXPECT_THAT(visit.body(), HasSubstr("1-4 of 6"));
    // A phone is shown no group tree, and so no button for it.
    EXPECT_THAT(visit.body(), Not(HasSubstr("togglegrouptree")));
    visit.get(PhoneLinkQuery(visit.body(), "Next batch"));
    EXPECT_THAT(visit.body(), HasSubstr("5-6 of 6"));
    visit.get(PhoneLinkQuery(visit.body(), "&lt;&lt; Previous Results"));
    EXPECT_THAT(visit.body(), HasSubstr("1-4 of 6"));
    EXPECT_EQ(WmlFaults(visit.body()), "");
}

}  // namespace
}  // namespace orvelline::test
