#pragma once
#include <cstdint>
#include <vector>

// Turns a mono float clip into the mixer's interleaved signed 16-bit frames
// at the device's rate, in one pass and without a scratch buffer: long clips
// (the music loop runs for minutes) would otherwise need several times their
// size while the general converter works.
namespace engine::sdl {

// `loop`: the clip is played round and round, so its last sample leads into
// its first (what the resampler blends between them).
std::vector<int16_t> monoFloatToS16(const std::vector<float>& samples, int fromRate, int toRate, int channels,
                                    bool loop);

}  // namespace engine::sdl
