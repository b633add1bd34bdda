#pragma once
#include <cstdint>
#include <vector>

// Small additive synthesizer for the game's sounds: notes are sine partials
// with an attack / exponential-decay envelope, added into a mono buffer.
namespace art::synth {

constexpr int kRate = 44100;

float noteHz(int midi);
float sine(float phase);  // phase in cycles; table lookup

struct Voice {
    float hz;
    float start;          // seconds
    float length;         // seconds until the release ends
    float gain = 0.3f;
    float attack = 0.005f;
    float decay = 0.3f;   // time constant of the exponential fall
    float release = 0.02f;
    // Relative levels of the 1st, 2nd, 3rd … harmonics.
    std::vector<float> partials = {1.f};
    float glide = 0;      // pitch change over the note, in octaves
};

// Adds the voice to the buffer; with `wrap` samples past the end continue at
// the start, so a looping track has no seam.
// `rate` is the buffer's sample rate.
void add(std::vector<float>& out, const Voice& v, bool wrap = false, int rate = kRate);

// Fades the first and last `seconds` linearly, so playback starts and stops
// without a click.
void fadeEdges(std::vector<float>& out, float seconds);
// Scales the buffer so its peak is `peak`.
void normalize(std::vector<float>& out, float peak);

// Deterministic white noise in -1..1.
class Noise {
public:
    float next();

private:
    uint32_t state_ = 0x12345678u;
};

}  // namespace art::synth
