// What the viewer adds to a request that goes through the host, on loopback.
#include "HostProgram.h"
#include "LargeReport.h"
#include "harness/Servers.h"
#include "harness/Visit.h"
#include "host/Site.h"
#include "host/WebServer.h"
#include "platform/Registry.h"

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

// Both pages get the same post and answer as many bytes. The target, a third of the throughput, is a ratio of at
// most 3.
void ViewerPageOverItsBytesAlone(benchmark::State& state) {
    const test::ScratchFolder pages;
    pages.write(u"viewer.asp", ViewerPage(ReportOf(kSmall)));
    const RunningHost host(pages.path());
    Browser browser(host.origin());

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

// The next page of the small report through the host program, as ./run starts it, against the same through a host in
// this process, which leaves the C library's memory as it comes. Whatever the program does to keep its memory bounded
// must not slow a small request: the target is a ratio near 1.
void ProgramOverAHostInProcess(benchmark::State& state) {
    const test::ScratchFolder pages;
    const LargeReport& report = ReportOf(kSmall);
    pages.write(u"viewer.asp", ViewerPage(report));
    const RunningHost inProcess(pages.path());
    const HostProgram program(pages.path(), ReadRegistryString(kViewerKey, u"ReportDirectory").value());
    // Each host seals the view state with a key of its own.
    const auto nextPage = [](Browser& browser) {
        return test::EncodeForm({{"SorvaneEventTarget", "viewer"},
                                 {"SorvaneEventArgument", "tb=next"},
                                 {"SorvaneViewState", *test::ViewStateOf(browser.post("/viewer.asp", ""))}});
    };
    Browser here(inProcess.origin());
    Browser there(program.origin());
    const std::string formHere = nextPage(here);
    const std::string formThere = nextPage(there);
    RequireSecondPage(there.post("/viewer.asp", formThere));
    ReportRatio(
        state, [&] { here.post("/viewer.asp", formHere); }, [&] { there.post("/viewer.asp", formThere); });
}
BENCHMARK(ProgramOverAHostInProcess)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvelline::host
