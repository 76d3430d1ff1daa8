// Through the web server, as a visitor's client meets it: every control answers every kind of client with a page that
// the client can read.
#include <mutex>
#include <thread>

#include <httplib.h>

#include "harness/Clients.h"
#include "harness/DeviceMarkup.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "host/Site.h"
#include "host/WebServer.h"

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
    ~Clients() override {
        server_.stop();
        serving_.join();
    }

    // The port of "http://127.0.0.1:PORT/".
    int port() const { return std::stoi(server_.url().substr(server_.url().rfind(':') + 1)); }

    test::ScopedSetting reports_{u"ReportDirectory", test::ProjectPath(u"tests/reports")};
    test::ScratchFolder pages_;
    Site site_{Folder(ToNarrow(pages_.path())), Folder(ToNarrow(test::ProjectPath(u"web"))),
               [](auto& line) { ADD_FAILURE() << line; }};
    WebServer server_{site_, "127.0.0.1", 0};
    std::thread serving_{[this] { server_.run(); }};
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
            const auto follow = [&](const std::string& path) {
                const auto answer = client.Get(path.c_str(), headers);
                if (!answer) return std::string("no answer");
                if (const std::string cookie = answer->get_header_value("Set-Cookie"); !cookie.empty()) {
                    headers.emplace("Cookie", cookie.substr(0, cookie.find(';')));
                }
                const std::string kind = test::MarkupKind(phone, "", answer->get_header_value("Content-Type"));
                EXPECT_EQ(test::PageFaults(kind, answer->body), "") << path;
                return std::to_string(answer->status) + " " + answer->body;
            };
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

}  // namespace
}  // namespace orvelline::host
