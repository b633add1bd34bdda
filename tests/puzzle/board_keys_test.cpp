// Keyboard play and the undo button on the board: every key goes through the
// same rules as the touch it stands for.
#include "board_fixture.h"
#include "scene/scene.h"
#include "screens/board/undo_hold.h"

namespace {

using engine::Key;
using BoardKeys = BoardFixture;

struct KeyCase {
    const char* key;
    Key k;
    bool ctrl;
    std::vector<int> before;  // dragged first (the start cell first)
    std::vector<int> after;
};

// The fixture's board: 3 x 3, start 7, square on 4.
//   0 1 2
//   3 # 5
//   6 7 8
TEST_F(BoardKeys, KeysStepThePathFromItsHeadByTheTouchRules) {
    const KeyCase cases[] = {
        {"left", Key::Left, false, {7}, {7, 6}},
        {"a", Key::A, false, {7}, {7, 6}},
        {"right", Key::Right, false, {7}, {7, 8}},
        {"d", Key::D, false, {7}, {7, 8}},
        {"up onto the square", Key::Up, false, {7}, {7}},
        {"w onto the square", Key::W, false, {7}, {7}},
        {"down off the board", Key::Down, false, {7}, {7}},
        {"s off the board", Key::S, false, {7}, {7}},
        {"up", Key::Up, false, {7, 6}, {7, 6, 3}},
        {"w", Key::W, false, {7, 6, 3}, {7, 6, 3, 0}},
        {"down onto the piece before the head steps back", Key::Down, false, {7, 6, 3, 0}, {7, 6, 3}},
        {"s", Key::S, false, {7, 6, 3, 0, 1, 2}, {7, 6, 3, 0, 1, 2, 5}},
        {"backspace", Key::Backspace, false, {7, 6, 3}, {7, 6}},
        {"ctrl+z", Key::Z, true, {7, 6, 3}, {7, 6}},
        {"backspace on the start and one piece", Key::Backspace, false, {7, 6}, {7}},
        {"ctrl+z on the start and one piece", Key::Z, true, {7, 6}, {7}},
        {"backspace on the start piece alone", Key::Backspace, false, {7}, {7}},
        {"z without ctrl", Key::Z, false, {7, 6, 3}, {7, 6, 3}},
        {"ctrl+a is no step", Key::A, true, {7}, {7}},
    };
    for (const KeyCase& c : cases) {
        play();
        dragAndRelease(c.before);
        ASSERT_EQ(path(), c.before) << c.key;
        h.key(c.k, c.ctrl);
        EXPECT_EQ(path(), c.after) << c.key;
    }
}

TEST_F(BoardKeys, AStepOntoAnEarlierPieceThatIsNotThePreviousOneDoesNothing) {
    setLevel(2, 3, 0, {});  // 0 1 2 / 3 4 5
    play();
    dragAndRelease({0, 1, 4, 3});
    h.key(Key::Up);  // 0 lies above the head, but is not the piece before it
    EXPECT_EQ(path(), (std::vector<int>{0, 1, 4, 3}));
}

TEST_F(BoardKeys, KeysCompleteALevelLikeTouches) {
    play();
    for (Key k : {Key::Left, Key::Up, Key::Up, Key::Right, Key::Right, Key::Down, Key::Down}) h.key(k);
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3, 0, 1, 2, 5, 8}));
    h.frames(2);
    EXPECT_TRUE(brain().playerWonGame);
    EXPECT_NE(h.find("LevelCompletedPopup(Clone)"), nullptr);
    h.key(Key::Left);  // the won board takes no more steps
    EXPECT_EQ(path().size(), 8u);
}

TEST_F(BoardKeys, KeysWaitWhileThePauseMenuIsUp) {
    play();
    h.back();  // opens the pause menu on "GamePlay"
    ASSERT_NE(h.rt.findWithTag("Popup"), nullptr);
    h.key(Key::Left);
    EXPECT_EQ(path(), std::vector<int>{7});
}

