// Board screens reached before any level was made current (a fresh run holds
// 0 rows and columns) must still build a playable board instead of dividing
// by the column count.
#include "board_fixture.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/catalogue/level_pool.h"

namespace {

struct BoardWithoutLevel : BoardFixture {
    void SetUp() override {
        BoardFixture::SetUp();
        setLevel(0, 0, 0, {});
    }
    // The store now describes a real catalogue level and the board was built from it.
    void expectBoardOfCurrentLevel() {
        LevelInformation level = LevelPool::getLevel(store->worldNum, store->levelNum);
        ASSERT_GT(store->numOfColumns, 0);
        EXPECT_EQ(store->numOfColumns, level.GetNumOfColumns());
        EXPECT_EQ(store->numOfRows, level.GetNumOfRows());
        EXPECT_EQ(brain().noOfColumns, store->numOfColumns);
        EXPECT_EQ(brain().numOfSteps, store->numOfSteps);
        EXPECT_EQ(path(), std::vector<int>{store->startingPosition});
    }
};

TEST_F(BoardWithoutLevel, TheEndlessBoardDrawsARandomLevelFirst) {
    h.rt.random().seed(11);
    play("DotInfinity");
    expectBoardOfCurrentLevel();
    EXPECT_EQ(BrainOfGame::levelNumber, store->levelNum + store->worldNum * 160);
}

TEST_F(BoardWithoutLevel, TheJourneyBoardLoadsTheCurrentWorldAndLevel) {
    play("GamePlay");
    EXPECT_EQ(store->worldNum, 0);
    EXPECT_EQ(store->levelNum, 0);
    expectBoardOfCurrentLevel();
    EXPECT_EQ(brain().startPosition, 7);
    dragAndRelease({7, 6, 3, 0, 1, 2, 5, 8});
    h.frames(1);
    EXPECT_TRUE(brain().playerWonGame);
}

TEST_F(BoardWithoutLevel, TheHintOnATutorialStepWithoutBoardPlacesNothing) {
    BoardGenerator::tutorialLevel = 4;
    play("InteractiveTutorial");
    brain().DisplayPath(100);
    h.seconds(1);
    EXPECT_TRUE(path().empty());
    EXPECT_EQ(brain().movesMadeByPlayer, 0);
}

}  // namespace
