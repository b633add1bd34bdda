// The music's phrases and how a run strings them together. The material is
// a handful of chord progressions in C major; each progression has melodies
// made from the seed (a walk over the pentatonic scale that lands on chord
// tones), and the loop picks 16 different phrases from the seed.
#include <algorithm>
#include <array>
#include <random>

#include "art/music_score.h"

namespace art::music {

namespace {

using Chord = std::array<int, 4>;

// Pad voicings and bass roots of the chords used.
struct ChordShape {
    Chord pad;
    int root;
};
constexpr ChordShape kC{{60, 64, 67, 71}, 36};
constexpr ChordShape kAm{{57, 60, 64, 67}, 33};
constexpr ChordShape kF{{57, 60, 64, 65}, 29};
constexpr ChordShape kG{{55, 59, 62, 67}, 31};
constexpr ChordShape kDm{{57, 60, 62, 65}, 38};
constexpr ChordShape kEm{{55, 59, 62, 64}, 40};

// One chord a bar.
constexpr std::array<std::array<ChordShape, kBarsPerPhrase>, kProgressions> kProgressionChords{{
    {kC, kAm, kF, kG},
    {kAm, kF, kC, kG},
    {kF, kG, kEm, kAm},
    {kC, kEm, kF, kG},
    {kDm, kG, kC, kAm},
    {kF, kC, kDm, kG},
}};

// C major pentatonic, the melody's ladder.
constexpr std::array<int, 10> kLadder{60, 62, 64, 67, 69, 72, 74, 76, 79, 81};

// Where the melody's eighths start within a bar (1 = a note).
constexpr std::array<std::array<int, 8>, 5> kRhythms{{
    {1, 0, 1, 1, 0, 1, 0, 0},
    {1, 0, 0, 1, 0, 0, 1, 0},
    {1, 1, 0, 1, 0, 0, 0, 0},
    {0, 0, 1, 0, 1, 0, 1, 0},
    {1, 0, 0, 0, 1, 0, 1, 1},
}};

bool inChord(int pitch, const Chord& chord) {
    for (int c : chord)
        if ((pitch - c) % 12 == 0) return true;
    return false;
}

// The rung of the ladder nearest `rung` that is a chord tone (or `rung`).
int nearestChordRung(int rung, const Chord& chord) {
    for (int d = 0; d < int(kLadder.size()); ++d)
        for (int r : {rung - d, rung + d})
            if (r >= 0 && r < int(kLadder.size()) && inChord(kLadder[size_t(r)], chord)) return r;
    return rung;
}

void addMelody(std::vector<Note>& notes, float at, int progression, int melody, uint32_t seed) {
    std::mt19937 gen(seed * 2654435761u + uint32_t(progression * 31 + melody) * 40503u + 7u);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    const auto& chords = kProgressionChords[size_t(progression)];
    int rung = draw(3, 6);
    for (int bar = 0; bar < kBarsPerPhrase; ++bar) {
        const Chord& chord = chords[size_t(bar)].pad;
        const bool last = bar == kBarsPerPhrase - 1;
        const auto& rhythm = kRhythms[size_t(draw(0, int(kRhythms.size()) - 1))];
        for (int eighth = 0; eighth < 8; ++eighth) {
            if (last ? eighth != 0 : rhythm[size_t(eighth)] == 0) continue;
            rung = std::clamp(rung + draw(-2, 2), 1, int(kLadder.size()) - 2);
            // On the beat the tune leans on the chord; the phrase ends on it.
            if (eighth % 2 == 0) rung = nearestChordRung(rung, chord);
            const float start = at + (bar * kBeatsPerBar + eighth * 0.5f) * kBeat;
            notes.push_back({Instrument::Pluck, kLadder[size_t(rung)], start, last ? 2.4f : 1.2f,
                             0.10f + 0.02f * float(draw(0, 2))});
        }
    }
}

void addPhrase(std::vector<Note>& notes, const Phrase& p, float at, uint32_t seed) {
    const auto& chords = kProgressionChords[size_t(p.progression)];
    const float bar = kBeat * kBeatsPerBar;
    for (int b = 0; b < kBarsPerPhrase; ++b) {
        const float start = at + b * bar;
        const ChordShape& chord = chords[size_t(b)];
        // Pads overlap the next bar a little, so the chords flow into each other.
        for (int pitch : chord.pad) notes.push_back({Instrument::Pad, pitch, start, bar + 0.8f, 0.045f});
        const int root = chord.root + 12;
        if (p.bass == 0) {
            notes.push_back({Instrument::Bass, root, start, 1.8f * kBeat, 0.12f});
            notes.push_back({Instrument::Bass, root, start + 2 * kBeat, 1.8f * kBeat, 0.1f});
        } else {
            notes.push_back({Instrument::Bass, root, start, 2.8f * kBeat, 0.12f});
            notes.push_back({Instrument::Bass, root + 7, start + 3 * kBeat, 0.9f * kBeat, 0.08f});
        }
        if (p.sparkle && b % 2 == 1) {
            // A soft rising arpeggio of the chord, an octave up, on the off-beats.
            for (int i = 0; i < 4; ++i)
                notes.push_back({Instrument::Bell, chord.pad[size_t(i)] + 12, start + (i * 2 + 1) * 0.5f * kBeat, 1.6f,
                                 0.03f});
        }
    }
    if (p.melody >= 0) addMelody(notes, at, p.progression, p.melody, seed);
}

std::vector<Phrase> arrange(uint32_t seed) {
    std::mt19937 gen(seed ^ 0x9e3779b9u);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    std::vector<Phrase> phrases;
    // The loop opens with a breath: chords and bass only.
    phrases.push_back({draw(0, kProgressions - 1), -1, 0, false});
    while (int(phrases.size()) < kPhrases) {
        Phrase p;
        p.progression = draw(0, kProgressions - 1);
        // One phrase in five rests the tune.
        p.melody = draw(0, 4) == 0 ? -1 : draw(0, kMelodiesPerProgression - 1);
        p.bass = draw(0, kBassPatterns - 1);
        p.sparkle = draw(0, 9) < 4;
        const Phrase& before = phrases.back();
        const bool fresh = std::find(phrases.begin(), phrases.end(), p) == phrases.end();
        // A new phrase changes the chords, and two rests never follow each other.
        if (!fresh || p.progression == before.progression || (p.melody < 0 && before.melody < 0)) continue;
        // Nor does the loop's end repeat its opening progression.
        if (int(phrases.size()) == kPhrases - 1 && p.progression == phrases.front().progression) continue;
        phrases.push_back(p);
    }
    return phrases;
}

}  // namespace

Score compose(uint32_t seed) {
    Score score;
    score.phrases = arrange(seed);
    for (size_t i = 0; i < score.phrases.size(); ++i)
        addPhrase(score.notes, score.phrases[i], float(i) * kPhraseSeconds, seed);
    return score;
}

}  // namespace art::music
