// The run's music as a streamed clip: the score composed for the seed, its
// level found once off the main thread, and readers that synthesize the
// loop block by block as the device asks (art/music_stream.h). No whole
// loop is ever held: a run's music costs a few dozen kilobytes.
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "art/music.h"
#include "art/music_stream.h"

namespace art::music {

namespace {

// Of the loop heard for its level per read when no worker can do it: about
// a millisecond's work, so a device's block never waits long for it.
constexpr size_t kLevelSlice = size_t(4 * kRate);

// One seed's track: its score, and its level once the whole loop is heard.
class Track {
public:
    explicit Track(uint32_t seed)
        : seed_(seed), score_(std::make_shared<const Score>(compose(seed))),
          level_(std::make_unique<LoopLevel>(score_)) {}

    uint32_t seed() const { return seed_; }
    const std::shared_ptr<const Score>& score() const { return score_; }
    bool levelled() const { return levelled_.load(std::memory_order_acquire); }
    float gain() const { return gain_; }

    // The worker's part: the whole loop, unless told to stop.
    void hearAll() {
        std::lock_guard lock(levelMutex_);
        while (level_ && !stop_ && !level_->advance(kLevelSlice)) {
        }
        publish();
    }
    // Without a worker: one slice, unless another reader is at it.
    void hearSlice() {
        std::unique_lock lock(levelMutex_, std::try_to_lock);
        if (!lock.owns_lock() || !level_) return;
        level_->advance(kLevelSlice);
        publish();
    }
    void stop() { stop_ = true; }
    std::atomic<bool> threadless{false};

private:
    void publish() {
        if (!level_ || !level_->done()) return;
        gain_ = level_->gain();
        level_.reset();
        levelled_.store(true, std::memory_order_release);
    }

    const uint32_t seed_;
    const std::shared_ptr<const Score> score_;
    std::mutex levelMutex_;
    std::unique_ptr<LoopLevel> level_;  // until the level is known
    std::atomic<bool> stop_{false}, levelled_{false};
    float gain_ = 1;
};

// What the device reads: silence until the level is known, then the loop
// from its start, round and round.
class TrackReader : public engine::SampleStream {
public:
    explicit TrackReader(std::shared_ptr<Track> track) : track_(std::move(track)) {}

    size_t read(float* out, size_t count) override {
        if (!stream_ && track_->levelled()) stream_ = std::make_unique<LoopStream>(track_->score(), track_->gain());
        if (stream_) {
            stream_->read(out, count);
            return count;
        }
        if (track_->threadless) track_->hearSlice();
        std::fill(out, out + count, 0.f);
        return count;
    }

private:
    std::shared_ptr<Track> track_;
    std::unique_ptr<LoopStream> stream_;
};

// The run's track, and the worker that finds its level. The worker is told
// to stop and joined when another seed is asked for and when the program
// ends, so a run that ends early does not wait for it.
class TrackCache {
public:
    ~TrackCache() {
        std::lock_guard lock(mutex_);
        endWorker();
    }

    std::shared_ptr<Track> prepare(uint32_t seed) {
        std::lock_guard lock(mutex_);
        return trackFor(seed);
    }

    engine::AudioClipRef clip(uint32_t seed) {
        std::lock_guard lock(mutex_);
        std::shared_ptr<Track> track = trackFor(seed);
        if (!clip_ || clipSeed_ != seed) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = "Music";
            clip->sampleRate = kRate;
            clip->streamSamples = size_t(kLoopSeconds * kRate);
            clip->openStream = [track] { return std::make_unique<TrackReader>(track); };
            clip_ = std::move(clip);
            clipSeed_ = seed;
        }
        return clip_;
    }

    bool ready(uint32_t seed) {
        std::lock_guard lock(mutex_);
        return track_ && track_->seed() == seed && track_->levelled();
    }

private:
    std::shared_ptr<Track> trackFor(uint32_t seed) {
        if (track_ && track_->seed() == seed) return track_;
        endWorker();
        track_ = std::make_shared<Track>(seed);
        try {
            worker_ = std::thread([track = track_] { track->hearAll(); });
        } catch (const std::system_error&) {
            // No thread to be had (the browser build runs without threads):
            // the track's readers hear the loop a slice at a time.
            track_->threadless = true;
        }
        return track_;
    }

    void endWorker() {
        if (!worker_.joinable()) return;
        if (track_) track_->stop();
        worker_.join();
    }

    std::mutex mutex_;
    std::thread worker_;
    std::shared_ptr<Track> track_;
    engine::AudioClipRef clip_;
    uint32_t clipSeed_ = 0;
};

TrackCache& cache() {
    static TrackCache tracks;
    return tracks;
}

}  // namespace

void prepareTrack(uint32_t seed) { cache().prepare(seed); }

engine::AudioClipRef track(uint32_t seed) { return cache().clip(seed); }

bool trackReady(uint32_t seed) { return cache().ready(seed); }

}  // namespace art::music
