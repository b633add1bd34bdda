// Choosing, saving and resetting a style on the studio, and paging by swipe
// and by the arrow keys.
#include "scene/tags.h"
#include "studio/studio_fixture.h"

namespace {

using Studio = StudioFixture;

// Follows a style choice through the studio: a test stores a pair, opens the studio, taps, drags
// or presses keys, then compares the manager's state, the highlighted tiles and the stored pair.
// Until it is saved, the choice lives in the manager's selectDotShapeIndex, where -1 means none.
// Pages hold 24 tiles, so a tile's page is its index divided by 24. The waits between steps let
// page moves and zooms finish, because later taps and checks depend on where the tiles have come
// to rest.
struct SaveCase {
    const char* what;
    int storedIndex, storedActivated;  // the pair before the visit
    int tap;                           // tile tapped before saving, -1 none
    int highlightedOnEntry;            // -1 none
    int expectIndex, expectActivated;  // the pair after saving
};

class SaveTable : public StudioFixture, public ::testing::WithParamInterface<SaveCase> {};

// The flag is stored as 1 exactly when a tile is selected at the time of saving. With none
// selected the old index stays and the flag becomes 0: a stored 75 with flag 1 selects nothing on
// entry and is saved as 75 and 0.
TEST_P(SaveTable, SaveStoresThePairAndReturnsToThePreviousScreen) {
    const SaveCase& c = GetParam();
    storeStyle(c.storedIndex, c.storedActivated);
    openStudio("Credits");
    // With -1 expected no n matches, so all sixty tiles must be unlit.
    for (int n = 0; n < 60; ++n) EXPECT_EQ(highlighted(n), n == c.highlightedOnEntry) << n;
    EXPECT_EQ(manager().selectDotShapeIndex, c.highlightedOnEntry);
    if (c.tap >= 0) {
        // The tile's page has to be in view before the tap: 17 / 24 is page 0 and 52 / 24 is page
        // 2. The 0.3 s wait outlasts the page move of 0.2 s.
        manager().swipeTo(c.tap / 24);
        h.seconds(0.3f);
        ASSERT_TRUE(h.tapObject("DotShape " + std::to_string(c.tap)));
        EXPECT_EQ(manager().selectDotShapeIndex, c.tap);
    }
    ASSERT_TRUE(h.tapObject("SaveDotStudio"));
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, "Credits");
    EXPECT_EQ(storedIndex(), c.expectIndex);
    EXPECT_EQ(storedActivated(), c.expectActivated);
}

