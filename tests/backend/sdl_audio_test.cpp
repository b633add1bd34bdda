// Runs with SDL_AUDIODRIVER=dummy (set by the test command): a real mixer
// with no sound card behind it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/pcm_convert.h"
#include "engine/backend/sdl/sdl_audio.h"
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

}  // namespace
