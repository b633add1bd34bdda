#pragma once
// The music's sound made as it plays: the loop of a score is synthesized a
// block at a time, note by note, so no more of it exists at once than the
// block asked for. Which score, and when it plays, is art/music_track.cpp's.
#include <cstddef>
#include <memory>
#include <vector>

#include "art/music_score.h"
#include "art/synth.h"

namespace art::music {

// The loop's samples from its start, round and round: its end runs on into
// its start (the notes ringing past the end sound over the next start).
// Every sample equals the whole loop mixed at once, whatever the blocks:
// notes are added in score order and each voice runs the same steps.
class LoopStream {
public:
    // `gain` scales every sample (LoopLevel's, for the finished loop).
    LoopStream(std::shared_ptr<const Score> score, float gain);

    void read(float* out, size_t count);
    // Samples in one pass of the loop.
    size_t loopSize() const { return size_; }
    // Where in the loop the next sample is.
    size_t position() const { return pos_; }

private:
    struct Placed {
        size_t at;    // first sample in the loop
        size_t kind;  // the first note in the score that sounds like this one
    };
    struct Sounding {
        size_t note;  // index in the score: the order notes are mixed in
        size_t wait;  // samples of the next block before it begins
        synth::VoiceRun run;
        float gain;
    };
    // Sets the note sounding `wait` samples into the next block, `skip`
    // samples into its sound.
    void start(size_t note, size_t wait, int skip);
    void mix(float* out, size_t count);

    std::shared_ptr<const Score> score_;
    float gain_;
    size_t size_;
    std::vector<Placed> placed_;
    std::vector<size_t> byStart_;  // note indices by first sample
    std::vector<std::vector<float>> waves_;
    std::vector<Sounding> sounding_;  // by note index
    size_t pos_ = 0, nextStart_ = 0;
};

// The level of a score's loop: the gain that sets its loudness (RMS) with a
// cap on its peaks, so every run's music sits at the same low, even level.
// It needs the whole loop heard once, so it is taken in slices: a worker
// thread takes them all, a program without threads one slice at a time.
class LoopLevel {
public:
    explicit LoopLevel(std::shared_ptr<const Score> score);
    // Hears up to `samples` more of the loop; true once the whole loop is heard.
    bool advance(size_t samples);
    bool done() const { return heard_ >= stream_.loopSize(); }
    // The gain (1 when the loop is silent); only once done().
    float gain() const;

private:
    LoopStream stream_;
    size_t heard_ = 0;
    double sum_ = 0;
    float peak_ = 0;
};

}  // namespace art::music
