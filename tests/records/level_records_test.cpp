// The bests kept per level and the board tally behind the completion sheet:
// what a move is (a piece placed, a take-back of any length), a clock that
// stops under a popup, the hint's solve setting no best, and stored values
// that cannot be a best.
#include <gtest/gtest.h>

#include "art/art.h"
#include "engine/settings.h"
#include "progress/records/level_records.h"
#include "progress/save_level_information.h"
#include "puzzle/board/brain_of_game.h"
#include "screens/board/level_tally.h"
#include "screens/board/undo_hold.h"
#include "scene/provider.h"
#include "support/harness.h"

namespace {

TEST(LevelRecords, ABestFallsOnlyToABetterFigureAndNonsenseReadsAsNone) {
    Harness h;
    engine::SettingsStore& prefs = h.prefs();
    // First solve: stored, beats nothing that was there.
    level_records::Outcome first = level_records::record(prefs, 2, 4, {9000, 20});
    EXPECT_FALSE(first.bestMilliseconds);
    EXPECT_TRUE(first.newBestTime && first.newBestMoves);
    EXPECT_EQ(prefs.getInt("BestTimeW3L5", 0), 9000);
    EXPECT_EQ(prefs.getInt("BestMovesW3L5", 0), 20);
    struct Case { int ms, moves; bool time, movesBest; int storedMs, storedMoves; };
    for (Case c : {Case{9000, 20, false, false, 9000, 20},   // a tie is no new best
                   Case{12000, 18, false, true, 9000, 18},   // slower, fewer moves
                   Case{8000, 30, true, false, 8000, 18}}) {
        level_records::Outcome o = level_records::record(prefs, 2, 4, {c.ms, c.moves});
        EXPECT_EQ(o.newBestTime, c.time) << c.ms;
        EXPECT_EQ(o.newBestMoves, c.movesBest) << c.moves;
        EXPECT_EQ(prefs.getInt("BestTimeW3L5", 0), c.storedMs);
        EXPECT_EQ(prefs.getInt("BestMovesW3L5", 0), c.storedMoves);
    }
    // A stored 0 or a negative figure is no best: the next solve replaces it.
    prefs.setInt("BestMovesW1L1", 0);
    prefs.setInt("BestTimeW1L1", -5);
    EXPECT_FALSE(level_records::bestMoves(prefs, 0, 0));
    EXPECT_FALSE(level_records::bestMilliseconds(prefs, 0, 0));
    level_records::record(prefs, 0, 0, {4000, 7});
    EXPECT_EQ(prefs.getInt("BestMovesW1L1", 0), 7);
}

TEST(LevelRecords, DurationsReadAsTheSheetShowsThem) {
    struct Case { int ms; const char* text; };
    for (Case c : {Case{0, "0.0 s"}, Case{1633, "1.6 s"}, Case{59999, "59.9 s"}, Case{60000, "1:00"},
                   Case{754000, "12:34"}, Case{3723000, "1:02:03"}, Case{-20, "0.0 s"}})
        EXPECT_EQ(level_records::clockText(c.ms), c.text) << c.ms;
}

class TallyTest : public ::testing::Test {
public:
    Harness h;
    void SetUp() override {
        art::registerAll();
        h.createRunWide();
        SaveLevelInformation::find()->SaveWorld(0);
        SaveLevelInformation::find()->SaveLevel(0);  // 3 x 3, start 7, square 4
        h.enter("GamePlay");
        h.seconds(0.5f);
    }
    BrainOfGame& board() { return *BrainOfGame::find(); }
    LevelTally& tally() { return *LevelTally::find(); }
};

// Slots: 0 top, 1 bottom, 2 left, 3 right.
TEST_F(TallyTest, PiecesAndTakeBacksAreMovesAndAPopupStopsTheClock) {
    board().StepFromHead(2);  // 7 -> 6
    board().StepFromHead(0);  // 6 -> 3
    board().StepFromHead(0);  // 3 -> 0
    h.frames(1);
    EXPECT_EQ(tally().moves(), 3);
    board().ClearToStart();   // three pieces back in one take-back
    h.frames(1);
    EXPECT_EQ(tally().moves(), 4);
    EXPECT_EQ(tally().undos(), 1);
    const int before = tally().milliseconds();
    engine::GameObject& pause = h.rt.instantiateAt(Provider::getTemplate("PausePopup"), {0, 0, -5}, 0);
    h.seconds(5.f);
    EXPECT_EQ(tally().milliseconds(), before);
    h.rt.destroy(pause);
    h.seconds(1.f);
    EXPECT_NEAR(tally().milliseconds(), before + 1000, 20);
    EXPECT_FALSE(tally().settled());  // not won yet
}

// Steps within one frame are each counted; the undo button's hold (its press
// takes one piece, the hold the rest) is one take-back.
TEST_F(TallyTest, StepsBetweenTwoFramesAndAHeldUndoAreCountedAsTheyHappen) {
    board().StepFromHead(3);  // 7 -> 8
    board().UndoLastPiece();  // back to 7, in the same frame
    board().StepFromHead(2);  // 7 -> 6
    h.frames(1);
    EXPECT_EQ(board().pathCells(), (std::vector<int>{7, 6}));
    EXPECT_EQ(tally().moves(), 3);
    EXPECT_EQ(tally().undos(), 1);
    board().StepFromHead(0);  // 6 -> 3
    board().StepFromHead(0);  // 3 -> 0
    h.frames(1);
    h.down(h.find("Undo")->transform().position());
    h.seconds(UndoHold::kHoldSeconds + 0.1f);
    h.up();
    h.frames(1);
    ASSERT_EQ(board().pathCells(), std::vector<int>{7});
    EXPECT_EQ(tally().moves(), 6);
    EXPECT_EQ(tally().undos(), 2);
    // A tap after the hold is a take-back of its own.
    board().StepFromHead(2);
    h.frames(1);
    ASSERT_TRUE(h.tapObject("Undo"));
    EXPECT_EQ(tally().moves(), 8);
    EXPECT_EQ(tally().undos(), 3);
}

TEST_F(TallyTest, TheHintsSolveCountsNoMoveAndSetsNoBest) {
    board().StepFromHead(2);
    h.frames(1);
    board().DisplayPath(100);
    h.seconds(4.f);
    ASSERT_TRUE(board().playerWonGame);
    std::optional<LevelTally::Result> r = tally().settled();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->withHint);
    EXPECT_EQ(r->solve.moves, 1);  // the player's own piece before the hint
    EXPECT_FALSE(h.prefs().hasKey("BestTimeW1L1"));
    EXPECT_FALSE(h.prefs().hasKey("BestMovesW1L1"));
}

}  // namespace
