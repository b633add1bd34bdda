// The music's sound: each distinct note (instrument, pitch, length) is
// synthesized once and then mixed in wherever the score plays it, so a
// three-and-a-half-minute loop costs a few dozen short syntheses and a mix.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "art/music.h"
#include "art/synth.h"

namespace art::music {

namespace {

synth::Voice voiceFor(const Note& n) {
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

// Level of the finished loop: its loudness (RMS) is set, with a cap on the
// peaks, so every run's music sits at the same low, even level.
constexpr float kTargetRms = 0.05f;
constexpr float kPeakCap = 0.35f;

}  // namespace

std::vector<float> render(const Score& score) {
    std::vector<float> out(size_t(kLoopSeconds * kRate), 0.f);
    if (out.empty()) return out;
    using Key = std::tuple<int, int, int>;  // instrument, pitch, length in samples
    std::map<Key, std::vector<float>> sounds;
    const size_t size = out.size();
    for (const Note& n : score.notes) {
        const int length = int(n.length * kRate);
        const Key key{int(n.instrument), n.pitch, length};
        auto it = sounds.find(key);
        if (it == sounds.end()) {
            std::vector<float> one(size_t(length), 0.f);
            synth::add(one, voiceFor(n), false, kRate);
            it = sounds.emplace(key, std::move(one)).first;
        }
        // Notes that ring past the loop's end go on at its start.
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
    const float gain = std::min(kTargetRms / rms, kPeakCap / peak);
    for (float& v : out) v *= gain;
    return out;
}

engine::AudioClipRef track(uint32_t seed) {
    static uint32_t lastSeed = 0;
    static engine::AudioClipRef last;
    if (last && lastSeed == seed) return last;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "Music";
    clip->sampleRate = kRate;
    clip->samples = render(compose(seed));
    last = clip;
    lastSeed = seed;
    return last;
}

}  // namespace art::music
