/*
 * Turns notes into samples by table lookup. add() has waveTable() sum a voice's harmonics into one
 * cycle, steps through it with a VoiceRun and adds the samples to what the buffer already holds.
 * fadeEdges() and normalize() rework a whole buffer in place. The sine table is built on first use
 * and then shared.
 */
#include "art/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art::synth {
namespace {
constexpr int kTable = 4096;
// The extra last entry gives sine() a right-hand neighbour to interpolate towards from slot kTable
// - 1.
const std::array<float, kTable + 1>& table() {
    static const auto t = [] {
        std::array<float, kTable + 1> a{};
        for (int i = 0; i <= kTable; ++i) a[size_t(i)] = float(std::sin(2 * 3.14159265358979 * i / kTable));
        return a;
    }();
    return t;
}
}  // namespace

float noteHz(int midi) { return 440.f * std::exp2((midi - 69) / 12.f); }

float sine(float phase) {
    phase -= std::floor(phase);
    float pos = phase * kTable;
    int i = int(pos);
    float f = pos - float(i);
    const auto& t = table();
    return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * f;
}

std::vector<float> waveTable(const std::vector<float>& partials) {
    constexpr int kWave = VoiceRun::kWaveSize;
    std::vector<float> w(kWave + 1);
    for (int i = 0; i <= kWave; ++i) {
        float s = 0;
        for (size_t p = 0; p < partials.size(); ++p) s += partials[p] * sine(float(p + 1) * i / kWave);
        w[size_t(i)] = s;
    }
    return w;
}

VoiceRun::VoiceRun(const Voice& v, int rate, const std::vector<float>& wave) : wave_(&wave) {
    const float dt = 1.f / rate;
    n_ = v.length > 0 ? int(v.length * rate) : 0;
    // Attack and release last at least one sample each, since next() divides by both spans; a
    // release longer than the note starts at sample 0.
    attackEnd_ = std::max(1, int(v.attack * rate));
    releaseStart_ = std::max(0, n_ - std::max(1, int(v.release * rate)));
    // The level falls to 1/e of its start after `decay` seconds.
    fall_ = std::exp(-dt / std::max(v.decay, 1e-3f));
    // Glide: the frequency is multiplied by a constant step each sample.
    glideStep_ = v.glide != 0 ? std::exp2(v.glide / float(n_)) : 1.f;
    step_ = v.hz * kWaveSize * dt;  // table positions per sample
    level_ = v.gain;
}

void add(std::vector<float>& out, const Voice& v, bool wrap, int rate) {
    if (out.empty() || v.length <= 0) return;
    const std::vector<float> wave = waveTable(v.partials);
    VoiceRun run(v, rate, wave);
    const int size = int(out.size());
    const int start = int(v.start * rate);
    for (int i = 0; i < run.length(); ++i) {
        int at = start + i;
        if (at >= size) {
            if (!wrap) break;
            // In a loop of 100 samples, position 250 lands on 50.
            at %= size;
        }
        out[size_t(at)] += run.next();
    }
}

void fadeEdges(std::vector<float>& out, float seconds) {
    // At most half the buffer, so the two ramps never overlap.
    const size_t n = std::min(out.size() / 2, size_t(seconds * kRate));
    for (size_t i = 0; i < n; ++i) {
        float g = float(i) / float(n);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
}

void normalize(std::vector<float>& out, float peak) {
    float m = 0;
    for (float s : out) m = std::max(m, std::fabs(s));
    // A silent buffer has no peak to divide by.
    if (m <= 0) return;
    for (float& s : out) s *= peak / m;
}

// Xorshift steps never turn a non-zero state into zero, where the sequence would stick.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.f - 1.f;
}

}  // namespace art::synth
