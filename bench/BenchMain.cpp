/*
 * Exits with code 1 on an unrecognized argument, before any server starts; otherwise runs the
 * registered benchmarks.
 */
#include <benchmark/benchmark.h>

#include "harness/Servers.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    orvelline::test::StartServers();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
