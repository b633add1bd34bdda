/*
 * Checks the two-step screen history and the pools in which templates and sprites are kept after
 * their first load. Both are static state, so each test starts with a new Harness, and the last
 * test checks that the pools really begin empty. A load changes the screen names at once, but the
 * objects are swapped only when the frame ends. The small screens and the template registered here
 * serve the swap and pool tests.
 */
#include <gtest/gtest.h>

#include "engine/errors.h"
#include "engine/runtime.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "screens/dont_destroy.h"
#include "support/harness.h"

namespace {

// Two small screens and a template, for these tests only.
engine::ScreenRegistration screenA("SceneTestA", [](engine::Runtime& rt) {
    rt.createObject("OnlyOnA");
    // The one object here with DontDestroy, so after the change to the other screen it should
    // remain while "OnlyOnA" is gone.
    rt.createObject("Keeper").addComponent<DontDestroy>();
});
engine::ScreenRegistration screenB("SceneTestB", [](engine::Runtime& rt) { rt.createObject("OnlyOnB"); });
engine::TemplateRegistration probeTemplate("SceneTestProbe", [](engine::GameObject& root) { root.tag = "Probe"; });

}  // namespace

TEST(Scene, HistoryKeepsTwoEntriesAndEveryLoadIsLogged) {
    Harness h;
    EXPECT_EQ(Scene::CURRENT_SCENE, "Splash");
    EXPECT_EQ(Scene::PENULTIMATE_SCENE, "");
    Scene::loadSceneAfterSplash();
    EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
    EXPECT_EQ(Scene::PENULTIMATE_SCENE, "Splash");
    // No frame runs between these loads, yet each one moves the history: MainMenu after Splash,
    // Credits after MainMenu, then MainMenu after Credits, with Splash forgotten. The two
    // "MainMenu" log lines include the load after the splash.
    Scene::loadLevel(Scene::CREDITS);
    Scene::loadLevel(Scene::MAIN_MENU);
    EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
    EXPECT_EQ(Scene::PENULTIMATE_SCENE, "Credits");
    EXPECT_EQ(h.log.count("Opening :MainMenu"), 2);
    EXPECT_EQ(h.log.count("Opening :Credits"), 1);
}

TEST(Scene, ScreenChangesAtTheEndOfTheFrameAndDontDestroyObjectsSurvive) {
    Harness h;
    h.enter("SceneTestA");
    ASSERT_NE(h.find("OnlyOnA"), nullptr);
    engine::GameObject* keeper = h.find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->survivesScreenChange());

    Scene::loadLevel("SceneTestB");
    EXPECT_NE(h.find("OnlyOnA"), nullptr);  // until the frame ends
    h.frames(1);
    EXPECT_EQ(h.find("OnlyOnA"), nullptr);
    EXPECT_NE(h.find("OnlyOnB"), nullptr);
    // Comparing pointers shows that the same object lived on, not that a new one was made under
    // its name.
    EXPECT_EQ(h.find("Keeper"), keeper);
    EXPECT_EQ(Scene::PENULTIMATE_SCENE, "SceneTestA");
}

TEST(Provider, MissingNamesRaiseMissingReferenceErrors) {
    Harness h;
    try {
        Provider::getTemplate("NoSuchPopup");
        FAIL() << "no error";
    } catch (const engine::MissingReferenceException& e) {
        EXPECT_STREQ(e.what(), "Prefab: NoSuchPopup not found");
    }
    try {
        Provider::getSprite("NoSuchSprite");
        FAIL() << "no error";
    } catch (const engine::MissingReferenceException& e) {
        EXPECT_STREQ(e.what(), "Sprite: NoSuchSprite not found");
    }
    // A failed lookup must leave no entry behind, or a later request could find an empty one in
    // the pool.
    EXPECT_TRUE(Provider::templatePool.empty());
}

TEST(Provider, ATemplateOrSpriteAskedForTwiceIsLoadedOnce) {
    Harness h;
    const engine::Template& first = Provider::getTemplate("SceneTestProbe");
    const engine::Template& second = Provider::getTemplate("SceneTestProbe");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Provider::resourceLoads, 1);
    engine::GameObject& copy = h.rt.instantiate(first);
    EXPECT_EQ(copy.name, "SceneTestProbe(Clone)");
    EXPECT_EQ(copy.tag, "Probe");

    auto dot = std::make_shared<engine::Sprite>();
    dot->name = "SceneTestDot";
    engine::SpriteLibrary::add(dot);
    EXPECT_EQ(Provider::getSprite("SceneTestDot"), Provider::getSprite("SceneTestDot"));
    // Templates and sprites share this counter: one load for the probe and one for the dot,
    // although each was asked for twice.
    EXPECT_EQ(Provider::resourceLoads, 2);
}

TEST(Provider, PoolsStartEmptyInEveryRun) {
    {
        // The inner block ends the first run before the next begins, leaving an entry that the new
        // Harness has to clear.
        Harness h;
        Provider::getTemplate("SceneTestProbe");
    }
    Harness next;
    EXPECT_TRUE(Provider::templatePool.empty());
    EXPECT_EQ(Provider::resourceLoads, 0);
}
