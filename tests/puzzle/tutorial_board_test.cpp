#include "board_fixture.h"
#include "puzzle/board/board_generator.h"
#include "scene/scene.h"
#include "screens/buttons/button_actions.h"
#include "screens/ui/ui_kit.h"

namespace {

struct TutorialBoard : BoardFixture {
    void step(int n) {
        BoardGenerator::tutorialLevel = n;
        play("InteractiveTutorial");
    }
    std::string text(const char* name) { return h.find(name)->getComponent<engine::TextRenderer>()->text; }
    bool tileShown(int k) { return brain().getComponent<BoardGenerator>()->tempTiles[size_t(k)]->activeSelf(); }
};

TEST_F(TutorialBoard, StepZeroRevealsItsSecondTextAfterOneAndAHalfSeconds) {
    step(0);
    EXPECT_EQ(text("Counter"), "1/4");
    EXPECT_EQ(text("TutorialText"), "In Tessaline you connect DOTS.");
    EXPECT_EQ(path(), std::vector<int>{0});
    h.seconds(1.3f);
    EXPECT_EQ(text("TutorialText"),
              "In Tessaline you connect DOTS.\n\nTap/Drag to the grey DOT\nto connect.");
}

TEST_F(TutorialBoard, StepTwoShowsSquaresAtOnceAndLateCellsAfterThreeSeconds) {
    step(2);
    auto* builder = brain().getComponent<BoardGenerator>();
    EXPECT_EQ(builder->tempTiles[0]->tag, "BlockedTile");
    EXPECT_EQ(builder->tempTiles[4]->tag, "BlockedTile");
    for (int k : {2, 5, 6, 7, 8}) EXPECT_FALSE(tileShown(k)) << k;
    h.seconds(3.f);
    for (int k : {2, 5, 6, 7, 8}) EXPECT_TRUE(tileShown(k)) << k;
    EXPECT_TRUE(text("TutorialText").ends_with("Here! Now solve."));
}

TEST_F(TutorialBoard, StepOneRemovesCellsAndCompletesIntoItsPopupStayingTouchable) {
    step(1);
    for (int k : {0, 3, 5, 8}) EXPECT_FALSE(tileShown(k)) << k;
    h.seconds(3.f);
    dragAndRelease({6, 7, 4, 1, 2});
    h.frames(1);
    EXPECT_TRUE(brain().playerWonGame);
    EXPECT_TRUE(brain().isInputEnabled);
    EXPECT_NE(h.find("TutorialPopup1(Clone)"), nullptr);
    EXPECT_EQ(h.prefs().getInt("session", 0), 0);
    // Still touchable under the popup: a finger on a piece cuts the path
    // (the popup's sheet covers only the bottom of the view, and no veil
    // over the board takes the touch).
    h.down(cell(4));
    h.frames(1);
    EXPECT_EQ(path(), (std::vector<int>{6, 7, 4}));
    h.up();
}

TEST_F(TutorialBoard, LaterStepNumbersHaveNoBoardAndIgnoreTouches) {
    step(4);
    EXPECT_EQ(text("Counter"), "5/4");
    EXPECT_EQ(text("TutorialText"), "");
    EXPECT_TRUE(path().empty());
    h.tap({0, 0, 0});
    EXPECT_TRUE(path().empty());
}

// The hint on a tutorial step plays a covering path of the board shown, not
// the stored journey level's solution (another board: its cells would land on
// removed or hidden cells and the step could never complete).
TEST_F(TutorialBoard, TheHintSolvesTheTutorialBoardShown) {
    store->SaveWorld(0);
    store->SaveLevel(0);  // a 3 x 3 journey level whose solution starts on 7
    struct Case { int step; std::vector<int> path; };
    for (const Case& c : {Case{0, {0, 1}}, Case{1, {6, 7, 4, 1, 2}}, Case{2, {3, 6, 7, 8, 5, 2, 1}}}) {
        step(c.step);
        brain().DisplayPath(100);
        h.seconds(1.f);
        EXPECT_EQ(path(), c.path) << "step " << c.step;
        EXPECT_TRUE(brain().playerWonGame) << "step " << c.step;
        EXPECT_NE(h.find("TutorialPopup" + std::to_string(c.step) + "(Clone)"), nullptr) << "step " << c.step;
    }
}

// Each step is the tutorial screen entered again. The back key leaves the
// tutorial for the screen it was entered from on every step, as it does on
// the first, instead of entering the step it is on once more.
TEST_F(TutorialBoard, BackLeavesTheTutorialFromEveryStep) {
    for (const char* from : {"MainMenu", "HowToPlay"}) {
        h.enter(from);
        step(0);
        for (int next = 1; next <= 3; ++next) {
            ButtonActions::performButtonAction(ui::makeButton(h.rt, "LoadTuturial", "", "", {0, 0, 0}, {1, 1}));
            h.seconds(0.3f);
            EXPECT_EQ(Scene::CURRENT_SCENE, "InteractiveTutorial");
            EXPECT_EQ(text("Counter"), std::to_string(next + 1) + "/4");
        }
        h.back();
        h.frames(1);
        EXPECT_EQ(Scene::CURRENT_SCENE, from);
    }
}

}  // namespace