INSTANTIATE_TEST_SUITE_P(
    Studio, SaveTable,
    ::testing::Values(SaveCase{"fresh_no_tap", 0, 0, -1, -1, 0, 0},
                      SaveCase{"fresh_tap_17", 0, 0, 17, -1, 17, 1},
                      SaveCase{"inactive_no_tap_keeps_index", 23, 0, -1, -1, 23, 0},
                      SaveCase{"active_no_tap_keeps_style", 23, 1, -1, 23, 23, 1},
                      SaveCase{"active_tap_other", 23, 1, 52, 23, 52, 1},
                      SaveCase{"active_out_of_range_no_tap", 75, 1, -1, -1, 75, 0},
                      SaveCase{"active_negative_tap_3", -4, 1, 3, -1, 3, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Studio, ResetStoresZeroAndZeroAndReturnsToTheBoardItCameFrom) {
    storeStyle(23, 1);
    openStudio("GamePlay");
    // An unsaved choice is made first, so the reset has to discard both the stored 23 and the
    // tapped 9.
    ASSERT_TRUE(h.tapObject("DotShape 9"));
    h.seconds(0.2f);
    ASSERT_TRUE(h.tapObject("ResetDotStudio"));
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, "GamePlay");
    EXPECT_EQ(storedIndex(), 0);
    // Index 0 is itself a style, so it's this flag that says no style is in force.
    EXPECT_EQ(storedActivated(), 0);
}

TEST_F(Studio, AStoredIndexOutsideTheStylesHighlightsNothingAndIsLoggedOnce) {
    storeStyle(75, 1);
    h.enter("MainMenu");
    // Cleared after the menu, so that only messages from the studio visit are counted.
    h.log.clear();
    h.enter("DotStudio");
    h.seconds(0.3f);
    for (int n = 0; n < 60; ++n) EXPECT_FALSE(highlighted(n)) << n;
    EXPECT_EQ(h.log.count("DotStudio: stored style 75 is not one of the 60 styles; pieces keep the world colour"), 1);
}

TEST_F(Studio, ATapZoomsTheChosenTileAndReturnsTheOthersToTheDefaultScale) {
    openStudio();
    ASSERT_TRUE(h.tapObject("DotShape 5"));
    h.frames(2);  // halfway through the zoom
    ASSERT_TRUE(h.tapObject("DotShape 9"));
    h.seconds(0.2f);
    EXPECT_TRUE(highlighted(9));
    EXPECT_FALSE(highlighted(5));
    EXPECT_EQ(tile(9).transform().localScale, (engine::Vec3{0.8f, 0.8f, 1}));
    // Tile 5 was interrupted while growing and still has to end at the default. The chosen tile
    // has z at 1, so going back must restore all three axes, not just x and y.
    for (int n : {0, 5, 23, 59}) EXPECT_EQ(tile(n).transform().localScale, (engine::Vec3{0.75f, 0.75f, 0.75f})) << n;
    // The click of the studio's own source, once per tap.
    int clicks = 0;
    // Each comparison adds 0 or 1; the object name keeps clicks from other sources out of the
    // count.
    for (const auto& s : h.rt.soundsPlayed()) clicks += s.clip == "Click" && s.object == "DotStudioManager";
    EXPECT_EQ(clicks, 2);
}

TEST_F(Studio, ATileTapClicksOnlyWhileTheInterfaceSoundsAreOn) {
    // The source keeps the combined switch ("VolumeStatus", 1 while either
    // sound is on); the click is an interface sound, so it follows "UI".
    for (float ui : {1.f, 0.f}) {
        SCOPED_TRACE(ui);
        h.prefs().setFloat(Pref::UI_VOLUME_STATUS, ui);
        // Music and the combined switch stay on in both rounds, so only the interface switch can
        // silence the click.
        h.prefs().setFloat(Pref::MUSIC_VOLUME_STATUS, 1);
        h.prefs().setFloat(Pref::VOLUME_STATUS, 1);
        openStudio();
        // Sounds from opening the studio, and from the round before, must not be counted.
        h.rt.soundsPlayed().clear();
        ASSERT_TRUE(h.tapObject("DotShape 5"));
        h.seconds(0.2f);
        EXPECT_TRUE(highlighted(5));
        int audibleClicks = 0;
        for (const auto& s : h.rt.soundsPlayed())
            audibleClicks += s.clip == "Click" && s.object == "DotStudioManager" && s.volume > 0;
        // Only sounds with a volume above 0 count, so a click that is played but muted also passes
        // as silent.
        EXPECT_EQ(audibleClicks, ui > 0 ? 1 : 0);
    }
}

TEST_F(Studio, TileNamesWithoutAReadableIndexChooseNothing) {
    const std::pair<const char*, int> names[] = {{"DotShape 17", 17}, {"DotShape 0", 0},   {"DotShape 59", 59},
                                                 {"DotShape", -1},    {"DotShape ", -1},   {"DotShape x1", -1},
                                                 {"DotShape 1 2", -1}, {"DotShape -3", -1}, {"DotShape 99999999999", -1}};
    // Only digits after the single space make an index. Text, a second number, a minus sign or a
    // value too big for an int gives -1, the same value as no selection.
    for (auto [name, index] : names) EXPECT_EQ(DotStudioManager::indexFromTileName(name), index) << name;

    openStudio();
    ASSERT_TRUE(h.tapObject("DotShape 4"));
    engine::GameObject& renamed = tile(7);
    renamed.name = "DotShape seven";
    manager().selectDotShape(renamed);
    // An unreadable name leaves the earlier choice standing instead of clearing it.
    EXPECT_EQ(manager().selectDotShapeIndex, 4);
    EXPECT_TRUE(highlighted(4));
}

// A finger moving left brings the next page in, right the previous one;
// nothing pages past the first or the last.
TEST_F(Studio, SwipesPageWithinTheThreePagesAndOnlyBeyondTheThreshold) {
    openStudio();
    struct Step {
        float pixels;
        int page;
    };
    // Each step starts on the page the last one left, so the order matters. The pages run 0, 1, 1
    // (90 pixels is too short), 2, 2 (already the last), 1, 0, 0 (already the first).
    const Step steps[] = {{150, 0}, {-150, 1}, {-90, 1}, {-150, 2}, {-150, 2}, {150, 1}, {150, 0}, {101, 0}};
    for (const Step& s : steps) {
        swipe(s.pixels);
        EXPECT_EQ(manager().currentScreen, s.page) << s.pixels;
        // The container moves instead of the tiles: page 2 puts it two view widths to the left.
        EXPECT_NEAR(h.find("DotStudioItemContainer")->transform().position().x, -viewWidth() * float(s.page), 1e-4f);
        EXPECT_EQ(manager().selectDotShapeIndex, -1) << "a swipe chooses nothing";
    }
}

TEST_F(Studio, AShortDragEndingOnATileChoosesIt) {
    openStudio();
    const engine::Vec3 target = tile(6).transform().position();
    h.down(target + engine::Vec3{-0.9f, 0, 0});  // 86 pixels at this window: below the swipe threshold
    h.move(target + engine::Vec3{-0.4f, 0, 0});
    h.move(target);
    // Too short to turn the page, the drag counts as a tap where the finger lifts, here on tile 6.
    h.up();
    h.seconds(0.2f);
    EXPECT_EQ(manager().currentScreen, 0);
    EXPECT_EQ(manager().selectDotShapeIndex, 6);
    EXPECT_TRUE(highlighted(6));
}

TEST_F(Studio, TheDesktopEditorPagesByArrowKeysAndChoosesOnPress) {
    // Set before the studio opens, so the whole visit runs under the desktop editor's input rules.
    h.rt.platform().kind = engine::PlatformKind::DesktopEditor;
    openStudio();
    auto key = [&](engine::Key k) {
        h.rt.input().keyDown(k);
        h.frames(1);
        h.rt.input().keyUp(k);
        h.seconds(0.3f);
    };
    const std::pair<engine::Key, int> steps[] = {{engine::Key::Left, 0},  {engine::Key::Right, 1},
                                                 {engine::Key::Right, 2}, {engine::Key::Right, 2},
                                                 {engine::Key::Left, 1}};
    for (auto [k, page] : steps) {
        key(k);
        EXPECT_EQ(manager().currentScreen, page);
    }
    // The keys ended on page 1, which holds tiles 24 to 47, so tile 30 is in view.
    h.down(tile(30).transform().position());
    // Checked before the release: here the press itself chooses, whereas the short drag above
    // chooses on lifting.
    EXPECT_EQ(manager().selectDotShapeIndex, 30);
    h.up();
}

TEST_F(Studio, APageMoveTakesAFifthOfASecondAndANewOneStartsFromWhereTheContainerIs) {
    openStudio();
    engine::GameObject* container = h.find("DotStudioItemContainer");
    manager().swipeTo(1);
    h.seconds(0.1f);
    const float midway = container->transform().position().x;
    // Half the time has passed; the wide band of 30 to 70 percent allows for easing and frame
    // rounding.
    EXPECT_LT(midway, -0.3f * viewWidth());
    EXPECT_GT(midway, -0.7f * viewWidth());
    manager().swipeTo(0);  // back before the first move has ended
    h.seconds(0.25f);
    // If the first move were still running, it would pull the container on towards page 1 and away
    // from 0.
    EXPECT_NEAR(container->transform().position().x, 0, 1e-4f);
}

}  // namespace
