// The run's music: composed from the seed, no exact repeat for the whole
// loop (over three minutes), at a low, even level, looping without a seam;
// made as it plays, block by block, and still the same piece for each seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "art/music.h"
#include "art/music_reference.h"
#include "art/music_stream.h"
#include "engine/runtime.h"
#include "support/harness.h"
#include "theme/audio/music_player_manager.h"

namespace {

using namespace art::music;

// The loop as the game plays it: its level heard in slices, then streamed.
std::vector<float> streamedLoop(uint32_t seed, size_t extra = 0) {
    auto score = std::make_shared<const Score>(compose(seed));
    LoopLevel level(score);
    while (!level.advance(100000)) {
    }
    LoopStream stream(score, level.gain());
    std::vector<float> out(stream.loopSize() + extra);
    stream.read(out.data(), out.size());
    return out;
}

// Index of the first sample where the two differ (their common size when none).
size_t firstDifference(const std::vector<float>& a, const std::vector<float>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

float rms(const std::vector<float>& s, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
    return float(std::sqrt(sum / double(count)));
}

TEST(Music, TheSameSeedComposesTheSameMusicAndOtherSeedsOtherMusic) {
    const Score a = compose(7), again = compose(7);
    EXPECT_EQ(a.phrases, again.phrases);
    ASSERT_EQ(a.notes.size(), again.notes.size());
    int differentRuns = 0;
    for (uint32_t seed = 8; seed < 18; ++seed) differentRuns += compose(seed).phrases != a.phrases;
    EXPECT_EQ(differentRuns, 10);
    // Melodies are the seed's own too, not only their order.
    const Phrase tune{0, 0, 0, false};
    auto notesOf = [](const Score& s, const Phrase& p) {
        std::vector<int> pitches;
        for (size_t i = 0; i < s.phrases.size(); ++i)
            if (s.phrases[i] == p)
                for (const Note& n : s.notes)
                    if (n.instrument == Instrument::Pluck && n.start >= i * kPhraseSeconds &&
                        n.start < (i + 1) * kPhraseSeconds)
                        pitches.push_back(n.pitch);
        return pitches;
    };
    int compared = 0, differ = 0;
    for (uint32_t seed = 1; seed < 40 && compared < 3; ++seed) {
        Score s = compose(seed);
        if (std::find(s.phrases.begin(), s.phrases.end(), tune) == s.phrases.end()) continue;
        for (uint32_t other = seed + 1; other < 80; ++other) {
            Score t = compose(other);
            if (std::find(t.phrases.begin(), t.phrases.end(), tune) == t.phrases.end()) continue;
            ++compared;
            differ += notesOf(s, tune) != notesOf(t, tune);
            break;
        }
    }
    EXPECT_GT(compared, 0);
    EXPECT_EQ(differ, compared);
}

TEST(Music, NoPhraseComesTwiceInALoopOfOverThreeMinutes) {
    EXPECT_GE(kLoopSeconds, 180.f);
    for (uint32_t seed : {1u, 2u, 3u, 99u, 123456u}) {
        const Score s = compose(seed);
        ASSERT_EQ(int(s.phrases.size()), kPhrases);
        for (size_t i = 0; i < s.phrases.size(); ++i) {
            for (size_t j = i + 1; j < s.phrases.size(); ++j) EXPECT_FALSE(s.phrases[i] == s.phrases[j]) << seed;
            // The chords move on from phrase to phrase, round the loop too.
            EXPECT_NE(s.phrases[i].progression, s.phrases[(i + 1) % s.phrases.size()].progression) << seed;
        }
    }
}

TEST(Music, TheSoundNeverRepeatsExactlyBeforeTheLoopEnds) {
    const std::vector<float> loop = streamedLoop(1);
    ASSERT_EQ(loop.size(), size_t(kLoopSeconds * kRate));
    // A repeat would bring back some stretch of the loop sample for sample;
    // phrases start on a whole number of samples' worth of beats, so compare
    // the opening ten seconds with the stretch starting at every beat.
    const size_t window = size_t(10 * kRate), beat = size_t(kBeat * kRate);
    float smallestDifference = 1;
    for (size_t shift = beat; shift + window <= loop.size(); shift += beat) {
        float largest = 0;
        for (size_t i = 0; i < window; i += 7) largest = std::max(largest, std::fabs(loop[i] - loop[shift + i]));
        smallestDifference = std::min(smallestDifference, largest);
    }
    EXPECT_GT(smallestDifference, 0.01f);
}

TEST(Music, PlaysLowAndEvenAndLoopsWithoutASeam) {
    for (uint32_t seed : {1u, 5u}) {
        const std::vector<float> loop = streamedLoop(seed);
        const float whole = rms(loop, 0, loop.size());
        EXPECT_NEAR(whole, 0.05f, 0.01f) << seed;
        float peak = 0;
        for (float v : loop) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 0.35f) << seed;
        // Every five seconds stay near the whole loop's level: no silent
        // gaps, no loud passages.
        const size_t span = size_t(5 * kRate);
        for (size_t at = 0; at + span <= loop.size(); at += span) {
            float part = rms(loop, at, span);
            EXPECT_LT(part, 1.8f * whole) << seed << " at " << at / kRate << " s";
            EXPECT_GT(part, 0.4f * whole) << seed << " at " << at / kRate << " s";
        }
        EXPECT_LT(std::fabs(loop.back() - loop.front()), 0.02f) << seed;
    }
}

TEST(Music, TheStreamedLoopIsTheWholeLoopMixedAtOnceWhateverTheBlocks) {
    for (uint32_t seed : {1u, 77u}) {
        const std::vector<float> whole = music_reference::render(compose(seed));
        // Read at once, and round the end into the next pass.
        const std::vector<float> once = streamedLoop(seed, size_t(kRate));
        ASSERT_EQ(once.size(), whole.size() + size_t(kRate));
        EXPECT_EQ(firstDifference(once, whole), whole.size()) << seed;
        EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + kRate, once.begin() + std::ptrdiff_t(whole.size())))
            << "the second pass starts as the first, seed " << seed;

