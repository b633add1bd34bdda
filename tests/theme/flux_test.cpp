/*
 * Checks that the stored flux state reaches the screen through Flux components, both on an
 * object's first frame and inside toggleFluxState. The fixture builds a small screen whose objects
 * react in different ways, and expectNight compares the whole set with one state. A state meant to
 * be read on entry is stored before that first frame, and the button sprites are put in the
 * library before any Flux is added.
 */
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "progress/pref.h"
#include "scene/provider.h"
#include "scene/tags.h"
#include "support/harness.h"
#include "theme/flux.h"

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::TextRenderer;

namespace {

// The night-mode button sprites, when the game's art has not supplied them.
void ensureNightModeSprites() {
    // The tests compare sprite names, so a bare 1 by 1 sprite will do; one already in the library
    // is kept.
    for (const char* name : {"NightModeOn", "NightModeOff"})
        if (!engine::SpriteLibrary::find(name))
            engine::SpriteLibrary::add(std::make_shared<engine::Sprite>(engine::Sprite{name, {1, 1}, nullptr}));
}

class FluxTest : public ::testing::Test {
public:
    Harness h;
    // These point at objects held by the runtime; they are null until build(), which aims them at
    // new objects on each call.
    GameObject* title = nullptr;
    GameObject* nightButton = nullptr;
    GameObject* blur = nullptr;
    GameObject* back = nullptr;
    GameObject* blurLookalike = nullptr;

    void SetUp() override { ensureNightModeSprites(); }

    // A small screen: a text, the night-mode button, the two backdrops and an
    // object whose name only begins with "Blur"; each carries a Flux.
    void build() {
        title = &h.rt.createObject("Title");
        title->addComponent<TextRenderer>()->text = "Tessaline";
        nightButton = &withSprite("NightMode");
        blur = &withSprite("Blur");
        back = &withSprite("Back");
        blurLookalike = &withSprite("BlurPanel");
        for (GameObject* go : {title, nightButton, blur, back, blurLookalike}) go->addComponent<Flux>();
        h.frames(1);
    }
    GameObject& withSprite(const std::string& name) {
        GameObject& go = h.rt.createObject(name);
        // Neither white nor the night backdrop, so a repaint of an object that should be left
        // alone shows.
        go.addComponent<SpriteRenderer>()->color = Color::rgb255(10, 20, 30);
        return go;
    }
    Color spriteColor(GameObject* go) { return go->getComponent<SpriteRenderer>()->color; }
    std::string spriteName(GameObject* go) {
        auto& s = go->getComponent<SpriteRenderer>()->sprite;
        // An object without a sprite gives an empty name, so the check fails with a message
        // instead of reading through null.
        return s ? s->name : "";
    }
    void expectNight(bool night) {
        EXPECT_EQ(h.rt.camera().backgroundColor, night ? Flux::NIGHT_BACKGROUND : Color::white());
        EXPECT_EQ(title->getComponent<TextRenderer>()->color, night ? Color::white() : Color::black());
        EXPECT_EQ(spriteName(nightButton), night ? "NightModeOn" : "NightModeOff");
        Color backdrop = night ? Color::rgb255(68, 68, 68) : Color::white();
        EXPECT_EQ(spriteColor(blur), backdrop);
        EXPECT_EQ(spriteColor(back), backdrop);
        EXPECT_EQ(spriteColor(blurLookalike), Color::rgb255(10, 20, 30)) << "only the exact name \"Blur\" reacts";
        EXPECT_EQ(title->getComponent<Flux>()->isNightMode, night);
    }
};

}  // namespace

TEST_F(FluxTest, EntryAppliesTheStoredStateAndOnlyOneMeansNight) {
    // 2 and -1 are non-zero yet count as day: night needs a value equal to 1.
    for (int stored : {0, 1, 2, -1}) {
        SCOPED_TRACE(stored);
        h.prefs().setInt(Pref::FLUX_STATE, stored);
        build();
        expectNight(stored == 1);
        // The next round builds objects of the same names, so these go first, with a frame for
        // their removal.
        for (GameObject* go : {title, nightButton, blur, back, blurLookalike}) h.rt.destroy(go);
        h.frames(1);
    }
}

