// The interface sounds, synthesized at start-up.
#include <cmath>
#include <memory>

#include "art/sounds.h"
#include "art/synth.h"
#include "engine/audio.h"

namespace art {
using namespace synth;

namespace {

// Starts silent because add mixes into what is there; 0.25 s gives 11025 samples.
std::vector<float> buffer(float seconds) { return std::vector<float>(size_t(seconds * kRate), 0.f); }

void addClip(const std::string& name, std::vector<float> samples) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = kRate;
    clip->samples = std::move(samples);
    engine::AudioLibrary::add(clip);
}

std::vector<float> click() {
    auto out = buffer(0.06f);
    // The length is five decay times, so the tone has fallen below one percent by its end and the
    // short release cuts nothing audible.
    add(out, {.hz = 1500, .start = 0, .length = 0.06f, .gain = 0.5f, .attack = 0.001f, .decay = 0.012f,
              .release = 0.01f, .partials = {1, 0.3f}});
    fadeEdges(out, 0.001f);
    return out;
}

std::vector<float> place() {
    // A soft pluck that falls a little in pitch.
    auto out = buffer(0.25f);
    // A glide of -0.08 octaves ends at about 0.946 of the starting frequency, roughly a semitone
    // lower.
    add(out, {.hz = noteHz(76), .start = 0, .length = 0.25f, .gain = 0.5f, .attack = 0.003f, .decay = 0.07f,
              .release = 0.05f, .partials = {1, 0.35f, 0.12f}, .glide = -0.08f});
    fadeEdges(out, 0.002f);
    return out;
}

std::vector<float> win() {
    // Rising major arpeggio with a bell-like tail.
    auto out = buffer(1.1f);
    const int notes[] = {72, 76, 79, 84};
    // Notes enter 0.09 s apart and overlap; the last starts at 0.27 s and ends at 1.02 s, inside
    // the 1.1 s buffer.
    for (int i = 0; i < 4; ++i)
        add(out, {.hz = noteHz(notes[i]), .start = i * 0.09f, .length = 0.75f, .gain = 0.3f, .attack = 0.004f,
                  .decay = 0.22f, .release = 0.1f, .partials = {1, 0.4f, 0.15f, 0.08f}});
    // The top note sounds again under the arpeggio's tail, without its second harmonic. It ends at
    // 1.06 s; anything past the buffer would be dropped, as wrap is off.
    add(out, {.hz = noteHz(84), .start = 0.36f, .length = 0.7f, .gain = 0.15f, .attack = 0.01f, .decay = 0.3f,
              .release = 0.15f, .partials = {1, 0, 0.3f}});
    // How high the overlapping notes add up is not known beforehand, so the peak is set after
    // mixing.
    normalize(out, 0.7f);
    fadeEdges(out, 0.003f);
    return out;
}

std::vector<float> quadPop() {
    auto out = buffer(0.14f);
    // Rising 1.3 octaves takes the pitch from 320 Hz to about 788 Hz.
    add(out, {.hz = 320, .start = 0, .length = 0.14f, .gain = 0.6f, .attack = 0.002f, .decay = 0.04f,
              .release = 0.03f, .partials = {1, 0.2f}, .glide = 1.3f});
    fadeEdges(out, 0.002f);
    return out;
}

std::vector<float> swipe() {
    // Noise through a low-pass filter whose cutoff rises and falls.
    auto out = buffer(0.3f);
    // The generator starts from a fixed state, so the swipe is the same on every run.
    Noise noise;
    float lp = 0;
    const size_t n = out.size();
    for (size_t i = 0; i < n; ++i) {
        float t = float(i) / float(n);
        float shape = std::sin(3.14159265f * t);  // swell and fade
        float k = 0.02f + 0.18f * shape;
        // lp moves a fraction k towards each new noise value. k goes from 0.02 at the edges to 0.2
        // in the middle, and a larger k lets more high frequencies through.
        lp += k * (noise.next() - lp);
        out[i] = lp * shape * shape;
    }
    // Filtering leaves the noise much quieter, by an amount that depends on the samples, so the
    // level is set from the measured peak.
    normalize(out, 0.35f);
    fadeEdges(out, 0.003f);
    return out;
}

}  // namespace

void registerSounds() {
    addClip("Click", click());
    addClip("Place", place());
    addClip("Win", win());
    addClip("QuadPop", quadPop());
    addClip("Swipe", swipe());
}

}  // namespace art
