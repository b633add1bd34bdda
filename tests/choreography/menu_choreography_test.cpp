/*
 * Plays the main menu's entrance and exit on a small screen of plain items and checks when each
 * item shows. The registered screen builds the director tree from the shared item counts, so a
 * test sets those first and then calls enter(), which loads the screen and runs one frame. From
 * there run() advances frame by frame and notes when each object first becomes visible, while
 * other tests start a single director's routine by hand. The underline's width is also tested on
 * its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "motion/choreography/bottom_bar_director.h"
#include "motion/choreography/item_group_directors.h"
#include "motion/choreography/main_menu_screen_director.h"
#include "motion/choreography/underline_controller.h"
#include "motion/choreography/underline_director.h"
#include "support/harness.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Item counts of the fixture screen, set by each test before entering it.
struct FixtureCounts {
    int top = 3, modes = 4, bottom = 5;
};
// Read when the screen is built, so a change after enter() has no effect on that screen. The value
// stays set between tests, which is why each one assigns it again.
FixtureCounts counts;

void addItems(engine::Runtime& rt, GameObject& group, const std::string& prefix, int n) {
    for (int i = 0; i < n; ++i) rt.createObject(prefix + std::to_string(i), &group);
}

// The main menu's director tree with plain items: TopBar, GameModes and
// BottomBar (Underline + ButtonBar). The first top item is authored at 1.2.
engine::ScreenRegistration fixture("ChoreographyFixture", [](engine::Runtime& rt) {
    GameObject& top = rt.createObject("TopBar");
    addItems(rt, top, "Top", counts.top);
    // A rest scale other than one shows whether the entrance returns an item to its authored size
    // or simply to one.
    if (counts.top > 0) top.children()[0]->transform().localScale = {1.2f, 1.2f, 1};
    top.addComponent<TopBarDirector>();
    GameObject& modes = rt.createObject("GameModes");
    addItems(rt, modes, "Mode", counts.modes);
    modes.addComponent<GameModeDirector>();
    GameObject& bottom = rt.createObject("BottomBar");
    GameObject& underline = rt.createObject("Underline", &bottom);
    underline.addComponent<UnderlineController>();
    underline.addComponent<UnderlineDirector>();
    GameObject& bar = rt.createObject("ButtonBar", &bottom);
    addItems(rt, bar, "Button", counts.bottom);
    bar.addComponent<BottonBtnBarDirector>();
    // The underline and the button bar are built first because the director takes pointers to
    // both; the menu's director likewise takes the three finished groups.
    bottom.addComponent<BottomBarDirector>(&underline, &bar);
    rt.createObject("Menu").addComponent<MainMenuScreenDirector>(&top, &modes, &bottom);
});

class ChoreographyTest : public ::testing::Test {
public:
    Harness h;
    std::map<std::string, double> appeared;  // object name -> time it started to show
    double entryTime = 0;

    // Builds the screen the way a screen change does (its entry steps run at
    // once, at the current time), then runs one frame.
    void enter() {
        // Taken before loading, because the first entry steps run during the load and the recorded
        // times count from here.
        entryTime = h.rt.time();
        h.rt.loadScreenNow("ChoreographyFixture");
        for (GameObject* go : h.rt.allObjects()) {
            if (go->name == "Underline") {
                // The underline hides by its size, not its scale, so it is checked and recorded
                // differently from the items.
                EXPECT_EQ(go->transform().rectSize, Vec2(0, 0));
            } else if (go->parent() && go->parent()->name != "BottomBar") {
                EXPECT_EQ(go->transform().localScale, Vec3::zero()) << go->name << " hidden at creation";
            }
        }
        h.frames(1);
        record();
    }
    void record() {
        for (GameObject* go : h.rt.allObjects()) {
            bool showing = go->name == "Underline" ? go->transform().rectSize.x > 0
                                                   : go->parent() && go->transform().localScale.x > 0;
            // Keeps the first sighting only, so later frames do not overwrite an object's start
            // time.
            if (showing && !appeared.count(go->name)) appeared[go->name] = h.rt.time() - entryTime;
        }
    }
    void run(float seconds) {
        // Rounds up to whole frames and looks after each one, so a start is known to within one
        // frame.
        for (int i = 0; i < int(std::ceil(seconds / Harness::kFrame)); ++i) {
            h.frames(1);
            record();
        }
    }
    Vec3 scaleOf(const std::string& name) { return h.find(name)->transform().localScale; }
    template <class T>
    T* director(const std::string& name) { return h.find(name)->getComponent<T>(); }
};

constexpr double kFrame = Harness::kFrame;

}  // namespace

TEST_F(ChoreographyTest, GroupsPopInOneAfterAnotherOnEntry) {
    counts = {3, 4, 5};
    enter();
    run(1.6f);
    // A start is seen at the end of its frame; each hand-over to the next
    // group may cost one more frame of the scheduler.
    auto expectAt = [&](const std::string& name, double seconds, int handOvers) {
        // A failed ASSERT leaves only this lambda, so the remaining items are still checked.
        ASSERT_TRUE(appeared.count(name)) << name << " never appeared";
        EXPECT_GE(appeared[name], seconds - 1e-4) << name;
        EXPECT_LE(appeared[name], seconds + (handOvers + 1) * kFrame + 1e-4) << name;
    };
    for (int i = 0; i < 3; ++i) expectAt("Top" + std::to_string(i), 0.1 * i, 0);
    // Groups follow each other at 0.1 s per item: 3 top items put the first mode at 0.3 s, and 4
    // modes put the first button at 0.3 + 0.4 = 0.7 s. The last argument allows one extra frame
    // for each hand-over before the group.
    for (int i = 0; i < 4; ++i) expectAt("Mode" + std::to_string(i), 0.3 + 0.1 * i, 1);
    for (int i = 0; i < 5; ++i) expectAt("Button" + std::to_string(i), 0.7 + 0.1 * i, 2);
    EXPECT_EQ(appeared["Underline"], appeared["Button0"]) << "underline and buttons start in the same step";
    EXPECT_EQ(h.rt.runningRoutineCount(), 0) << "the whole entrance is over after (t + g + b) x 0.1 s";

    EXPECT_EQ(scaleOf("Top0"), Vec3(1.2f, 1.2f, 1)) << "authored rest scale, not one";
    EXPECT_EQ(scaleOf("Mode3"), Vec3::one());
    EXPECT_EQ(scaleOf("Button4"), Vec3::one());
    // Four fifths of a 540 pixel wide screen, which is 432, at a fixed height of 10.
    EXPECT_EQ(h.find("Underline")->transform().rectSize, Vec2(0.8f * 540, 10));
}

TEST_F(ChoreographyTest, EntranceTakesAsLongAsItsItems) {
    counts = {3, 4, 5};
    enter();
    // The 3 + 4 + 5 = 12 items take 1.2 s. Together with the frame enter() has run, this stops
    // shortly before the end, and the six frames that follow leave room for the hand-overs.
    run(1.2f - 3 * kFrame);
    EXPECT_GT(h.rt.runningRoutineCount(), 0);
    run(3 * kFrame + 3 * kFrame);
    EXPECT_EQ(h.rt.runningRoutineCount(), 0);
}

TEST_F(ChoreographyTest, AnEmptyGroupEndsAtOnceAndTheNextGroupFollows) {
    counts = {2, 0, 1};
    enter();
    run(0.5f);
    ASSERT_TRUE(appeared.count("Button0"));
    // Two top items put the button at 0.2 s; the empty group may cost frames for its hand-over but
    // no item time.
    EXPECT_LE(appeared["Button0"], 0.2 + 3 * kFrame + 1e-4);
    EXPECT_GE(appeared["Button0"], 0.2 - 1e-4);
}

TEST_F(ChoreographyTest, InstantUpdateSetsOneChildPerFrame) {
    counts = {3, 4, 5};
    enter();  // the entrance runs on the menu; drive the game modes on their own
    auto* modes = director<GameModeDirector>("GameModes");
    modes->endDirectionInstantly();
    // The menu's entrance would otherwise go on and drive the same items as the routine started
    // below.
    h.rt.stopRoutines(*director<MainMenuScreenDirector>("Menu"));
    modes->startCoroutine(modes->_startDirection(true));
    EXPECT_EQ(scaleOf("Mode0"), Vec3::one()) << "set in the step that starts it";
    EXPECT_EQ(scaleOf("Mode1"), Vec3::zero());
    // Starting the routine has already set the first of the four items, so three frames are enough
    // for the rest. The same holds for the exit below.
    h.frames(3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scaleOf("Mode" + std::to_string(i)), Vec3::one()) << i;

    modes->startCoroutine(modes->_endDirection(true));
    h.frames(3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scaleOf("Mode" + std::to_string(i)), Vec3::zero()) << i;
}

TEST_F(ChoreographyTest, EndDirectionTakesItemsOutInTheSameOrder) {
    counts = {3, 1, 1};
    enter();
    // The 3 + 1 + 1 items need about 0.5 s to come in, so the entrance is over before the exit
    // starts.
    run(0.8f);
    auto* top = director<TopBarDirector>("TopBar");
    top->startCoroutine(top->_endDirection(false));
    // One frame past the first item's 0.1 s. The third item's turn starts at about 0.2 s, so it
    // must still be visible; the 0.25 s that follow take the total past the 0.3 s the group needs.
    h.seconds(0.1f + kFrame);
    EXPECT_EQ(scaleOf("Top0"), Vec3::zero());
    EXPECT_GT(scaleOf("Top2").x, 0.f) << "the last item goes last";
    h.seconds(0.25f);
    EXPECT_EQ(scaleOf("Top2"), Vec3::zero());

    // Ending at the menu reaches down through the groups to the items and the underline, with no
    // frame run in between.
    director<MainMenuScreenDirector>("Menu")->endDirectionInstantly();
    EXPECT_EQ(scaleOf("Mode0"), Vec3::zero());
    EXPECT_EQ(scaleOf("Button0"), Vec3::zero());
    EXPECT_EQ(h.find("Underline")->transform().rectSize, Vec2(0, 0));
}

TEST(UnderlineControllerTest, WidthFollowsTheScreenWidthInPixelsWhenShown) {
    Harness h;
    h.rt.camera().setViewport(1080, 1920);
    GameObject& go = h.rt.createObject("Underline");
    auto* underline = go.addComponent<UnderlineController>();
    underline->showUnderline(false);
    // The constant is used as a length of time in seconds, the time the animated growth needs to
    // reach full width.
    h.seconds(UnderlineController::UNDERLINE_SCALE_SPEED);
    EXPECT_EQ(go.transform().rectSize, Vec2(864, 10));
    underline->hideUnderline(true);
    EXPECT_EQ(go.transform().rectSize, Vec2(0, 0));
    // The viewport changes while the underline is hidden, and the next show must use the new
    // width: 0.8 x 720 = 576, where 1080 gave 864. Passing true sets the size at once, so no frame
    // is run.
    h.rt.camera().setViewport(720, 1280);
    underline->showUnderline(true);
    EXPECT_EQ(go.transform().rectSize, Vec2(576, 10));
}