TEST_F(FluxTest, ToggleStoresTheNextStateAndRepaintsAtOnce) {
    h.prefs().setInt(Pref::FLUX_STATE, 2);
    build();
    expectNight(false);
    Flux::toggleFluxState();  // (2 + 1) mod 2
    EXPECT_EQ(h.prefs().getInt(Pref::FLUX_STATE, -9), 1);
    // No frame runs after the toggle, so the repaint has to happen inside the call. The next
    // toggle gives (1 + 1) mod 2 = 0, back to day.
    expectNight(true);
    Flux::toggleFluxState();
    EXPECT_EQ(h.prefs().getInt(Pref::FLUX_STATE, -9), 0);
    expectNight(false);
}

TEST_F(FluxTest, ToggleReachesObjectsThatAreSwitchedOff) {
    build();
    title->setActive(false);
    // The title stays inactive and no frame runs before the check, so the toggle itself must reach
    // switched-off objects.
    Flux::toggleFluxState();
    EXPECT_EQ(title->getComponent<TextRenderer>()->color, Color::white());
}

TEST_F(FluxTest, NightModeSpriteGoesToAnyNameContainingIt) {
    h.prefs().setInt(Pref::FLUX_STATE, 1);
    // Text on both sides of "NightMode" shows that part of the name is enough, where "Blur" has to
    // be the whole name. The colour stays because the button changes its sprite, not its tint.
    GameObject& go = withSprite("MenuNightModeToggle(Clone)");
    go.addComponent<Flux>();
    h.frames(1);
    EXPECT_EQ(spriteName(&go), "NightModeOn");
    EXPECT_EQ(spriteColor(&go), Color::rgb255(10, 20, 30));
}

TEST_F(FluxTest, NightModeSpritesComeFromTheResourcesNotTheRegistry) {
    build();
    // Two toggles put both sprites on the button in turn and end on day, so either name would have
    // had its chance to enter Provider's pool.
    Flux::toggleFluxState();
    Flux::toggleFluxState();
    EXPECT_EQ(spriteName(nightButton), "NightModeOff");
    EXPECT_EQ(Provider::spritePool.count("NightModeOn"), 0u);
    EXPECT_EQ(Provider::spritePool.count("NightModeOff"), 0u);
    EXPECT_EQ(Provider::resourceLoads, 0);
}

TEST_F(FluxTest, AddToTreeMarksTheReactingObjectsOfAScreen) {
    GameObject& root = h.rt.createObject("Screen");
    GameObject& heading = h.rt.createObject("Heading", &root);
    heading.addComponent<TextRenderer>();
    GameObject& button = h.rt.createObject("Credits", &root);
    button.tag = Tags::BUTTON;
    button.addComponent<SpriteRenderer>();
    GameObject& caption = h.rt.createObject("Text", &button);
    caption.addComponent<TextRenderer>()->color = Color::rgb255(1, 2, 3);
    // The panel gets no Flux itself, but the walk must go on below it to reach "Blur" and
    // "NightMode"; below the tagged button the caption must stay unmarked.
    GameObject& panel = h.rt.createObject("Panel", &root);
    GameObject& blur = h.rt.createObject("Blur", &panel);
    blur.addComponent<SpriteRenderer>();
    GameObject& night = h.rt.createObject("NightMode", &panel);
    night.addComponent<SpriteRenderer>();

    Flux::addToTree(root);
    Flux::addToTree(root);  // a second call adds nothing
    EXPECT_EQ(root.getComponents<Flux>().size(), 1u);
    EXPECT_EQ(heading.getComponents<Flux>().size(), 1u);
    EXPECT_EQ(blur.getComponents<Flux>().size(), 1u);
    EXPECT_EQ(night.getComponents<Flux>().size(), 1u);
    EXPECT_EQ(caption.getComponent<Flux>(), nullptr) << "button captions keep their colour";
    EXPECT_EQ(button.getComponent<Flux>(), nullptr);
    EXPECT_EQ(panel.getComponent<Flux>(), nullptr);

    // Stored after the marking but before the first frame: the components read the state on entry,
    // not when they are added.
    h.prefs().setInt(Pref::FLUX_STATE, 1);
    h.frames(1);
    EXPECT_EQ(h.rt.camera().backgroundColor, Flux::NIGHT_BACKGROUND);
    EXPECT_EQ(caption.getComponent<TextRenderer>()->color, Color::rgb255(1, 2, 3));
}
