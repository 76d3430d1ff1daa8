// What the viewer adds to a request that goes through the host, on loopback.
#include <httplib.h>

#include "LargeReport.h"
#include "harness/Servers.h"
#include "harness/Visit.h"
#include "host/Site.h"
#include "host/WebServer.h"

namespace orvelline::host {
namespace {

std::string ViewerPage(const LargeReport& report) {
    return R"(<%@ Language=JScript %><%
        var viewer = Server.CreateObject("SorvaneReports.SorvaneReportViewer");
        viewer.Name = "viewer";
        viewer.ReportSource = ")" +
           ToUtf8(report.name) + R"(";
        viewer.IsOwnPage = true;
        viewer.ProcessHttpRequest(Request, Response, Session);
        %>)";
}

class RunningHost {
public:
    explicit RunningHost(const String& pages)
        : site_(Folder(ToNarrow(pages)), Folder(ToNarrow(test::ProjectPath(u"web"))),
                [](const std::string& line) { std::puts(line.c_str()); }) {}
    ~RunningHost() {
        server_.stop();
        serving_.join();
    }

    std::string origin() const { return server_.url().substr(0, server_.url().size() - 1); }

private:
    Site site_;
    WebServer server_{site_, "127.0.0.1", 0};
    std::thread serving_{[this] { server_.run(); }};
};

// One connection that stays open, and one session.
class Browser {
public:
    explicit Browser(const RunningHost& host) : client_(host.origin()) {
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
    }

    std::string post(const std::string& path, const std::string& form) {
        httplib::Result answer = client_.Post(path, headers_, form, "application/x-www-form-urlencoded");
        if (!answer || answer->status != 200) throw std::runtime_error(path + " failed");
        if (const std::string cookie = answer->get_header_value("Set-Cookie"); !cookie.empty()) {
            headers_.emplace("Cookie", cookie.substr(0, cookie.find(';')));
        }
        return std::move(answer->body);
    }

private:
    httplib::Client client_;
    httplib::Headers headers_{{"User-Agent", test::kDesktopBrowser}, {"Accept-Language", "en-us"}};
};

// Both pages get the same post and answer as many bytes. The target, a third of the throughput, is a ratio of at
// most 3.
void ViewerPageOverItsBytesAlone(benchmark::State& state) {
    const test::ScratchFolder pages;
    pages.write(u"viewer.asp", ViewerPage(ReportOf(kSmall)));
    const RunningHost host(pages.path());
    Browser browser(host);

    const std::string form =
        test::EncodeForm({{"SorvaneEventTarget", "viewer"},
                          {"SorvaneEventArgument", "tb=next"},
                          {"SorvaneViewState", *test::ViewStateOf(browser.post("/viewer.asp", ""))}});
    const std::string secondPage = browser.post("/viewer.asp", form);
    RequireSecondPage(secondPage);
    pages.write(u"bytes.asp", secondPage);
    ReportRatio(
        state, [&] { browser.post("/bytes.asp", form); }, [&] { browser.post("/viewer.asp", form); });
}
BENCHMARK(ViewerPageOverItsBytesAlone)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvelline::host
