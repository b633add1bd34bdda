#include <benchmark/benchmark.h>

#include <cstring>

#include "engine/log.h"

int climbBoardSets();

// BENCHMARK_MAIN, with the runtime log kept off the report.
int main(int argc, char** argv) {
    engine::Log::setEchoToStderr(false);
    if (argc == 2 && std::strcmp(argv[1], "--climb-boards") == 0) return climbBoardSets();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
