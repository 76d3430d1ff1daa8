// Through the web server, as a visitor's client meets it: every control answers every kind of client with a page that
// the client can read.
#include <mutex>
#include <regex>
#include <thread>

#include "SampleSite.h"
#include "harness/Clients.h"
#include "harness/DeviceMarkup.h"
#include "harness/Expect.h"
#include "harness/ServedSite.h"
#include "harness/Visit.h"

namespace orvelline::host {
namespace {

// Each page owns its page, as a site for phones must.
const std::pair<const char16_t*, const char*> kPages[] = {
    {u"viewer.asp",
     "var c = Server.CreateObject('SorvaneReports.SorvaneReportViewer');\n"
     "c.ReportSource = 'branches';"},
    {u"interactive.asp",
     "var report = Server.CreateObject('SorvaneReports.ReportDocument');\n"
     "report.Open('branches');\n"
     "var wizard = Server.CreateObject('SorvaneReports.BooleanSearchControl');\n"
     "wizard.ReportDocument = report;\n"
     "var c = Server.CreateObject('SorvaneReports.SorvaneReportInteractiveViewer');\n"
     "c.ReportSource = report;\n"
     "c.BooleanSearchControl = wizard;"},
    {u"parts.asp",
     "var c = Server.CreateObject('SorvaneReports.SorvaneReportPartsViewer');\n"
     "c.ReportSource = 'branches';"},
    {u"grid.asp",
     "var report = Server.CreateObject('SorvaneReports.ReportDocument');\n"
     "report.Open('branches');\n"
     "var c = Server.CreateObject('SorvaneReports.SorvaneReportGridViewer');\n"
     "c.ReportDocument = report;\n"
     "c.PageSize = 4;"},
    {u"plain.asp",
     "var c = Server.CreateObject('SorvaneReports.SorvaneReportServerControl');\n"
     "c.ReportSource = 'branches';"},
};

class Clients : public testing::Test {
protected:
    Clients() {
        for (const auto& [name, script] : kPages) {
            pages_.write(name, std::string("<%@ Language=JScript %><%\n") + script +
                                   "\nc.IsOwnPage = true;\nc.ProcessHttpRequest(Request, Response, Session);\n%>");
        }
    }

    int port() const { return site_.port(); }

