#pragma once
// The music loop mixed whole, at once, as the game made it before it was
// streamed: the yardstick the streamed loop must equal sample for sample.
// Kept apart from the game's code (its voice loop included), so that a
// change there cannot move the yardstick with it.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "art/music.h"
#include "art/synth.h"

namespace music_reference {

using namespace art::music;
namespace synth = art::synth;

inline void addVoice(std::vector<float>& out, const synth::Voice& v, int rate) {
    const int kWave = 2048;
    const std::vector<float> wave = synth::waveTable(v.partials);
    const int n = int(v.length * rate);
    const int size = int(out.size());
    const float dt = 1.f / rate;
    const int attackEnd = std::max(1, int(v.attack * rate));
    const int releaseStart = std::max(0, n - std::max(1, int(v.release * rate)));
    const float fall = std::exp(-dt / std::max(v.decay, 1e-3f));
    float step = v.hz * kWave * dt;
    float pos = 0, level = v.gain;
    for (int i = 0; i < n && i < size; ++i) {
        float env = level;
        if (i < attackEnd) env *= float(i) / float(attackEnd);
        if (i > releaseStart) env *= float(n - i) / float(n - releaseStart);
        int k = int(pos);
        float f = pos - float(k);
        out[size_t(i)] += (wave[size_t(k)] + (wave[size_t(k) + 1] - wave[size_t(k)]) * f) * env;
        pos += step;
        if (pos >= kWave) pos -= kWave;
        level *= fall;
    }
}

inline synth::Voice voiceFor(const Note& n) {
    synth::Voice v{.hz = synth::noteHz(n.pitch), .start = 0, .length = n.length, .gain = 1};
    switch (n.instrument) {
        case Instrument::Pad:
            v.attack = 0.6f, v.decay = 12.f, v.release = 0.8f, v.partials = {1, 0.25f, 0.08f};
            break;
        case Instrument::Bass:
            v.attack = 0.01f, v.decay = 0.5f, v.release = 0.15f, v.partials = {1, 0.5f, 0.1f};
            break;
        case Instrument::Pluck:
            v.attack = 0.004f, v.decay = n.length > 2 ? 0.6f : 0.35f, v.release = 0.2f,
            v.partials = {1, 0.45f, 0.2f, 0.1f};
            break;
        case Instrument::Bell:
            v.attack = 0.003f, v.decay = 0.45f, v.release = 0.3f, v.partials = {1, 0, 0.28f, 0, 0.08f};
            break;
    }
    return v;
}

// Each distinct note synthesized once, mixed in wherever the score plays
// it, notes ringing past the end going on at the start, then levelled.
inline std::vector<float> render(const Score& score) {
    std::vector<float> out(size_t(kLoopSeconds * kRate), 0.f);
    using Key = std::tuple<int, int, int>;
    std::map<Key, std::vector<float>> sounds;
    const size_t size = out.size();
    for (const Note& n : score.notes) {
        const int length = int(n.length * kRate);
        const Key key{int(n.instrument), n.pitch, length};
        auto it = sounds.find(key);
        if (it == sounds.end()) {
            std::vector<float> one(size_t(length), 0.f);
            addVoice(one, voiceFor(n), kRate);
            it = sounds.emplace(key, std::move(one)).first;
        }
        const std::vector<float>& s = it->second;
        size_t at = size_t(std::lround(n.start * kRate)) % size;
        const size_t first = std::min(s.size(), size - at);
        for (size_t i = 0; i < first; ++i) out[at + i] += s[i] * n.gain;
        for (size_t i = first; i < s.size(); ++i) out[i - first] += s[i] * n.gain;
    }
    double sum = 0;
    float peak = 0;
    for (float v : out) {
        sum += double(v) * v;
        peak = std::max(peak, std::fabs(v));
    }
    const float rms = float(std::sqrt(sum / double(size)));
    if (rms <= 0) return out;
    const float gain = std::min(0.05f / rms, 0.35f / peak);
    for (float& v : out) v *= gain;
    return out;
}

}  // namespace music_reference
