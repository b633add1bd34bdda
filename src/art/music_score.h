#pragma once
#include <cstdint>
#include <vector>

// The background music's score, composed afresh for each run: four-bar
// phrases, each a chord progression with one of its melodies, a bass pattern
// and an optional high sparkle, drawn from the run's seed and strung together
// so that no phrase comes twice in the loop. The loop runs 16 phrases (about
// 3.6 minutes) before it starts over. How it sounds is art/music_stream.h's;
// the run's track is art/music.h's.
namespace art::music {

constexpr int kRate = 22050;  // soft, low-pitched material: half the usual rate is plenty
constexpr float kBeat = 60.f / 72;
constexpr int kBeatsPerBar = 4;
constexpr int kBarsPerPhrase = 4;
constexpr int kPhrases = 16;
constexpr float kPhraseSeconds = kBeat * kBeatsPerBar * kBarsPerPhrase;
constexpr float kLoopSeconds = kPhraseSeconds * kPhrases;

constexpr int kProgressions = 6;
constexpr int kMelodiesPerProgression = 3;  // plus "no melody" (-1)
constexpr int kBassPatterns = 2;

// One phrase of the loop: which material it plays.
struct Phrase {
    int progression = 0;
    int melody = -1;  // -1: pads and bass only, a breath between tunes
    int bass = 0;
    bool sparkle = false;
    bool operator==(const Phrase&) const = default;
};

enum class Instrument { Pad, Bass, Pluck, Bell };

struct Note {
    Instrument instrument;
    int pitch;      // MIDI
    float start;    // seconds from the loop's start
    float length;   // seconds until the note has died away
    float gain;
};

struct Score {
    std::vector<Phrase> phrases;
    std::vector<Note> notes;
};

// The run's score for `seed`: the same seed always gives the same music.
Score compose(uint32_t seed);
}  // namespace art::music