    test::ScopedSetting reports_{u"ReportDirectory", test::ProjectPath(u"tests/reports")};
    test::ScratchFolder pages_;
    test::ServedSite site_{pages_.path(), [](auto& line) { ADD_FAILURE() << line; }};
};

// Each agent asks every page, with one of the Accept headers in turn, over four connections.
TEST_F(Clients, AllGetAPageThatTheyCanRead) {
    const std::vector<std::string> agents = test::UserAgents();
    const auto accepts = test::AcceptHeaders();
    std::mutex lock;
    std::map<std::string, int> kinds;
    std::vector<std::string> faults;
    const auto browse = [&](size_t first, size_t step) {
        httplib::Client client("127.0.0.1", port());
        for (size_t index = first; index < agents.size(); index += step) {
            for (size_t page = 0; page < std::size(kPages); ++page) {
                const std::string& agent = agents[index];
                const std::string accept = accepts[(index + page) % accepts.size()];
                httplib::Headers headers;
                if (!agent.empty()) headers.emplace("User-Agent", agent);
                if (!accept.empty()) headers.emplace("Accept", accept);
                const std::string path = "/" + ToNarrow(kPages[page].first);
                const auto answer = client.Get(path.c_str(), headers);
                std::string kind;
                std::string fault;
                if (!answer) {
                    fault = "no answer: " + httplib::to_string(answer.error());
                } else if (answer->status != 200) {
                    fault = "status " + std::to_string(answer->status);
                } else {
                    kind = test::MarkupKind(agent, accept, answer->get_header_value("Content-Type"));
                    fault = test::PageFaults(kind, answer->body);
                }
                const std::scoped_lock locked(lock);
                ++kinds[kind];
                if (!fault.empty() && faults.size() < 3) {
                    faults.push_back(path + " for \"" + agent + "\" accepting \"" + accept + "\": " + fault + "\n" +
                                     (answer ? answer->body.substr(0, 2000) : ""));
                }
            }
        }
    };
    {
        std::vector<std::jthread> visitors;
        for (size_t first = 0; first < 4; ++first) visitors.emplace_back(browse, first, 4);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_THAT(kinds, testing::ElementsAre(testing::Key("compact HTML"), testing::Key("text/html; charset=utf-8"),
                                            testing::Key("text/vnd.wap.wml")));
}

// A page that takes its report from its own query shares keys with the events of its links: each must reach its own
// reader, the page script the page's value and the control the event's. The bookmark links go from one report to
// another and back.
TEST_F(Clients, PhonesFollowABookmarkFromAPageWithItsOwnQuery) {
    const test::ScopedSetting samples{u"ReportDirectory", test::ProjectPath(u"samples/reports")};
    for (const char* key : {"name", "uri"}) {
        const std::string script =
            "var c = Server.CreateObject('SorvaneReports.SorvaneReportViewer');\n"
            "c.ReportSource = String(Request.QueryString('" +
            std::string(key) + "'));";
        pages_.write(u"own-query.asp",
                     "<%@ Language=JScript %><%\n" + script +
                         "\nc.IsOwnPage = true;\nc.ProcessHttpRequest(Request, Response, Session);\n%>");
        for (const char* phone : {"UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"}) {
            httplib::Client client("127.0.0.1", port());
            httplib::Headers headers{{"User-Agent", phone}};
            const auto follow = [&](const std::string& path) { return Follow(client, headers, path); };
            const auto linked = [](const std::string& page, const std::string& text) {
                return "/own-query.asp?" + test::PhoneLinkQuery(page, text);
            };
            SCOPED_TRACE(std::string(key) + " on " + phone);
            const std::string sales = follow(std::string("/own-query.asp?") + key + "=sales");
            EXPECT_THAT(sales, testing::AllOf(testing::StartsWith("200 "), testing::HasSubstr("Sales by region")));
            const std::string stock = follow(linked(sales, "Stock"));
            EXPECT_THAT(stock, testing::AllOf(testing::StartsWith("200 "), testing::HasSubstr("Stock by warehouse")));
            EXPECT_THAT(follow(linked(stock, "Sales")), testing::HasSubstr("Sales by region"));
        }
    }
}

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The page's own query is no event: a phone sees the part that the query names, as every other client does.
TEST_P(SamplesOnPhones, SeeThePartThatTheQueryNames) {
    EXPECT_THAT(follow("/smarttag.asp?reportsource=sales&name=AmountTotal&datacontext=/Europe"),
                AllOf(StartsWith("200 "), HasSubstr("45,709.60"), Not(HasSubstr("126,125.70"))));
    EXPECT_THAT(follow("/smarttag.asp?reportsource=sales&name=AmountTotal&datacontext=/Nowhere"),
                AllOf(StartsWith("500 "), Not(HasSubstr("Padaria"))));
    EXPECT_THAT(log_, HasSubstr("has nothing at \"/Nowhere\""));
}

// A smart tag may hand over a logon, which the view state keeps: the links leave its password out.
TEST_P(SamplesOnPhones, LeaveASmartTagsPasswordOutOfTheirLinks) {
    const test::ScopedSetting password{u"PayrollPassword", u"Tr0ub4dor"};
    std::string page = follow(
        "/smarttag.asp?reportsource=payroll&name=Employee&kpxpassword=Tr0ub4dor&"
        "databaselogoninfo=user-HR01.Payroll%3Dann%3Bpassword-HR01.Payroll%3DTr0ub4dor");
    for (const char* next : {"Go to Next Page", "Go to Previous Page"}) {
        ASSERT_THAT(page, AllOf(StartsWith("200 "), HasSubstr("reportsource=payroll&amp;name=Employee&amp;"),
                                Not(HasSubstr("Tr0ub4dor"))));
        page = followLink(page, "/smarttag.asp", next);
    }
    EXPECT_THAT(page, HasSubstr("Ann Whitlock"));
}

// Of two viewers on one page, only the one that a link names acts on it.
TEST_P(SamplesOnPhones, MoveOnlyTheViewerWhoseLinkTheyFollow) {
    const std::string first = follow("/embedded.asp");
    const std::string stockAsFirst = "All warehouses, page 1";
    ASSERT_THAT(first, AllOf(StartsWith("200 "), HasSubstr(stockAsFirst)));
    for (const char* targetsLink : {"Middle East", "Americas"}) {
        EXPECT_THAT(followLink(first, "/embedded.asp", targetsLink),
                    AllOf(StartsWith("200 "), HasSubstr(stockAsFirst), HasSubstr("Total " + std::string(targetsLink))));
    }
    EXPECT_THAT(followLink(first, "/embedded.asp", "Sales"), StartsWith("200 "));
    EXPECT_THAT(followLink(first, "/embedded.asp", "Go to Next Page"), HasSubstr("All warehouses, page 2"));
}

// The grid's page chooses the flat view for the first request alone, and a phone only follows links.
TEST_P(SamplesOnPhones, KeepTheGridsViewThatTheVisitorChose) {
    const std::string flat = follow("/grid.asp");
    ASSERT_THAT(flat, HasSubstr("1-20 of 300"));
    const std::string grouped = followLink(flat, "/grid.asp", "Toggle Flat/Selected View");
    EXPECT_THAT(grouped, AllOf(HasSubstr("1-4 of 4"), HasSubstr("Amount (Region)")));
    EXPECT_THAT(followLink(grouped, "/grid.asp", "Europe"),
                AllOf(HasSubstr("1-12 of 12"), HasSubstr("Amount (Country)")));
}

// The dialog is a whole document, although the page has more to write around an embedded viewer.
TEST_F(SamplesOnDesktops, GetAnEmbeddedViewersDialogAsTheOneDocument) {
    const std::string page = follow("/embedded.asp");
    const size_t form = page.find("name=\"StockSorvaneForm\"");
    ASSERT_NE(form, std::string::npos);
    const std::optional<std::string> state = test::ViewStateOf(page.substr(form));
    ASSERT_TRUE(state);
    for (const char* dialog : {"exportdlg", "printdlg"}) {
        const std::string answer = post("/embedded.asp", test::EventForm("Stock", std::string("tb=") + dialog, *state));
        EXPECT_THAT(answer, StartsWith("200 ")) << dialog;
        const std::regex start("<html", std::regex::icase);
        EXPECT_EQ(std::distance(std::sregex_iterator(answer.begin(), answer.end(), start), std::sregex_iterator()), 1)
            << answer;
        EXPECT_THAT(answer, Not(HasSubstr("Two viewers in one page"))) << dialog;
    }
}

INSTANTIATE_TEST_SUITE_P(, SamplesOnPhones, testing::Values("UP.Browser/4.1.26l", "DoCoMo/1.0/P503i"));

}  // namespace
}  // namespace orvelline::host
