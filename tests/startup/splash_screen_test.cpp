/*
 * Drives the splash screen through a test harness and checks its start count, the timing, layout
 * and sounds of its animation, and the change to the main menu. Most tests share a fixture: they
 * write any settings first, call start() to load the screen and run one frame, then advance time
 * and look objects up by name. Timed checks build on each other, since each advance adds to the
 * time already run. The last two tests need no splash screen and call the manager's static
 * routines directly.
 */
#include "startup/splash_screen_manager.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "scene/scene.h"
#include "startup/run_options.h"
#include "support/harness.h"

namespace {

class SplashTest : public ::testing::Test {
protected:
    Harness h;

    // The flag is static and outlives the fixture, so a value left true would make later tests in
    // the same process skip the animation.
    void TearDown() override { RunOptions::quickLoad = false; }

    // The first screen of a run, as the program starts it.
    void start(int pixelWidth = 540, int pixelHeight = 960) {
        // The viewport is set before the load, so the screen's first frame already has the size
        // that decides between portrait and wide layout.
        h.rt.camera().setViewport(pixelWidth, pixelHeight);
        h.rt.loadScreenNow(Scene::SPLASH);
        h.frames(1);
    }
    // Null once the splash's objects are gone, so tests use the result only while the animation is
    // still up.
    SplashScreenManager* manager() {
        engine::GameObject* go = h.find("SplashScreenManager");
        return go ? go->getComponent<SplashScreenManager>() : nullptr;
    }
    engine::GameObject* quad(int i) { return h.find("Quad " + std::to_string(i)); }
    // A running total since the harness was made: each comparison adds 0 or 1, and earlier pops
    // stay in the count.
    int quadSounds() {
        int n = 0;
        for (const auto& s : h.rt.soundsPlayed()) n += s.clip == "QuadPop";
        return n;
    }
};

}  // namespace

TEST_F(SplashTest, CountsTheStartAndKeepsTheEarlierCountForTheRun) {
    h.prefs().setInt("session_count", 4);
    start();
    EXPECT_EQ(h.prefs().getInt("session_count", -1), 5);
    EXPECT_EQ(SplashScreenManager::sessionCount, 4);
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::SPLASH);  // the animation runs
}

// With nothing stored the earlier count is 0 and the stored one becomes 1, all within the single
// frame that start() runs.
TEST_F(SplashTest, QuickLoadStillCountsAndGoesStraightToTheMenu) {
    RunOptions::quickLoad = true;
    start();
    EXPECT_EQ(h.prefs().getInt("session_count", -1), 1);
    EXPECT_EQ(SplashScreenManager::sessionCount, 0);
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::MAIN_MENU);
    EXPECT_TRUE(h.log.contains("Opening :MainMenu"));
    EXPECT_EQ(quad(0), nullptr);
}

TEST_F(SplashTest, QuadsSlideToTheirTargetsWithTheirColoursAndSoundOnEvenQuads) {
    start();
    // The samples fall about 0.3, 0.45 and 0.6 seconds after the first frame. The pops of quads 0,
    // 2 and 4 bring the total to 1, 2 and 3, and it is still 3 at the end, so quads 1 and 3 are
    // silent.
    h.seconds(0.3f);
    ASSERT_NE(quad(0), nullptr);
    EXPECT_EQ(quad(1), nullptr);
    EXPECT_EQ(quadSounds(), 1);
    h.seconds(0.15f);
    EXPECT_NE(quad(2), nullptr);
    EXPECT_EQ(quadSounds(), 2);
    h.seconds(0.15f);
    EXPECT_EQ(quadSounds(), 3);
    h.seconds(2.f);

    // Portrait spacing is half a sprite width. With the fallback width of 1, d is 0.5 and the
    // targets are 0, 0.5, -0.5, 1 and -1, alternating right and left of the centre.
    const float d = 0.5f * (manager()->quadGFX ? manager()->quadGFX->size.x : 1.f);
    const float targets[5] = {0, d, -d, 2 * d, -2 * d};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* q = quad(i);
        ASSERT_NE(q, nullptr) << i;
        EXPECT_EQ(q->parent(), h.find("Container"));
        // Compared exactly, because the slide has to end on the target and not just near it; z is
        // the quad's index.
        EXPECT_EQ(q->transform().localPosition, engine::Vec3(targets[i], 0, float(i))) << i;
        EXPECT_EQ(q->transform().localScale, engine::Vec3(1, 1, 1)) << i;
    }
    EXPECT_EQ(quad(1)->getComponent<engine::SpriteRenderer>()->color,
              engine::Color(1 / 255.f, 201 / 255.f, 248 / 255.f, 1));
    EXPECT_EQ(quadSounds(), 3);
    for (const auto& s : h.rt.soundsPlayed()) {
        if (s.clip == "QuadPop") {
            EXPECT_EQ(s.object, "SplashScreenManager");
        }
    }
}

// From the first frame of a run: the splash's pops follow the interface
// sound switch, the input manager's clicks too, and the music its own switch.
TEST(SplashSound, TheSwitchesHoldFromTheFirstFrame) {
    const std::pair<float, float> cases[] = {{0, 1}, {1, 0}, {0, 0}, {1, 1}};
    for (auto [ui, music] : cases) {
        SCOPED_TRACE("ui " + std::to_string(ui) + ", music " + std::to_string(music));
        // A new harness per pair keeps sounds and settings of one case out of the next.
        Harness run;
        run.prefs().setFloat("UiVolumeStatus", ui);
        run.prefs().setFloat("MusciVolumeStatus", music);
        run.rt.loadScreenNow(Scene::SPLASH);
        run.frames(1);
        EXPECT_EQ(run.find("InputManager")->getComponent<engine::AudioSource>()->volume, ui);
        EXPECT_EQ(run.find("MusicPlayer")->getComponent<engine::AudioSource>()->volume, music);
        run.seconds(1.f);
        int pops = 0;
        for (const auto& s : run.rt.soundsPlayed()) {
            if (s.clip != "QuadPop") continue;
            ++pops;
            // Switching sound off sets the volume to 0 but does not drop the sound, so three pops
            // are recorded in all four cases.
            EXPECT_EQ(s.volume, ui);
        }
        EXPECT_EQ(pops, 3);
    }
}

