/*
 * Drives the board with presses, drags and releases and checks which cells the path then holds. A
 * press on a piece cuts the path back to it, a move onto the piece before the head takes one piece
 * off, and a free neighbour of the head is added. The fixture's 3 x 3 board is used throughout,
 * with start 7 and a square on 4, so a full path has eight cells.
 */
#include "board_fixture.h"
#include "puzzle/board/board_generator.h"

namespace {

using BoardPath = BoardFixture;

TEST_F(BoardPath, StartPieceAppearsWithTheTouchInputAfterAFifthOfASecond) {
    // play() is avoided here because it would already wait past the moment when the path is still
    // empty.
    h.enter("GamePlay");
    EXPECT_TRUE(path().empty());
    h.seconds(0.25f);
    EXPECT_EQ(path(), std::vector<int>{7});
    EXPECT_EQ(brain().movesMadeByPlayer, 1);
    // -1 means the piece is there with no connector shown; a missing piece would give -2.
    EXPECT_EQ(shownConnector(7), -1);
}

TEST_F(BoardPath, DrawingTheWholeBoardWinsOnTheFirstFrameWithoutAPress) {
    play();
    drag({7, 6, 3, 0, 1, 2, 5, 8});
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3, 0, 1, 2, 5, 8}));
    h.frames(3);  // finger still down: nothing happens
    EXPECT_FALSE(brain().cut);
    EXPECT_EQ(h.find("LevelCompletedPopup(Clone)"), nullptr);
    h.up();
    // The release sets cut, and the following frame turns the full board into a win.
    EXPECT_TRUE(brain().cut);
    h.frames(1);
    EXPECT_TRUE(brain().playerWonGame);
    EXPECT_NE(h.find("LevelCompletedPopup(Clone)"), nullptr);
}

TEST_F(BoardPath, RefusedTouchesLeaveThePathAlone) {
    play();
    struct Case { const char* what; int target; };
    for (Case c : {Case{"blocked square", 4}, Case{"free tile not next to the end", 2}, Case{"diagonal neighbour", 3}}) {
        h.tap(cell(c.target));
        EXPECT_EQ(path(), std::vector<int>{7}) << c.what;
    }
    h.tap(cell(8));
    EXPECT_EQ(path(), (std::vector<int>{7, 8}));
    EXPECT_EQ(shownConnector(8), 3);  // the previous piece is to the left
}

TEST_F(BoardPath, ConnectorsPointBackToThePreviousPiece) {
    play();
    dragAndRelease({7, 6, 3, 0, 1});
    EXPECT_EQ(shownConnector(6), 2);  // previous piece to the right
    EXPECT_EQ(shownConnector(3), 0);  // below
    EXPECT_EQ(shownConnector(0), 0);
    EXPECT_EQ(shownConnector(1), 3);  // to the left
    h.tap(cell(2));
    h.tap(cell(5));
    EXPECT_EQ(shownConnector(5), 1);  // above
}

TEST_F(BoardPath, APressOnAnEarlierPieceCutsThePathBackToIt) {
    play();
    dragAndRelease({7, 6, 3, 0});
    h.tap(cell(6));
    EXPECT_EQ(path(), (std::vector<int>{7, 6}));
    auto& b = brain();
    EXPECT_EQ(b.movesMadeByPlayer, 2);
    // A freed cell holds its own index again, 0 and 3 here, and its open tile is shown once more.
    EXPECT_EQ(b.tileMatrix[0][0], 0);
    EXPECT_EQ(b.tileMatrix[1][0], 3);
    auto* builder = b.getComponent<BoardGenerator>();
    EXPECT_TRUE(builder->tempTiles[0]->activeSelf());
    EXPECT_TRUE(builder->tempTiles[3]->activeSelf());
    EXPECT_FALSE(builder->tempTiles[6]->activeSelf());
}

TEST_F(BoardPath, DraggingBackRemovesOnePiecePerCellButNeverTheStart) {
    play();
    dragAndRelease({7, 6, 3, 0});
    // The press on 0, the head, removes nothing; the move onto 3 then takes 0 off.
    drag({0, 3});
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3}));
    h.move(cell(6));
    EXPECT_EQ(path(), (std::vector<int>{7, 6}));
    h.move(cell(7));
    h.move(cell(6));
    h.up();
    // Back onto the start removes 6; 6 is then a free neighbour again.
    EXPECT_EQ(path(), (std::vector<int>{7, 6}));
    EXPECT_EQ(path().front(), 7);
}

TEST_F(BoardPath, FirstTouchOnTheLastPieceRemovesNothingButSounds) {
    play();
    dragAndRelease({7, 6, 3});
    int before = placeSounds();
    h.tap(cell(3));
    EXPECT_EQ(path(), (std::vector<int>{7, 6, 3}));
    EXPECT_EQ(placeSounds(), before + 1);
}

TEST_F(BoardPath, APressStartingInAGapCountsItsFirstPieceAsTheFirstTouch) {
    play();
    dragAndRelease({7, 6, 3, 0});
    // Midway between two cells no tile is hit, so 6 is the first piece touched and cuts off both 3
    // and 0 at once.
    engine::Vec3 gap = (cell(6) + cell(7)) * 0.5f;
    h.down(gap);
    h.move(cell(6));
    EXPECT_EQ(path(), (std::vector<int>{7, 6}));
    h.up();
}

TEST_F(BoardPath, TouchesCountButDoNothingOnceInputIsOff) {
    play();
    brain().isInputEnabled = false;
    h.down(cell(6));
    h.frames(2);
    // One count for the press and one for each of the two frames it is held.
    EXPECT_EQ(brain().touchCounter, 3);
    EXPECT_EQ(path(), std::vector<int>{7});
    h.up();
    EXPECT_EQ(brain().touchCounter, 0);
}

TEST_F(BoardPath, EveryPlacementAndCutPlaysThePlaceSound) {
    play();
    int afterStart = placeSounds();
    EXPECT_EQ(afterStart, 1);
    dragAndRelease({7, 6, 3});  // the press on 7 is a cut to 7: one sound
    // The start piece, the cut to 7, and then pieces 6 and 3 make 4.
    EXPECT_EQ(placeSounds(), 4);
    h.tap(cell(7));
    EXPECT_EQ(placeSounds(), 5);
}

TEST_F(BoardPath, DirectConnectionNeedsConsecutivePieces) {
    play();
    dragAndRelease({7, 6, 3, 0});
    auto& b = brain();
    EXPECT_TRUE(b.isDirectlyConnected(3, 0));
    EXPECT_TRUE(b.isDirectlyConnected(6, 7));
    // 7 and 3 are both on the path, but 6 lies between them.
    EXPECT_FALSE(b.isDirectlyConnected(7, 3));
    h.tap(cell(7));
    EXPECT_FALSE(brain().isDirectlyConnected(7, 7));
}

TEST_F(BoardPath, TheHaloGrowsOnceThenShrinksAway) {
    play();
    h.tap(cell(6));
    engine::GameObject* anim = brain().playerOnPath.back()->findChild("Anim");
    ASSERT_TRUE(anim->activeSelf());
    h.frames(2);
    float growing = anim->transform().localScale.x;
    EXPECT_GT(growing, 0.7f);
    h.seconds(1.f);
    EXPECT_EQ(anim->transform().localScale, engine::Vec3::zero());
}

}  // namespace
