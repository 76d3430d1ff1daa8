// What a whole request to a viewer costs, with no web server.
#include <ctime>

#include "PageTurn.h"
#include "contracts/PartsViewer.h"
#include "contracts/ReportPartsDefinition.h"
#include "contracts/ReportViewer.h"

namespace orvelline {
namespace {

// The aim is less than 0.3 ms.
void NextPage(benchmark::State& state) {
    PageTurn turn(coclass::SorvaneReportViewer, ReportOf(kSmall));
    while (state.KeepRunning()) turn();
    RequireSecondPage(turn.visit().body());
    state.counters["page_bytes"] = static_cast<double>(turn.visit().body().size());
    state.counters["view_state_bytes"] = static_cast<double>(turn.visit().viewState().size());
}
BENCHMARK(NextPage)->Unit(benchmark::kMillisecond);

// The next page against putting a page of 20,000 characters together, piece by piece, and hashing it with the
// standard library alone: work that no build of ours changes, so that a busy machine slows both alike and two builds
// compare in the same units. Every piece of the viewer's page passes the markup rule, so a rule that costs a request
// what it does not use shows here first.
void NextPageOverPuttingAPageTogether(benchmark::State& state) {
    PageTurn turn(coclass::SorvaneReportViewer, ReportOf(kSmall));
    constexpr StringView kRow = u"<tr><td class=\"srcell\">SO-0000010</td><td>Land 10</td></tr>\r\n";
    const auto putTogether = [&] {
        String page;
        while (page.size() < 20'000) page.append(kRow);
        benchmark::DoNotOptimize(std::hash<String>()(page));
    };
    ReportRatio(state, putTogether, std::ref(turn));
    RequireSecondPage(turn.visit().body());
}
BENCHMARK(NextPageOverPuttingAPageTogether)->Unit(benchmark::kMillisecond);

// The target is a ratio of at most 1.5.
template <class I>
void NextPageOfAMillionRowsOverAThousand(benchmark::State& state, const Coclass<I>& viewer) {
    PageTurn small(viewer, ReportOf(kSmall));
    PageTurn large(viewer, ReportOf(kLarge));
    ReportRatio(state, std::ref(small), std::ref(large));
    RequireSecondPage(small.visit().body());
    state.counters["view_state_bytes"] = static_cast<double>(large.visit().viewState().size());
}
BENCHMARK_CAPTURE(NextPageOfAMillionRowsOverAThousand, page_viewer, coclass::SorvaneReportViewer)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NextPageOfAMillionRowsOverAThousand, grid, coclass::SorvaneReportGridViewer)
    ->Unit(benchmark::kMillisecond);

// A request of the grid viewer for a report four times as wide as another, against four for that one: near 1 while a
// column costs what it does in a narrower report. Looking each column up among all of the report's gave 3.9.
void GridOfTwentyThousandFieldsOverFourOfFiveThousand(benchmark::State& state) {
    PageTurn narrow(coclass::SorvaneReportGridViewer, WideReportOf(5000));
    PageTurn wide(coclass::SorvaneReportGridViewer, WideReportOf(20000));
    const auto fourNarrow = [&] {
        for (int i = 0; i < 4; ++i) narrow();
    };
    ReportRatio(state, fourNarrow, std::ref(wide));
}
BENCHMARK(GridOfTwentyThousandFieldsOverFourOfFiveThousand)->Unit(benchmark::kMillisecond);

// The parts viewer, asked for every field of a wide report.
class PartsOfEveryField {
public:
    explicit PartsOfEveryField(size_t fields)
        : visit_(coclass::SorvaneReportPartsViewer,
                 [this, fields](ISorvaneReportPartsViewer& viewer) {
                     test::SetReport(viewer, WideReportOf(fields).name);
                     Call(viewer, &ISorvaneReportPartsViewer::put_ReportParts, definition(fields));
                     Call(viewer, &ISorvaneReportPartsViewer::put_IsOwnPage, true);
                 }),
          firstPage_(visit_.viewState()) {}

    void operator()() {
        visit_.viewState() = firstPage_;
        if (Failed(visit_.post("pnav=next").result())) throw std::runtime_error(visit_.error());
    }

private:
    const ComPtr<ISorvaneReportPartsDefinition>& definition(size_t fields) {
        if (definition_) return definition_;
        const auto nodes = Create(coclass::SorvaneReportPartNodes);
        for (size_t field = 0; field < fields; ++field) {
            const auto node = Create(coclass::SorvaneReportPartNode);
            Call(node, &ISorvaneReportPartNode::put_Name, u"N" + ToString(static_cast<int64_t>(field)));
            Call(nodes, &ISorvaneReportPartNodes::Add, node);
        }
        definition_ = Create(coclass::SorvaneReportPartsDefinition);
        Call(definition_, &ISorvaneReportPartsDefinition::put_ReportPartNodes, nodes);
        return definition_;
    }

    ComPtr<ISorvaneReportPartsDefinition> definition_;
    test::Visit visit_;
    std::string firstPage_;
};

// Each part was looked for among every object of a row: 4,000 parts took 3.8 times four requests for 1,000.
void PartsOfFourThousandFieldsOverFourOfAThousand(benchmark::State& state) {
    PartsOfEveryField narrow(1000);
    PartsOfEveryField wide(4000);
    const auto fourNarrow = [&] {
        for (int i = 0; i < 4; ++i) narrow();
    };
    ReportRatio(state, fourNarrow, std::ref(wide));
}
BENCHMARK(PartsOfFourThousandFieldsOverFourOfAThousand)->Unit(benchmark::kMillisecond);

struct Cost {
    double seconds = 0;
    double processorSeconds = 0;
};

void AddCostOfThreads(Cost& cost, size_t threads, const LargeReport& report) {
    constexpr int kTurns = 500;
    const auto browse = [&] {
        PageTurn turn(coclass::SorvaneReportViewer, report);
        for (int i = 0; i < kTurns; ++i) turn();
    };
    const auto requests = static_cast<double>(threads * kTurns);
    const std::clock_t start = std::clock();
    cost.seconds += SecondsOf([&] { RunAtOnce(threads, browse); }) / requests;
    cost.processorSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / requests;
}

// The target is a speedup of at least 5, which takes eight idle cores. On a busy machine look at "cpu_ratio", the
// processor time of a request among eight threads over that of one alone: it is near 1 when they do not contend.
void EightThreadsOverOne(benchmark::State& state) {
    const LargeReport& report = ReportOf(kSmall);
    Cost one;
    Cost eight;
    while (state.KeepRunning()) {
        AddCostOfThreads(one, 1, report);
        AddCostOfThreads(eight, 8, report);
    }
    state.counters["speedup"] = one.seconds / eight.seconds;
    state.counters["cpu_ratio"] = eight.processorSeconds / one.processorSeconds;
    state.counters["requests_per_s"] = static_cast<double>(state.iterations()) / eight.seconds;
}
BENCHMARK(EightThreadsOverOne)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvelline
