// Cost of composing and rendering a run's music loop (done once per run,
// when the music object is created).
#include <benchmark/benchmark.h>

#include "art/music.h"
#include "engine/backend/sdl/pcm_convert.h"

namespace {

void BM_MusicComposeAndRender(benchmark::State& state) {
    uint32_t seed = 1;
    size_t samples = 0;
    for (auto _ : state) {
        std::vector<float> loop = art::music::render(art::music::compose(seed++));
        samples = loop.size();
        benchmark::DoNotOptimize(loop.data());
    }
    state.counters["seconds"] = double(samples) / art::music::kRate;
}
BENCHMARK(BM_MusicComposeAndRender)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Turning the loop into the mixer's 44.1 kHz stereo 16-bit frames, which the
// window does once, when the music first plays.
void BM_MusicToDeviceFrames(benchmark::State& state) {
    const std::vector<float> loop = art::music::render(art::music::compose(1));
    for (auto _ : state) {
        std::vector<int16_t> pcm = engine::sdl::monoFloatToS16(loop, art::music::kRate, 44100, 2, true);
        benchmark::DoNotOptimize(pcm.data());
    }
}
BENCHMARK(BM_MusicToDeviceFrames)->Unit(benchmark::kMillisecond);

}  // namespace
