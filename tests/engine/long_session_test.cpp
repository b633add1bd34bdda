// A long session keeps only what a dump or a caller still needs: the record
// of sounds started is bounded (the silent device forgets finished voices;
// the soak benchmark measures that), and a script keeps a bounded window of
// log lines between dumps, while dumps still show exactly the sounds started
// since the previous one.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "engine/script/script_runner.h"

using namespace engine;

namespace {

AudioClipRef shortClip() {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Tick";
    clip->samples.assign(441, 0.f);  // 10 ms
    return clip;
}

// Plays `perFrame` one-shots and writes one log line every frame.
struct Noisy : Component {
    int perFrame = 1;
    AudioClipRef clip = shortClip();
    void Update() override {
        for (int i = 0; i < perFrame; ++i) getComponent<AudioSource>()->playOneShot(clip);
        Log::info("tick");
    }
};

ScreenRegistration noisyScreen("LongSessionNoisy", [](Runtime& rt) {
    auto& go = rt.createObject("Noisy");
    go.addComponent<AudioSource>();
    go.addComponent<Noisy>()->perFrame = 5;
});

}  // namespace

TEST(LongSession, TheSoundRecordKeepsTheRecentSoundsOnly) {
    Runtime rt;
    rt.loadScreenNow("LongSessionNoisy");
    for (int i = 0; i < 10'000; ++i) rt.step(1.f / 60);  // 50,000 sounds
    EXPECT_LE(rt.soundsPlayed().size(), 2 * Runtime::kSoundsKept);
    EXPECT_GE(rt.soundsPlayed().size(), Runtime::kSoundsKept) << "the recent ones are kept";
    EXPECT_EQ(rt.soundsDropped() + rt.soundsPlayed().size(), 50'000u);
    EXPECT_EQ(rt.soundsPlayed().back().clip, "Tick");
}

TEST(LongSession, DumpsShowTheSoundsSinceThePreviousDumpAcrossDropsAndTheLogStaysBounded) {
    Runtime rt;
    Log::setEchoToStderr(false);
    std::ostringstream out, err;
    script::ScriptRunner runner(rt, out, err);
    rt.loadScreenNow("LongSessionNoisy");
    // 8,000 sounds, a dump, then 500 more: the record drops its oldest half
    // in between, and the dump still shows exactly the 500.
    int code = runner.run("frames 1600\ndump\nframes 100\ndump\n");
    Log::setEchoToStderr(true);
    ASSERT_EQ(code, 0) << err.str();
    ASSERT_GT(rt.soundsDropped(), 0u);
    std::istringstream lines(out.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    auto dump = nlohmann::json::parse(second);
    EXPECT_EQ(dump["sounds"].size(), 500u);
    EXPECT_EQ(dump["log"].size(), 100u) << "under the cap, every line since the last dump";

    Log::setEchoToStderr(false);
    runner.run("frames 12000\ndump\n");
    Log::setEchoToStderr(true);  // more lines than the window keeps
    std::string last = out.str();
    last = last.substr(last.rfind('\n', last.size() - 2) + 1);
    EXPECT_EQ(nlohmann::json::parse(last)["log"].size(), script::ScriptRunner::kLogLinesKept);
}
