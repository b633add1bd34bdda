/*
 * Checks that the hint plays a full solution by itself: it cuts the player's line back to the
 * start piece, lays the remaining cells on a timer and ends in an ordinary win. DisplayPath()
 * starts it, after which the tests step frames and compare the path with the catalogue solution.
 * Further tests run the path search directly, on a board that can be covered and on one that
 * cannot.
 */
#include "board_fixture.h"
#include "puzzle/solver/select_solver_type.h"

namespace {

// The hint reads the built-in solution, so these boards come from the catalogue.
struct Hint : BoardFixture {
    void SetUp() override {
        BoardFixture::SetUp();
        // The level is made current before play(), so the board on show and the built-in solution
        // belong together.
        store->SaveWorld(0);
        store->SaveLevel(0);  // "3,3,7,4", solution 7,6,3,0,1,2,5,8
        play();
    }
};

TEST_F(Hint, CutsBackToTheStartAndPlacesTheSolutionATenthOfASecondApart) {
    dragAndRelease({7, 8, 5});
    brain().DisplayPath(100);
    EXPECT_TRUE(brain().isSolverUsing);
    EXPECT_EQ(path(), std::vector<int>{7});
    // Entry i describes solution piece i + 1 by where the piece before it lies: 0 for three cells
    // higher in number, 1 for three lower, 2 for the right, 3 for the left. Cell 6 follows 7 on
    // its right, giving 2; cell 5 follows 2, giving 1. The last entry has no piece and stays 0.
    EXPECT_EQ(brain().connection, (std::vector<int>{2, 0, 0, 3, 3, 1, 1, 0}));
    h.frames(1);
    EXPECT_EQ(path(), (std::vector<int>{7, 6}));
    h.seconds(0.1f);
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3}));
    // Five pieces are still to come at 0.1 s each, hence half a second.
    h.seconds(0.5f);
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3, 0, 1, 2, 5, 8}));
    EXPECT_EQ(shownConnector(8), 1);
    h.frames(2);
    EXPECT_TRUE(brain().playerWonGame);
    EXPECT_NE(h.find("LevelCompletedPopup(Clone)"), nullptr);
    EXPECT_EQ(h.prefs().getInt("World1LevelCompleted", -1), 0);
}

// Pressed before the touch input has placed the start piece (the board's
// first 0.2 s), the hint starts from the start piece all the same.
TEST(HintAtOnce, PressedInTheBoardsFirstFramesStillStartsOnTheStartCell) {
    art::registerAll();
    Harness h;
    h.createRunWide();
    SaveLevelInformation* store = SaveLevelInformation::find();
    store->SaveWorld(0);
    store->SaveLevel(0);
    h.enter("GamePlay");
    ASSERT_TRUE(h.tapObject("Solver"));
    BrainOfGame* brain = BrainOfGame::find();
    ASSERT_NE(brain, nullptr);
    h.seconds(1.5f);
    EXPECT_EQ(brain->pathCells(), (std::vector<int>{7, 6, 3, 0, 1, 2, 5, 8}));
    EXPECT_EQ(brain->playerOnPath.size(), 8u) << "one start piece, not two";
    EXPECT_TRUE(brain->playerWonGame);
    EXPECT_EQ(h.prefs().getInt("World1LevelCompleted", -1), 0);
}

TEST_F(Hint, ConnectorCodeOfAPieceWithoutThePreviousCellAsNeighbourIsZero) {
    brain().neighbourArray[6] = {-1, -1, -1, -1};  // cell 6 no longer lists 7
    brain().DisplayPath(100);
    EXPECT_EQ(brain().connection[0], 0);
    EXPECT_EQ(brain().connection[3], 3);  // the other pieces keep theirs (1 after 0 on its left)
}

TEST_F(Hint, TouchesAndASecondPressAreIgnoredOnceItRuns) {
    brain().DisplayPath(100);
    h.seconds(0.2f);
    // An accepted tap on 7, the start, would cut the line back to one piece, so a count that has
    // not shrunk shows the tap was ignored.
    size_t placed = path().size();
    brain().DisplayPath(100);
    h.tap(cell(7));
    EXPECT_GE(path().size(), placed);
    EXPECT_TRUE(h.log.count("Passed Initial Check") == 1);
}

TEST_F(Hint, DoesNothingAfterTheLevelIsComplete) {
    dragAndRelease({7, 6, 3, 0, 1, 2, 5, 8});
    h.frames(1);
    brain().DisplayPath(100);
    EXPECT_FALSE(brain().isSolverUsing);
    EXPECT_EQ(h.log.count("Passed Initial Check"), 0);
}

TEST_F(Hint, TheSearchFindsTheBuiltInPathOrLeavesEverythingClear) {
    auto& b = brain();
    b.FindPathUsingGraph(b.startPosition);
    EXPECT_EQ(b.path, (std::vector<int>{7, 6, 3, 0, 1, 2, 5, 8}));
    EXPECT_TRUE(b.breakFromAllRecursions);
    // ctr equals the number of cells on the finished path, here all eight.
    EXPECT_EQ(b.ctr, 8);
}

TEST(HintChoice, TextsUseIntegerPercentages) {
    EXPECT_EQ(SelectSolverType::choiceText(40, 20), "Connect 8 dots");
    // 41 * 40 / 100 is 16.4 and 41 * 60 / 100 is 24.6; both are cut down, not rounded, to 16 and
    // 24.
    EXPECT_EQ(SelectSolverType::choiceText(41, 40), "Connect 16 dots");
    EXPECT_EQ(SelectSolverType::choiceText(41, 60), "Connect 24 dots");
}

}  // namespace

namespace {

using Search = BoardFixture;

TEST_F(Search, ABoardWithoutACoveringPathLeavesTheStackEmpty) {
    // From cell 1 the path can go to 0 or to 2, and either way the other end stays uncovered.
    setLevel(1, 3, 1, {});  // starting in the middle of a row of three
    play();
    auto& b = brain();
    b.FindPathUsingGraph(b.startPosition);
    EXPECT_TRUE(b.path.empty());
    EXPECT_EQ(b.ctr, 0);
    EXPECT_FALSE(b.breakFromAllRecursions);
}

}  // namespace
