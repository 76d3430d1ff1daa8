// What the viewer adds to a request that goes through the host, on loopback, and what large answers leave in the host.
// The figures of the host program can be taken of another build's: ORVELLINE_BENCH_HOST names its program.
#include <chrono>
#include <memory>
#include <thread>

#include "HostProgram.h"
#include "LargeReport.h"
#include "harness/RawClient.h"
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

// The event that turns to the second page, from a visitor who has the first.
std::string NextPageForm(Browser& browser) {
    return test::EncodeForm({{"SorvaneEventTarget", "viewer"},
                             {"SorvaneEventArgument", "tb=next"},
                             {"SorvaneViewState", *test::ViewStateOf(browser.post("/viewer.asp", ""))}});
}

// Both pages get the same post and answer as many bytes. The target, a third of the throughput, is a ratio of at
// most 3.
void ViewerPageOverItsBytesAlone(benchmark::State& state) {
    const test::ScratchFolder pages;
    pages.write(u"viewer.asp", ViewerPage(ReportOf(kSmall)));
    const RunningHost host(pages.path());
    Browser browser(host.origin());
    const std::string form = NextPageForm(browser);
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
    Browser here(inProcess.origin());
    Browser there(program.origin());
    const std::string formHere = NextPageForm(here);
    const std::string formThere = NextPageForm(there);
    RequireSecondPage(there.post("/viewer.asp", formThere));
    ReportRatio(
        state, [&] { here.post("/viewer.asp", formHere); }, [&] { there.post("/viewer.asp", formThere); });
}
BENCHMARK(ProgramOverAHostInProcess)->Iterations(2000)->Unit(benchmark::kMillisecond);

// A page whose script does little, through the host program, against a server of the HTTP library alone that answers
// its bytes, with nothing of ours. What the host spends on a request beside the controls, such as making the script
// engine ready and running the script, shows here as it does in no figure of the viewer. The target is at most 4.0; a
// change is measured against the program of the commit before, which ORVELLINE_BENCH_HOST names, run in turn.
void APageScriptOverAPlainServer(benchmark::State& state) {
    const test::ScratchFolder pages;
    pages.write(u"hello.asp", R"(<%@ Language=JScript %><%
        var name = Request.Form("name");
        Response.Write("<p>Hello, " + Server.HTMLEncode(String(name)) + "</p>");
        %>)");
    const HostProgram program(pages.path(), pages.path());
    Browser there(program.origin());
    const std::string form = "name=%3Cvisitor%3E";
    const std::string page = there.post("/hello.asp", form);
    if (page != "<p>Hello, &lt;visitor&gt;</p>") throw std::runtime_error("the page did not run");

    httplib::Server plain;
    plain.set_tcp_nodelay(true);
    plain.set_keep_alive_max_count(1 << 30);
    plain.Post("/hello.asp", [&](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(page, "text/html; charset=utf-8");
    });
    const int port = plain.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { plain.listen_after_bind(); });
    {
        Browser here("http://127.0.0.1:" + std::to_string(port));
        ReportRatio(
            state, [&] { here.post("/hello.asp", form); }, [&] { there.post("/hello.asp", form); });
    }
    plain.stop();
    serving.join();
}
BENCHMARK(APageScriptOverAPlainServer)->Iterations(5000)->Unit(benchmark::kMillisecond);

// Ten thousand records with Japanese texts, whose PDF draws on the fonts of three scripts.
void WriteJapaneseReport(const test::ScratchFolder& folder) {
    constexpr const char* kWords[] = {"東京支店",   "大阪営業所", "喫茶こもれび", "森田葵",
                                      "吉田みどり", "ほうじ茶",   "抹茶"};
    std::string csv = "Region,Office,Customer,Product,Amount\n";
    for (size_t row = 0; row < 10'000; ++row) {
        csv += std::string(kWords[row % 3]) + "," + kWords[row % 5] + " " + std::to_string(row % 40) + "," +
               kWords[(row + 3) % 7] + std::to_string(row) + "," + kWords[row % 7] + "," + std::to_string(row % 997) +
               ".50\n";
    }
    folder.write(u"japanese.csv", csv);
    folder.write(u"japanese.json", R"({"title": "地域別売上", "table": "Sales", "data": "japanese.csv",
        "fields": [{"name": "Region", "type": "text"}, {"name": "Office", "type": "text"},
                   {"name": "Customer", "type": "text"}, {"name": "Product", "type": "text"},
                   {"name": "Amount", "type": "currency"}],
        "groups": ["Region", "Office"], "totals": ["Amount"]})");
}

