// Runs with SDL_AUDIODRIVER=dummy (set by the test command): a real mixer
// with no sound card behind it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/backend/sdl/pcm_convert.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/stream_resampler.h"
#include "support/harness.h"

namespace {

engine::AudioClipRef tone(const std::string& name, float seconds) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->samples.assign(size_t(seconds * 44100), 0.25f);
    return c;
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(SdlAudio, PlaysStopsAndNeverLetsAStaleVoiceStopALaterSound) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string why;
    auto dev = engine::sdl::SdlAudioDevice::open(&why);
    ASSERT_TRUE(dev) << why;
    auto clip = tone("Tone", 2);

    int a = dev->play(clip, 1, false);
    ASSERT_GE(a, 0);
    EXPECT_TRUE(dev->isPlaying(a));
    dev->setVolume(a, 0.5f);
    dev->stop(a);
    EXPECT_FALSE(dev->isPlaying(a));

    // The freed channel is taken by the next sound; the old id must not reach it.
    int b = dev->play(clip, 1, true);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    dev->stop(a);
    EXPECT_TRUE(dev->isPlaying(b));

    EXPECT_EQ(dev->play(nullptr, 1, false), -1);
    EXPECT_EQ(dev->play(tone("Empty", 0), 1, false), -1);

    dev->close();
    EXPECT_FALSE(dev->isPlaying(b));
    EXPECT_EQ(dev->play(clip, 1, false), -1);  // closed: nothing plays, nothing crashes
}

TEST(SdlAudio, WithoutAnAudioDeviceTheGameRunsOnSilentlyWithOneLogLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Harness h;
    EXPECT_FALSE(engine::sdl::installAudio(h.rt));
    int lines = 0;
    for (auto& l : h.log.lines()) lines += l.text.find("Audio: no audio device") != std::string::npos;
    EXPECT_EQ(lines, 1);

    // The runtime's own device still serves sources.
    auto& go = h.rt.createObject("Speaker");
    auto* src = go.addComponent<engine::AudioSource>();
    src->clip = tone("Tone", 1);
    src->play();
    h.frames(2);
    EXPECT_EQ(h.rt.soundsPlayed().size(), 1u);
}

// A clip held whole, read back as a stream that goes round by itself
// (`loops`) or ends; counts its reads and whether it is still open.
class VectorStream : public engine::SampleStream {
public:
    VectorStream(const std::vector<float>& s, bool loops, std::atomic<int>* reads = nullptr,
                 std::atomic<bool>* open = nullptr)
        : s_(s), loops_(loops), reads_(reads), open_(open) {
        if (open_) *open_ = true;
    }
    ~VectorStream() override {
        if (open_) *open_ = false;
    }
    size_t read(float* out, size_t count) override {
        if (reads_) ++*reads_;
        size_t n = 0;
        for (; n < count && (loops_ || at_ < s_.size()); ++n, ++at_) out[n] = s_[at_ % s_.size()];
        return n;
    }

private:
    const std::vector<float>& s_;
    bool loops_;
    size_t at_ = 0;
    std::atomic<int>* reads_;
    std::atomic<bool>* open_;
};

engine::AudioClipRef streamedClip(const std::vector<float>& s, int rate, std::atomic<int>* reads,
                                  std::atomic<bool>* open) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = "Streamed";
    c->sampleRate = rate;
    c->streamSamples = s.size();
    c->openStream = [&s, reads, open] { return std::make_unique<VectorStream>(s, true, reads, open); };
    return c;
}

TEST(SdlAudio, AStreamedClipIsReadBlockByBlockWhilePlayingAndLetGoWhenStopped) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string why;
    auto dev = engine::sdl::SdlAudioDevice::open(&why);
    ASSERT_TRUE(dev) << why;
    std::vector<float> wave(22050);
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = 0.3f * std::sin(float(i) * 0.05f);
    std::atomic<int> reads{0};
    std::atomic<bool> open{false};
    auto music = streamedClip(wave, 22050, &reads, &open);

    // A sound on channel 0 and the stream: neither id reaches the other.
    const int effect = dev->play(tone("Tone", 5), 1, true);
    const int voice = dev->play(music, 0.5f, true);
    ASSERT_GE(effect, 0);
    ASSERT_GE(voice, 0);
    EXPECT_NE(effect, voice);
    EXPECT_TRUE(open);
    EXPECT_TRUE(dev->isPlaying(voice));
    // The dummy driver asks for blocks in real time, from its own thread.
    for (int i = 0; i < 300 && reads < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(reads.load(), 3);
    dev->setVolume(voice, 0.f);
    dev->stop(effect);
    EXPECT_TRUE(dev->isPlaying(voice));
    dev->stop(voice);
    EXPECT_FALSE(dev->isPlaying(voice));
    EXPECT_FALSE(open) << "the stopped stream's reader is let go";
    const int later = reads;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(reads.load(), later);

    dev->play(music, 1, true);
    dev->close();
    EXPECT_FALSE(open);
}