TEST_F(BoardKeys, HAsksForTheHintAsTheHintButtonDoes) {
    play();
    h.key(Key::H);
    EXPECT_TRUE(brain().isSolverUsing);
    h.key(Key::Left);  // the solver has the board
    h.seconds(3);
    EXPECT_EQ(path().size(), 8u);
}

TEST_F(BoardKeys, EnterPressesThePopupsMainButton) {
    play();
    h.back();
    ASSERT_NE(h.find("PausePopup(Clone)"), nullptr);
    h.key(Key::Enter);  // "Resume"
    h.frames(1);
    EXPECT_EQ(h.rt.findWithTag("Popup"), nullptr);

    // The audio popup's switches are toggles: Enter closes it instead.
    ASSERT_TRUE(h.tapObject("Volume"));
    h.seconds(1);  // its buttons come in one after another
    ASSERT_NE(h.find("AudioPopup(Clone)"), nullptr);
    h.key(Key::Enter);
    h.frames(1);
    EXPECT_EQ(h.rt.findWithTag("Popup"), nullptr);
    EXPECT_EQ(h.prefs().getFloat("UiVolumeStatus", 1), 1);

    store->worldNum = 0;
    store->levelNum = 3;
    dragAndRelease({7, 6, 3, 0, 1, 2, 5, 8});
    h.frames(2);
    ASSERT_NE(h.find("LevelCompletedPopup(Clone)"), nullptr);
    h.key(Key::Enter);  // "Next Level"
    h.frames(1);
    EXPECT_EQ(store->levelNum, 4);
    EXPECT_EQ(h.find("LevelCompletedPopup(Clone)"), nullptr);
}

TEST_F(BoardKeys, EnterOnTheWorldCompletedPopupGoesOnToTheWorlds) {
    store->SaveWorld(0);
    store->levelNum = 159;
    play();
    dragAndRelease({7, 6, 3, 0, 1, 2, 5, 8});
    h.seconds(1);  // the way on comes in turn
    ASSERT_NE(h.find("WorldCompleted(Clone)"), nullptr);
    h.key(Key::Enter);  // "Next World"
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, "WorldSelect");
}

TEST_F(BoardKeys, TheUndoButtonTakesOnePieceBackAndAHoldClearsToTheStart) {
    play();
    dragAndRelease({7, 6, 3, 0, 1});
    ASSERT_TRUE(h.tapObject("Undo"));
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3, 0}));

    h.down(h.find("Undo")->transform().position());
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3}));  // the press itself is one step back
    h.seconds(UndoHold::kHoldSeconds * 0.5f);
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3}));
    h.seconds(UndoHold::kHoldSeconds * 0.6f);
    EXPECT_EQ(path(), std::vector<int>{7});
    h.up();
    h.tapObject("Undo");
    EXPECT_EQ(path(), std::vector<int>{7});  // the start piece stays
}

// A tap is one step back, however long the pointer then rests on the
// button; with only the start and one piece, that piece goes. The hold that
// clears the line takes 0.6 s.
TEST_F(BoardKeys, ATapOnUndoIsOneStepAndOnlyAHoldOfSixTenthsOfASecondClears) {
    play();
    dragAndRelease({7, 6, 3, 0, 1});
    ASSERT_TRUE(h.tapObject("Undo"));
    h.seconds(1.0f);  // released, the pointer still over the button
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3, 0})) << "the tap took one piece and nothing more";

    dragAndRelease({0, 1});
    h.down(h.find("Undo")->transform().position());
    h.seconds(0.55f);
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3, 0})) << "0.55 s is not yet a hold";
    h.seconds(0.1f);
    EXPECT_EQ(path(), std::vector<int>{7}) << "0.65 s is";
    h.up();

    dragAndRelease({7, 6});
    ASSERT_TRUE(h.tapObject("Undo"));
    EXPECT_EQ(path(), std::vector<int>{7});
}

}  // namespace