        // Blocks of every size from one sample to more than a second, so that
        // their edges fall inside notes, at note starts and at the loop's end.
        auto score = std::make_shared<const Score>(compose(seed));
        LoopLevel level(score);
        for (size_t slice : {1u, 999u, 4096u, 5000000u}) level.advance(slice);
        ASSERT_TRUE(level.done());
        LoopStream stream(score, level.gain());
        std::vector<float> blocks(whole.size());
        const size_t sizes[] = {1, 7, 300, 1024, 4096, 30011};
        for (size_t at = 0, k = 0; at < blocks.size(); ++k) {
            const size_t n = std::min(sizes[k % std::size(sizes)], blocks.size() - at);
            stream.read(blocks.data() + at, n);
            at += n;
        }
        EXPECT_EQ(stream.position(), 0u);
        EXPECT_EQ(firstDifference(blocks, whole), whole.size()) << seed;
    }
}

TEST(Music, EachRunPlaysTheMusicOfItsSeed) {
    auto clipOf = [](uint32_t seed) {
        Harness h;
        h.rt.random().seed(seed);
        h.createRunWide();
        // Taken on first play, streamed: no samples are held.
        EXPECT_EQ(h.find("MusicPlayer")->getComponent<engine::AudioSource>()->clip, nullptr);
        h.find("MusicPlayer")->getComponent<MusicPlayerManager>()->playMusic();
        engine::AudioClipRef clip = h.find("MusicPlayer")->getComponent<engine::AudioSource>()->clip;
        EXPECT_TRUE(h.find("MusicPlayer")->getComponent<engine::AudioSource>()->loop);
        if (!clip) {
            ADD_FAILURE() << "no clip";
            return std::vector<float>{};
        }
        EXPECT_TRUE(clip->streamed());
        EXPECT_TRUE(clip->samples.empty());
        EXPECT_NEAR(clip->length(), kLoopSeconds, 0.01f);
        // The level is found on a worker; until then a reader plays silence.
        for (int i = 0; i < 1000 && !trackReady(seed); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(trackReady(seed));
        std::vector<float> opening(size_t(20 * kRate));
        auto reader = clip->openStream();
        EXPECT_EQ(reader->read(opening.data(), opening.size()), opening.size());
        return opening;
    };
    const std::vector<float> first = clipOf(3), second = clipOf(4), again = clipOf(3);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, second);
    const std::vector<float> whole = music_reference::render(compose(3));
    EXPECT_TRUE(std::equal(first.begin(), first.end(), whole.begin()));
}

}  // namespace
