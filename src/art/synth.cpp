#include "art/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art::synth {
namespace {
constexpr int kTable = 4096;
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

void add(std::vector<float>& out, const Voice& v, bool wrap) {
    if (out.empty()) return;
    const int n = int(v.length * kRate);
    const int start = int(v.start * kRate);
    const float dt = 1.f / kRate;
    const float releaseStart = std::max(0.f, v.length - v.release);
    const float fall = std::exp(-dt / std::max(v.decay, 1e-3f));
    float level = 1;
    std::vector<float> phase(v.partials.size(), 0.f);
    for (int i = 0; i < n; ++i) {
        int at = start + i;
        if (at >= int(out.size())) {
            if (!wrap) break;
            at %= int(out.size());
        }
        float t = i * dt;
        float env = level;
        if (t < v.attack) env *= t / v.attack;
        if (t > releaseStart) env *= std::max(0.f, (v.length - t) / std::max(v.release, 1e-4f));
        level *= fall;
        float hz = v.glide != 0 ? v.hz * std::exp2(v.glide * t / v.length) : v.hz;
        float s = 0;
        for (size_t p = 0; p < v.partials.size(); ++p) {
            phase[p] += hz * float(p + 1) * dt;
            s += v.partials[p] * sine(phase[p]);
        }
        out[size_t(at)] += s * env * v.gain;
    }
}

void fadeEdges(std::vector<float>& out, float seconds) {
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
    if (m <= 0) return;
    for (float& s : out) s *= peak / m;
}

float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.f - 1.f;
}

}  // namespace art::synth
