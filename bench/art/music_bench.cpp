// Cost of the run's music: hearing the loop through once for its level
// (done once per run, on a worker), and streaming it at the device's format
// as it plays (on the audio thread, a block at a time).
#include <benchmark/benchmark.h>

#include <memory>

#include "art/music.h"
#include "art/music_stream.h"
#include "engine/backend/sdl/stream_resampler.h"

namespace {

using namespace art::music;

void BM_MusicComposeAndLevel(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        auto score = std::make_shared<const Score>(compose(seed++));
        LoopLevel level(score);
        level.advance(size_t(kLoopSeconds * kRate));
        benchmark::DoNotOptimize(level.gain());
    }
}
BENCHMARK(BM_MusicComposeAndLevel)->Unit(benchmark::kMillisecond);

class LoopReader : public engine::SampleStream {
public:
    explicit LoopReader(std::shared_ptr<const Score> score) : stream_(std::move(score), 1.f) {}
    size_t read(float* out, size_t count) override {
        stream_.read(out, count);
        return count;
    }

private:
    LoopStream stream_;
};

// One device block (1,024 frames of 44.1 kHz stereo 16-bit) of music, as the
// mixer's hook asks for it; `seconds_of_cpu_per_hour` is what an hour of
// music costs the audio thread.
void BM_MusicDeviceBlock(benchmark::State& state) {
    auto score = std::make_shared<const Score>(compose(1));
    const size_t loop = size_t(kLoopSeconds * kRate);
    engine::sdl::StreamResampler frames(std::make_unique<LoopReader>(score), kRate, 44100, loop, true);
    std::vector<int16_t> block(1024 * 2);
    for (auto _ : state) {
        frames.readS16(block.data(), 1024, 2);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1024);
}
BENCHMARK(BM_MusicDeviceBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
