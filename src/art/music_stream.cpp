// The music's sound, synthesized as it plays: each note of the score is a
// voice that runs from its first sample to its last, mixed into the block
// being asked for; only the notes sounding in that block exist.
#include "art/music_stream.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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

constexpr int kInstruments = 4;
constexpr float kTargetRms = 0.05f;
constexpr float kPeakCap = 0.35f;
constexpr size_t kLevelBlock = 2048;

}  // namespace

LoopStream::LoopStream(std::shared_ptr<const Score> score, float gain)
    : score_(std::move(score)), gain_(gain), size_(size_t(kLoopSeconds * kRate)) {
    for (int i = 0; i < kInstruments; ++i) {
        const Note sample{Instrument(i), 60, 0, 1, 1};
        waves_.push_back(synth::waveTable(voiceFor(sample).partials));
    }
    if (size_ == 0) return;
    // Notes of the same instrument, pitch and length in samples sound alike:
    // each sounds as the first of them in the score.
    std::map<std::tuple<int, int, int>, size_t> firstOfKind;
    const std::vector<Note>& notes = score_->notes;
    for (size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        firstOfKind.try_emplace({int(n.instrument), n.pitch, int(n.length * kRate)}, i);
    }
    for (size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        const size_t first = firstOfKind.at({int(n.instrument), n.pitch, int(n.length * kRate)});
        placed_.push_back({size_t(std::lround(n.start * kRate)) % size_, first});
    }
    byStart_.resize(notes.size());
    for (size_t i = 0; i < byStart_.size(); ++i) byStart_[i] = i;
    std::stable_sort(byStart_.begin(), byStart_.end(),
                     [&](size_t a, size_t b) { return placed_[a].at < placed_[b].at; });
    // The loop has been round before: notes ringing past its end sound over
    // its start, already that far into their sound.
    for (size_t i = 0; i < notes.size(); ++i) {
        const int length = int(notes[i].length * kRate);
        if (placed_[i].at + size_t(std::max(length, 0)) > size_) start(i, 0, int(size_ - placed_[i].at));
    }
}

void LoopStream::start(size_t note, size_t wait, int skip) {
    const Note& sounds = score_->notes[placed_[note].kind];
    Sounding s{note, wait, synth::VoiceRun(voiceFor(sounds), kRate, waves_[size_t(sounds.instrument)]),
               score_->notes[note].gain};
    for (int i = 0; i < skip && !s.run.done(); ++i) s.run.next();
    auto at = std::upper_bound(sounding_.begin(), sounding_.end(), note,
                               [](size_t n, const Sounding& o) { return n < o.note; });
    sounding_.insert(at, std::move(s));
}

void LoopStream::mix(float* out, size_t count) {
    std::fill(out, out + count, 0.f);
    while (nextStart_ < byStart_.size() && placed_[byStart_[nextStart_]].at < pos_ + count) {
        const size_t note = byStart_[nextStart_++];
        start(note, placed_[note].at - pos_, 0);
    }
    // Note by note in score order, so each sample sums its notes in the
    // order the whole loop was mixed in.
    for (Sounding& s : sounding_) {
        const size_t from = std::min(s.wait, count);
        s.wait -= from;
        const size_t left = size_t(s.run.length() - s.run.taken());
        const size_t to = from + std::min(count - from, left);
        for (size_t i = from; i < to; ++i) {
            const float sample = 0.f + s.run.next();
            out[i] += sample * s.gain;
        }
    }
    std::erase_if(sounding_, [](const Sounding& s) { return s.wait == 0 && s.run.done(); });
    for (size_t i = 0; i < count; ++i) out[i] *= gain_;
}

void LoopStream::read(float* out, size_t count) {
    if (size_ == 0) {
        std::fill(out, out + count, 0.f);
        return;
    }
    while (count > 0) {
        const size_t part = std::min(count, size_ - pos_);
        mix(out, part);
        out += part;
        count -= part;
        pos_ += part;
        if (pos_ == size_) pos_ = 0, nextStart_ = 0;
    }
}

LoopLevel::LoopLevel(std::shared_ptr<const Score> score) : stream_(std::move(score), 1.f) {}

bool LoopLevel::advance(size_t samples) {
    float block[kLevelBlock];
    while (samples > 0 && !done()) {
        const size_t n = std::min({samples, kLevelBlock, stream_.loopSize() - heard_});
        stream_.read(block, n);
        for (size_t i = 0; i < n; ++i) {
            sum_ += double(block[i]) * block[i];
            peak_ = std::max(peak_, std::fabs(block[i]));
        }
        heard_ += n;
        samples -= n;
    }
    return done();
}

float LoopLevel::gain() const {
    const float rms = float(std::sqrt(sum_ / double(stream_.loopSize())));
    if (rms <= 0) return 1.f;
    return std::min(kTargetRms / rms, kPeakCap / peak_);
}

}  // namespace art::music
