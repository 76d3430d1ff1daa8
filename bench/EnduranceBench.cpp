// 100,000 requests, spread over every control: memory must stay flat, and no object may be left. The same holds for
// the host after large exports.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "HostProgram.h"
#include "harness/ControlPages.h"
#include "harness/Servers.h"
#include "platform/ModuleLock.h"

namespace orvelline::test {
namespace {

// Gives the number of requests made, which is at least the number wanted.
int64_t MakeRequests(benchmark::State& state, int64_t wanted) {
    int64_t made = 0;
    while (made < wanted) {
        for (const ControlPage& page : ControlPages()) {
            Visit visit = page.open(u"hostile");
            const auto count = [&](bool succeeded) {
                if (!succeeded) state.SkipWithError(page.name.c_str());
                ++made;
            };
            const auto read = [&] {
                count(!Failed(visit.result()));
                for (const std::string& image : ImageQueries(visit.body())) count(!FetchImage(image).empty());
            };
            read();
            for (const std::string& event : page.tour) {
                visit.fire(event);
                read();
            }
        }
    }
    return made;
}

double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void Endurance(benchmark::State& state) {
    const ScopedSetting reports(u"ReportDirectory", ProjectPath(u"tests/reports"));
    const int32_t objects = ModuleLock::Count();
    MakeRequests(state, 1'000);
    const double warm = HeapInUse();
    int64_t requests = 0;
    for ([[maybe_unused]] auto _ : state) requests += MakeRequests(state, 100'000);
    state.counters["heap_growth_bytes"] = HeapInUse() - warm;
    state.counters["objects_left"] = ModuleLock::Count() - objects;
    state.counters["requests"] = static_cast<double>(requests);
}
BENCHMARK(Endurance)->Iterations(1)->Unit(benchmark::kSecond);

// Ten thousand records with Japanese texts, whose PDF draws on the fonts of three scripts.
void WriteJapaneseReport(const ScratchFolder& folder) {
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

// The target is a ratio of at most 3: the host keeps what a few requests need, not what each of its workers once
// needed.
void HostAfterThirtyLargeExportsOverOne(benchmark::State& state) {
    const ScratchFolder pages;
    const ScratchFolder reports;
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
        for (int i = 1; i < 30; ++i) host.get("/export.asp");
        state.counters["ratio"] = host.residentBytes() / afterOne;
        state.counters["after_one_mb"] = afterOne / (1 << 20);
    }
}
BENCHMARK(HostAfterThirtyLargeExportsOverOne)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvelline::test