TEST(SdlAudio, InstallsOnTheRuntimeWhenTheMixerOpens) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Harness h;
    ASSERT_TRUE(engine::sdl::installAudio(h.rt));
    auto* dev = dynamic_cast<engine::sdl::SdlAudioDevice*>(&h.rt.audio());
    ASSERT_NE(dev, nullptr);
    auto* src = h.rt.createObject("Speaker").addComponent<engine::AudioSource>();
    src->clip = tone("Tone", 2);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    dev->close();
}

}  // namespace

namespace {

TEST(PcmConvert, MonoFloatBecomesInterleavedSixteenBitAtTheDeviceRate) {
    using engine::sdl::monoFloatToS16;
    // Same rate: one frame a sample, every channel the same, clamped.
    EXPECT_EQ(monoFloatToS16({0.f, 0.5f, -1.f, 2.f}, 44100, 44100, 2, false),
              (std::vector<int16_t>{0, 0, 16384, 16384, -32767, -32767, 32767, 32767}));
    // Half the rate: two frames a sample, the second halfway to the next;
    // the last leads into the first when the clip loops, else holds.
    EXPECT_EQ(monoFloatToS16({0.f, 0.5f}, 22050, 44100, 1, true), (std::vector<int16_t>{0, 8192, 16384, 8192}));
    EXPECT_EQ(monoFloatToS16({0.f, 0.5f}, 22050, 44100, 1, false), (std::vector<int16_t>{0, 8192, 16384, 16384}));
    EXPECT_TRUE(monoFloatToS16({}, 22050, 44100, 2, true).empty());
}

// Streamed, the frames are those of the whole clip converted at once, in
// every pass of a loop and whatever the blocks the device asks for.
TEST(PcmConvert, AStreamedClipGivesTheFramesOfTheWholeClipWhateverTheBlocks) {
    std::vector<float> clip(3001);
    for (size_t i = 0; i < clip.size(); ++i) clip[i] = 0.9f * std::sin(float(i) * 0.013f) + (i % 97 == 0 ? 0.4f : 0.f);
    struct Case {
        int from, to, channels;
        bool loop;
    };
    for (const Case c : {Case{22050, 44100, 2, true}, Case{22050, 48000, 2, true}, Case{44100, 44100, 1, true},
                         Case{22050, 44100, 2, false}, Case{22050, 48000, 1, false}}) {
        const std::vector<int16_t> whole = engine::sdl::monoFloatToS16(clip, c.from, c.to, c.channels, c.loop);
        const size_t frames = whole.size() / size_t(c.channels);
        engine::sdl::StreamResampler stream(std::make_unique<VectorStream>(clip, c.loop), c.from, c.to, clip.size(),
                                            c.loop);
        const size_t passes = c.loop ? 3 : 1;
        const size_t room = frames * passes + 64;
        std::vector<int16_t> got(room * size_t(c.channels));
        size_t at = 0;
        for (size_t k = 0; at < room; ++k) {
            const size_t n = std::min(std::vector<size_t>{1, 3, 512, 77}[k % 4], room - at);
            const size_t read = stream.readS16(got.data() + at * size_t(c.channels), n, c.channels);
            at += read;
            if (read < n) break;
        }
        const std::string what = std::to_string(c.from) + " to " + std::to_string(c.to) + (c.loop ? " looping" : "");
        if (c.loop) {
            EXPECT_FALSE(stream.ended()) << what;
        } else {
            EXPECT_TRUE(stream.ended()) << what;
            EXPECT_EQ(at, frames) << what;
        }
        for (size_t p = 0; p < passes; ++p)
            EXPECT_TRUE(std::equal(whole.begin(), whole.end(), got.begin() + std::ptrdiff_t(p * whole.size())))
                << what << ", pass " << p;
    }
}

}  // namespace
