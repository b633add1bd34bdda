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

// One cycle of a voice's harmonics (`partials`), so that a sample costs one
// table lookup whatever the number of partials.
std::vector<float> waveTable(const std::vector<float>& partials);

// A voice's samples one at a time from its start, for sounds made as they
// play (the music): the samples add() mixes in, value for value. `wave` is
// waveTable(v.partials) and must outlive the run.
class VoiceRun {
public:
    VoiceRun(const Voice& v, int rate, const std::vector<float>& wave);
    // Samples in the voice (its length at the rate).
    int length() const { return n_; }
    // Samples already taken.
    int taken() const { return i_; }
    bool done() const { return i_ >= n_; }
    // The next sample; only while !done().
    float next() {
        float env = level_;
        if (i_ < attackEnd_) env *= float(i_) / float(attackEnd_);
        if (i_ > releaseStart_) env *= float(n_ - i_) / float(n_ - releaseStart_);
        const int k = int(pos_);
        const float f = pos_ - float(k);
        const float* w = wave_->data();
        const float out = (w[k] + (w[k + 1] - w[k]) * f) * env;
        pos_ += step_;
        if (pos_ >= kWaveSize) pos_ -= kWaveSize;
        step_ *= glideStep_;
        level_ *= fall_;
        ++i_;
        return out;
    }

    static constexpr int kWaveSize = 2048;

private:
    const std::vector<float>* wave_;
    int n_, i_ = 0, attackEnd_, releaseStart_;
    float fall_, glideStep_, step_, pos_ = 0, level_;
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
