#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "engine/log.h"

int climbBoardSets();
int climbBoardsAgainstTheSearch(double seconds);
int runIdleBoardWindow();
int runHeadlessHeap();
void registerWholeCatalogueGeneration();

namespace {

// True when a --benchmark_filter argument names `name` (or part of it).
bool filterNames(int argc, char** argv, const char* name) {
    constexpr const char* kFilter = "--benchmark_filter=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFilter, std::strlen(kFilter)) == 0 && std::strstr(argv[i], name)) return true;
    return false;
}

}  // namespace

// BENCHMARK_MAIN, with the runtime log kept off the report.
int main(int argc, char** argv) {
    engine::Log::setEchoToStderr(false);
    if (argc == 2 && std::strcmp(argv[1], "--climb-boards") == 0) return climbBoardSets();
    if (argc >= 3 && std::strcmp(argv[1], "--climb-boards") == 0 && std::strcmp(argv[2], "search") == 0)
        return climbBoardsAgainstTheSearch(argc >= 4 ? std::atof(argv[3]) : 600);
    // Children of the process benchmarks (bench/engine/window_process_bench.cpp).
    if (argc == 2 && std::strcmp(argv[1], "--idle-board-window") == 0) return runIdleBoardWindow();
    if (argc == 2 && std::strcmp(argv[1], "--headless-heap") == 0) return runHeadlessHeap();
    // The whole generation takes minutes: it runs only when the filter names it.
    if (filterNames(argc, argv, "WholeCatalogueOnTwo")) registerWholeCatalogueGeneration();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