// Each round starts the host program on a page that exports the Japanese report as a PDF, exports once, and gives
// `measure` the host and its resident memory then.
template <class Measure>
void AfterOneExport(benchmark::State& state, Measure measure) {
    const test::ScratchFolder pages;
    const test::ScratchFolder reports;
    WriteJapaneseReport(reports);
    pages.write(u"export.asp", R"(<%@ Language=JScript %><%
        var options = Server.CreateObject("SorvaneReports.ExportOptions");
        options.FormatType = 5;
        var control = Server.CreateObject("SorvaneReports.SorvaneReportExportControl");
        control.ReportSource = "japanese";
        control.ExportOptions = options;
        control.IsOwnPage = true;
        control.ProcessHttpRequest(Request, Response, Session);
        %>)");
    for ([[maybe_unused]] auto _ : state) {
        const HostProgram host(pages.path(), reports.path());
        host.get("/export.asp");
        const double afterOne = host.residentBytes();
        measure(host, afterOne);
        state.counters["after_one_mb"] = afterOne / (1 << 20);
    }
}

// PDF exports, each on a connection of its own as new visitors come, one after another. The host keeps what a few
// requests need, not what each of its workers once needed: the targets are at most 1.6 for the memory after 30 against
// after one, and at most 1.1 for 90 against 30. Nor may it give memory back only to take it again: an export's page
// faults, after the first, stay near what the commit before takes, run in turn.
void MemoryAfterLargeExports(benchmark::State& state) {
    AfterOneExport(state, [&](const HostProgram& host, double afterOne) {
        const double faultsBefore = host.minorFaults();
        for (int i = 1; i < 30; ++i) host.get("/export.asp");
        const double afterThirty = host.residentBytes();
        for (int i = 30; i < 90; ++i) host.get("/export.asp");
        state.counters["faults_per_export"] = (host.minorFaults() - faultsBefore) / 89;
        state.counters["thirty_over_one"] = afterThirty / afterOne;
        state.counters["ninety_over_thirty"] = host.residentBytes() / afterThirty;
    });
}
BENCHMARK(MemoryAfterLargeExports)->Iterations(1)->Unit(benchmark::kSecond);

// Many visitors export at once, and then a few one after another. What the burst left in the workers' arenas goes
// back: the target is at most 1.6 for the memory after those that follow against after one export alone. The burst
// itself, which gives back while others are at work, must take no longer than with the build before.
void MemoryAfterABurstOfExports(benchmark::State& state) {
    constexpr int kAtOnce = 32;
    AfterOneExport(state, [&](const HostProgram& host, double afterOne) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> clients;
        for (int i = 0; i < kAtOnce; ++i) {
            clients.emplace_back([&] { host.get("/export.asp"); });
        }
        for (std::thread& client : clients) client.join();
        state.counters["burst_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["burst_over_one"] = host.residentBytes() / afterOne;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        for (int i = 0; i < 10; ++i) host.get("/export.asp");
        state.counters["after_over_one"] = host.residentBytes() / afterOne;
    });
}
BENCHMARK(MemoryAfterABurstOfExports)->Iterations(1)->Unit(benchmark::kSecond);

// A page on a connection of its own, beside 80 clients that have sent part of a request and wait, against the same
// page alone. The slow clients hold no worker: the target is a ratio near 1.
void APageBesideSlowClients(benchmark::State& state) {
    const test::ScratchFolder pages;
    const test::ScratchFolder reports;
    pages.write(u"index.html", "home");
    // A client that waits longer than the library's, for a host that keeps its workers for the slow clients.
    const auto timeOfPages = [](int port) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i) {
            const test::RawClient client(port);
            client.send("GET /index.html HTTP/1.1\r\nConnection: close\r\n\r\n");
            if (!client.answers().starts_with("HTTP/1.1 200")) throw std::runtime_error("/index.html failed");
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for ([[maybe_unused]] auto _ : state) {
        const HostProgram host(pages.path(), reports.path());
        const int port = std::stoi(host.origin().substr(host.origin().rfind(':') + 1));
        const double alone = timeOfPages(port);
        std::vector<std::unique_ptr<test::RawClient>> slow;
        for (int i = 0; i < 80; ++i) {
            slow.push_back(std::make_unique<test::RawClient>(port));
            slow.back()->send("GET /index.html HTTP/1.1\r\nHost: x\r\n");
        }
        const double beside = timeOfPages(port);
        state.counters["beside_over_alone"] = beside / alone;
        state.counters["alone_ms"] = alone / 20 * 1000;
    }
}
BENCHMARK(APageBesideSlowClients)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvelline::host