TEST_F(SplashTest, GroupShrinksAndRisesThenTheStudioNameFadesInAndTheMenuFollows) {
    start();
    h.seconds(1.5f);
    engine::GameObject* container = h.find("Container");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->transform().localScale, engine::Vec3(0.75f, 0.75f, 0.75f));
    EXPECT_EQ(container->transform().position(), engine::Vec3(0, 1, 0));

    engine::GameObject* studio = h.find("StudioName");
    ASSERT_NE(studio, nullptr);
    EXPECT_EQ(studio->parent(), container);
    // World values, which include the container's rise of 1 and its scale of 0.75; hence the small
    // tolerance.
    engine::Vec3 at = studio->transform().position();
    EXPECT_NEAR(at.x, 1, 1e-5);
    EXPECT_NEAR(at.y, -0.5f, 1e-5);
    EXPECT_NEAR(studio->transform().lossyScale().x, 0.8f, 1e-5);
    auto* text0 = studio->findChild("Text0")->getComponent<engine::TextRenderer>();
    auto* text1 = studio->findChild("Text1")->getComponent<engine::TextRenderer>();
    // At this moment the fade is under way, so alpha lies strictly between 0 and 1. A change to
    // the splash's timings can move this sample out of the fade.
    EXPECT_GT(text0->color.a, 0.f);
    EXPECT_LT(text0->color.a, 1.f);
    EXPECT_EQ(text0->color, text1->color);
    EXPECT_EQ(text0->color.withAlpha(1), engine::Color::black());  // day mode

    EXPECT_FALSE(h.log.contains("Opening :MainMenu"));
    h.seconds(2.5f);
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::MAIN_MENU);
    EXPECT_EQ(Scene::PENULTIMATE_SCENE, Scene::SPLASH);
    EXPECT_EQ(h.log.count("Opening :MainMenu"), 1);
    EXPECT_EQ(h.find("Quad 0"), nullptr);  // the splash's objects are gone
}

TEST_F(SplashTest, WideDisplayUsesLargerQuadsAndSpacing) {
    start(960, 540);
    EXPECT_TRUE(manager()->isHorizontal);
    h.seconds(2.f);
    const float quadSize = manager()->quadGFX ? manager()->quadGFX->size.x : 1.f;
    // Wide spacing is a whole sprite width, twice the portrait value: with width 1, quad 1 ends at
    // x = 1 instead of 0.5.
    EXPECT_EQ(quad(1)->transform().localPosition.x, quadSize);
    EXPECT_EQ(quad(1)->transform().localScale, engine::Vec3(2, 2, 2));
    EXPECT_EQ(h.find("Container")->transform().position(), engine::Vec3(0, 1.5f, 0));
}

TEST_F(SplashTest, SquareDisplayCountsAsPortrait) {
    // Equal sides mark the boundary: only a width greater than the height may count as horizontal.
    start(800, 800);
    EXPECT_FALSE(manager()->isHorizontal);
}

TEST_F(SplashTest, NightModeFadesWhiteTextOnTheNightBackground) {
    h.prefs().setInt("FluxState", 1);
    start();
    EXPECT_NE(h.rt.camera().backgroundColor, engine::Color::white());
    h.seconds(1.5f);
    auto* text0 = h.find("Text0")->getComponent<engine::TextRenderer>();
    EXPECT_EQ(text0->color.withAlpha(1), engine::Color::white());
}

TEST(SplashRoutines, ApproachLandsInOneStepWhenFrameTimeTimesSpeedReachesOne) {
    Harness h;
    struct Host : engine::Component {};
    engine::GameObject& go = h.rt.createObject("Mover");
    auto* host = go.addComponent<Host>();
    h.rt.step(0.5f);  // the approach reads the last frame time
    // The first step runs inside startCoroutine: 0.5 s times speed 2 is 1, the whole distance. The
    // routine reports done after one more step.
    auto move = host->startCoroutine(SplashScreenManager::Translate(&go, 2, {3, 4, 0}));
    EXPECT_EQ(go.transform().position(), engine::Vec3(3, 4, 0));
    h.rt.step(0.5f);
    EXPECT_TRUE(move.done());

    // Here 0.5 times 5 is 2.5, yet the scale stops at 2 and does not overshoot.
    auto zoom = host->startCoroutine(SplashScreenManager::ZoomInOut(&go, 5, {0, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(go.transform().localScale, engine::Vec3(2, 2, 2));
    h.rt.step(0.5f);
    EXPECT_TRUE(zoom.done());
}

TEST(SplashRoutines, NormalizeColorScalesChannelsAndForcesOpaque) {
    // Channels are divided by 255, so 254 gives about 0.996, while the alpha of 0.2 is replaced by
    // 1.
    engine::Color c = SplashScreenManager::NormalizeColor({254, 76, 101, 0.2f});
    EXPECT_FLOAT_EQ(c.r, 0.996078431f);
    EXPECT_FLOAT_EQ(c.g, 0.298039216f);
    EXPECT_FLOAT_EQ(c.b, 0.396078431f);
    EXPECT_EQ(c.a, 1);
}
