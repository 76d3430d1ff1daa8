// 100,000 requests, spread over every control: memory must stay flat, and no object may be left.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "harness/ControlPages.h"
#include "harness/Servers.h"
#include "platform/ModuleLock.h"

namespace orvelline::test {
namespace {

// Gives the number of requests made, which is at least the number wanted.
int64_t MakeRequests(benchmark::State& state, int64_t wanted) {
    int64_t made = 0;
    // The bound is tested only between full passes, so each control gets its whole tour and the
    // count may overshoot.
    while (made < wanted) {
        for (const ControlPage& page : ControlPages()) {
            Visit visit = page.open(u"hostile");
            const auto count = [&](bool succeeded) {
                // SkipWithError marks the run as failed but does not leave this loop: the request
                // still counts and the tour goes on.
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
    // Blocks that malloc maps on their own are counted in hblkhd, not in uordblks, so large
    // buffers would be missed without the sum.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void Endurance(benchmark::State& state) {
    const ScopedSetting reports(u"ReportDirectory", ProjectPath(u"tests/reports"));
    // Taken ahead of the warm-up, so an object that the warm-up leaves behind shows in
    // objects_left too.
    const int32_t objects = ModuleLock::Count();
    MakeRequests(state, 1'000);
    // Read after the warm-up, so what the first requests allocate once and keep is not reported as
    // growth.
    const double warm = HeapInUse();
    int64_t requests = 0;
    for ([[maybe_unused]] auto _ : state) requests += MakeRequests(state, 100'000);
    state.counters["heap_growth_bytes"] = HeapInUse() - warm;
    state.counters["objects_left"] = ModuleLock::Count() - objects;
    state.counters["requests"] = static_cast<double>(requests);
}
BENCHMARK(Endurance)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvelline::test
