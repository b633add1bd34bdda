// A calm 24-second loop: soft pad chords, a walking bass and a plucked
// pentatonic melody at 80 beats a minute. Notes that ring past the end wrap
// round to the start, so the loop has no seam.
#include <cstddef>

#include "art/sounds.h"
#include "art/synth.h"

namespace art {
using namespace synth;

std::vector<float> music() {
    constexpr float kBeat = 60.f / 80.f;
    constexpr int kBars = 8;
    std::vector<float> out(size_t(kBars * 4 * kBeat * kRate), 0.f);

    // Two bars per chord: Cmaj7, Am7, Fmaj7, G6 (MIDI notes).
    const int chords[4][4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}};
    const int roots[4] = {36, 33, 29, 31};
    for (int c = 0; c < 4; ++c) {
        float start = c * 8 * kBeat;
        for (int n : chords[c])
            add(out, {.hz = noteHz(n), .start = start, .length = 8 * kBeat, .gain = 0.05f, .attack = 0.6f,
                      .decay = 12.f, .release = 0.8f, .partials = {1, 0.25f, 0.08f}});
        // Bass on beats 1 and 3, the fifth on the second bar's beat 3.
        for (int b = 0; b < 4; ++b) {
            int note = roots[c] + (b == 3 ? 7 : 0);
            add(out, {.hz = noteHz(note + 12), .start = start + b * 2 * kBeat, .length = 1.8f * kBeat, .gain = 0.14f,
                      .attack = 0.01f, .decay = 0.5f, .release = 0.15f, .partials = {1, 0.5f, 0.1f}},
                true);
        }
    }

    // Melody in eighths and quarters over C major pentatonic (0 = rest).
    const int melody[] = {
        76, 0, 79, 76, 74, 0, 72, 0,  74, 76, 0, 79, 81, 0, 0, 0,   // Cmaj7
        81, 0, 79, 76, 72, 0, 74, 0,  76, 0, 74, 72, 69, 0, 0, 0,   // Am7
        69, 72, 74, 0, 76, 0, 74, 72, 72, 0, 69, 0, 67, 0, 0, 0,    // Fmaj7
        67, 0, 69, 72, 74, 0, 76, 79, 76, 0, 74, 0, 72, 0, 0, 0,    // G6
    };
    int steps = int(sizeof melody / sizeof melody[0]);
    for (int bar = 0; bar < kBars; ++bar)
        for (int i = 0; i < 8; ++i) {
            int note = melody[(bar * 8 + i) % steps];
            if (!note) continue;
            add(out, {.hz = noteHz(note), .start = (bar * 8 + i) * kBeat * 0.5f, .length = 1.2f, .gain = 0.11f,
                      .attack = 0.004f, .decay = 0.35f, .release = 0.2f, .partials = {1, 0.45f, 0.2f, 0.1f}},
                true);
        }
    normalize(out, 0.45f);
    return out;
}

}  // namespace art
