// The music's sound: each distinct note (instrument, pitch, length) is
// synthesized once and then mixed in wherever the score plays it, so a
// three-and-a-half-minute loop costs a few dozen short syntheses and a mix.
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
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

std::vector<float> render(const Score& score, const std::atomic<bool>* stop) {
    std::vector<float> out(size_t(kLoopSeconds * kRate), 0.f);
    if (out.empty()) return out;
    using Key = std::tuple<int, int, int>;  // instrument, pitch, length in samples
    std::map<Key, std::vector<float>> sounds;
    const size_t size = out.size();
    for (const Note& n : score.notes) {
        if (stop && *stop) return {};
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

namespace {

// The run's track, and the worker that renders it off the path to the first
// frame. The worker is stopped and joined when the program ends, so a run
// that ends before the music is needed does not wait for it.
class TrackCache {
public:
    ~TrackCache() {
        stop_ = true;
        if (worker_.joinable()) worker_.join();
    }

    void prepare(uint32_t seed) {
        std::unique_lock lock(mutex_);
        if ((clip_ && seed_ == seed) || (worker_.joinable() && workerSeed_ == seed)) return;
        if (worker_.joinable()) {
            // A worker for another seed: it takes the lock when done.
            std::thread previous = std::move(worker_);
            lock.unlock();
            previous.join();
            lock.lock();
        }
        workerSeed_ = seed;
        try {
            worker_ = std::thread([this, seed] {
                auto clip = makeClip(seed, &stop_);
                std::lock_guard done(mutex_);
                if (!clip) return;
                clip_ = std::move(clip);
                seed_ = seed;
            });
        } catch (const std::system_error&) {
            // No thread to be had (the browser build runs without threads):
            // the track is rendered when it is first taken.
        }
    }

    engine::AudioClipRef get(uint32_t seed) {
        std::unique_lock lock(mutex_);
        if (worker_.joinable() && workerSeed_ == seed && !(clip_ && seed_ == seed)) {
            std::thread worker = std::move(worker_);
            lock.unlock();
            worker.join();
            lock.lock();
        }
        if (!(clip_ && seed_ == seed)) {
            clip_ = makeClip(seed, nullptr);
            seed_ = seed;
        }
        return clip_;
    }

private:
    static engine::AudioClipRef makeClip(uint32_t seed, const std::atomic<bool>* stop) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "Music";
        clip->sampleRate = kRate;
        clip->samples = render(compose(seed), stop);
        if (stop && *stop) return nullptr;
        return clip;
    }

    std::mutex mutex_;
    std::thread worker_;
    uint32_t workerSeed_ = 0;
    std::atomic<bool> stop_{false};
    uint32_t seed_ = 0;
    engine::AudioClipRef clip_;
};

TrackCache& cache() {
    static TrackCache tracks;
    return tracks;
}

}  // namespace

void prepareTrack(uint32_t seed) { cache().prepare(seed); }

engine::AudioClipRef track(uint32_t seed) { return cache().get(seed); }

}  // namespace art::music
