// Every control answers every kind of client with a page that the client can read, and a phone's links lead on.
#include <mutex>
#include <regex>
#include <thread>

#include "contracts/ExportControl.h"
#include "contracts/GridViewer.h"
#include "contracts/InteractiveViewer.h"
#include "contracts/PartsViewer.h"
#include "harness/Clients.h"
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

struct Answer {
    HRESULT result;
    std::string kind;
    std::string body;
    std::string error;
};

Answer Ask(const DevicePage& page, const std::string& userAgent, const std::string& accept) {
    const Visit visit(page.make, {.userAgent = userAgent, .accept = accept});
    return {visit.result(), MarkupKind(userAgent, accept, visit.exchange().contentType()), visit.body(), visit.error()};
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
        {WmlFaults, deck + "<wml><card><p>a\uFFFE</p></card></wml>", "the character"},
        {WmlFaults, deck + "<wml><card><p>a&#65535;&#xFFFD;</p></card></wml>", "the reference to 65535"},
        {CompactHtmlFaults, "<HTML><BODY>&#x1;</BODY></HTML>", "the reference to 1"},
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
    const std::vector<std::string> agents = UserAgents();
    ASSERT_GT(agents.size(), 1500u);

    std::mutex lock;
    std::map<std::string, int> kinds;
    std::vector<std::string> faults;
    const auto ask = [&](size_t index) {
        const std::string& agent = agents[index];
        for (size_t page = 0; page < std::size(kPages); ++page) {
            const char* accept = AcceptHeaders()[(index + page) % AcceptHeaders().size()];
            const Answer answer = Ask(kPages[page], agent, accept);
            const std::string fault =
                Failed(answer.result) ? "failed: " + answer.error : PageFaults(answer.kind, answer.body);
            const std::scoped_lock locked(lock);
            ++kinds[answer.kind];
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

        // A logon's answer in the address stays out of every link.
        visit.get("Password-S.D=secret&" + fromFirstPage);
        EXPECT_THAT(PhoneLinkQuery(visit.body(), "Go to Previous Page"), Not(HasSubstr("secret"))) << phone;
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

// The export and print dialogs and the exported table are a desktop's, so a phone that asks for one, by a link of
// either form, gets its page.
TEST_F(Devices, ShowTheirPageForTheDialogsOfADesktop) {
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        const auto faultsOf = *phone == 'U' ? WmlFaults : CompactHtmlFaults;
        for (const DevicePage& page : kPages) {
            for (const char* link : {"vsIdx=1&tb=exportdlg", "vsIdx=1&SorvaneEventArgument=tb%3Dprintdlg",
                                     "vsIdx=1&tb=tableexport&text=HTML", "vsIdx=1&tb=tableexport&text=MS%20Word",
                                     "vsIdx=1&SorvaneEventArgument=tb%3Dtableexport%26text%3DMS%2520Excel"}) {
                Visit visit(page.make, {.userAgent = phone});
                const std::string first = visit.body();
                visit.get(std::string("SorvaneEventTarget=SorvaneViewer&") + link);
                SCOPED_TRACE(std::string(page.name) + " on " + phone + ", " + link);
                EXPECT_EQ(visit.result(), S_OK) << visit.error();
                EXPECT_EQ(faultsOf(visit.body()), "") << visit.body();
                EXPECT_EQ(visit.exchange().contentType(),
                          *phone == 'U' ? "text/vnd.wap.wml" : "text/html; charset=utf-8");
                // The same page, from the next state of the history, at its own time and with charts of its own.
                const std::regex state(R"((vsIdx|__srid)=\d+|\{[-0-9A-F]+\})");
                EXPECT_EQ(std::regex_replace(visit.body(), state, ""), std::regex_replace(first, state, ""));
            }
        }
    }
}

// The export control's prompt is a desktop's, so a phone reads why it gets none in its own markup.
TEST_F(Devices, ReadTheExportControlsMessagesInTheirMarkup) {
    const ScopedSetting password{u"LockedPassword", u"secret"};
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        const Visit visit(
            [] {
                const auto options = Create(coclass::ExportOptions);
                Call(options, &IExportOptions::putFormatType, ExportFormat::Pdf);
                const auto control = Create(coclass::SorvaneReportExportControl);
                SetReport(*control, u"locked");
                Call(control, &ISorvaneReportExportControl::put_ExportOptions, options);
                return Own(control);
            },
            {.userAgent = phone});
        SCOPED_TRACE(phone);
        EXPECT_THAT(visit.body(), HasSubstr("prompting is not supported"));
        if (*phone == 'U') {
            EXPECT_EQ(visit.exchange().contentType(), "text/vnd.wap.wml");
            EXPECT_EQ(WmlFaults(visit.body()), "");
        } else {
            EXPECT_EQ(visit.exchange().contentType(), "text/html; charset=utf-8");
            EXPECT_EQ(CompactHtmlFaults(visit.body()), "");
        }
    }
}

// A failure may quote the report's data or the page script's name, in characters that no deck may hold.
TEST_F(Devices, ReadAnErrorPageThatQuotesWhatNoDeckMayHold) {
    const ScratchFolder folder;
    folder.write(u"odd.json", R"({"title": "Odd", "table": "T", "data": "odd.csv",
        "fields": [{"name": "N", "type": "number"}]})");
    folder.write(u"odd.csv", "N\n\xEF\xBF\xBE\n");
    const ScopedSetting reports{u"ReportDirectory", folder.path()};
    for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
        for (const StringView report : {u"odd", u"\xFFFE"}) {
            for (const bool ownsPage : {true, false}) {
                const Visit visit(
                    [&] {
                        const auto viewer = Create(coclass::SorvaneReportViewer);
                        SetReport(*viewer, report);
                        Call(*viewer, &ISorvaneServerControl::put_IsOwnPage, ownsPage);
                        return Query<ISorvaneReportServerControl>(viewer);
                    },
                    {.userAgent = phone});
                SCOPED_TRACE(std::string(phone) + (ownsPage ? " in its own page: " : ": ") + visit.body());
                EXPECT_TRUE(Failed(visit.result()));
                EXPECT_THAT(visit.body(), HasSubstr("\uFFFD"));
                if (*phone == 'D') {
                    EXPECT_EQ(CompactHtmlFaults(visit.body()), "");
                } else if (ownsPage) {
                    EXPECT_EQ(WmlFaults(visit.body()), "");
                } else {
                    const std::string card = "<wml><card><p>" + visit.body() + "</p></card></wml>";
                    EXPECT_EQ(WmlFaults("<?xml version=\"1.0\"?>\n" + card), "");
                }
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
