/*
 * Checks how a level's row and column counts become positions, scales and neighbour tables, and
 * how the blocked squares look and spin. A test writes the level into the store with setLevel(),
 * then play() enters the screen, which builds the board from it, so the order matters. Results are
 * read back through brain(), whose object also carries the BoardGenerator with the tile objects.
 * Stored switches such as StarEnabled are likewise written before the screen is entered.
 */
#include <cmath>

#include "board_fixture.h"
#include "motion/ambient/random_rotator.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/board_sizes.h"
#include "puzzle/board/tile_info.h"
#include "screens/board/board_screen.h"

namespace {

using BoardLayout = BoardFixture;

TEST(BoardSizes, TablesByColumnCount) {
    struct Row { int columns; float factor, tile; };
    // A tile measures 1.28 times its factor, for example 0.375 * 1.28 = 0.48. The factor moves in
    // steps: 3 and 6 columns share one, 7 gets a smaller one, and 15 jumps back up to 0.5.
    const Row rows[] = {{3, 0.375f, 0.48f},   {6, 0.375f, 0.48f},   {7, 0.35f, 0.44799998f},
                        {8, 0.2925f, 0.3744f}, {10, 0.2625f, 0.33599997f}, {12, 0.2125f, 0.272f},
                        {14, 0.175f, 0.22399999f}, {15, 0.5f, 0.64f}, {17, 0.375f, 0.48f}};
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(board_sizes::sizeFactor(r.columns), r.factor) << r.columns;
        EXPECT_FLOAT_EQ(board_sizes::tileSize(r.columns), r.tile) << r.columns;
        EXPECT_FLOAT_EQ(board_sizes::gapBetweenTiles(r.columns), r.tile * 0.7f) << r.columns;
    }
}

TEST_F(BoardLayout, SixByEightGridIsCentredWithItsPiecesAndTilesScaled) {
    setLevel(8, 6, 0, {});
    play();
    auto* builder = brain().getComponent<BoardGenerator>();
    // Neighbouring centres lie 0.48 + 0.336 = 0.816 apart, so the first of 6 columns sits 2.5 *
    // 0.816 = 2.04 left of the middle and the first of 8 rows 3.5 * 0.816 = 2.856 above it.
    engine::Vec2 spawn = BoardGenerator::spawnPosition(6, 8, {0.48f, 0.48f}, 0.336f, 0);
    EXPECT_NEAR(spawn.x, -2.04f, 1e-5);
    EXPECT_NEAR(spawn.y, 2.856f, 1e-5);
    engine::Vec3 last = BoardGenerator::cellCentre(spawn, {0.48f, 0.48f}, 0.336f, 7, 5);
    EXPECT_NEAR(last.x, 2.04f, 1e-5);
    EXPECT_NEAR(last.y, -2.856f, 1e-5);
    // On the screen the board sits `offset` lower.
    EXPECT_NEAR(cell(0).y, 2.856f - board_screen::kBoardOffset, 1e-5);
    // 0.35625 is 0.375 * 0.95: an open tile is drawn slightly smaller than a piece.
    EXPECT_NEAR(builder->tempTiles[0]->transform().localScale.x, 0.35625f, 1e-6);
    EXPECT_NEAR(brain().playerOnPath[0]->transform().localScale.x, 0.375f, 1e-6);
}

TEST_F(BoardLayout, EightColumnsUseTheirOwnScale) {
    setLevel(8, 8, 0, {});
    play();
    auto* builder = brain().getComponent<BoardGenerator>();
    EXPECT_FLOAT_EQ(builder->tileSize.x, 0.3744f);
    EXPECT_FLOAT_EQ(builder->gapBetweenTiles, 0.26208f);
    EXPECT_NEAR(builder->tempTiles[0]->transform().localScale.x, 0.2925f * 0.95f, 1e-6);
    EXPECT_NEAR(brain().playerOnPath[0]->transform().localScale.x, 0.2925f, 1e-6);
}

TEST_F(BoardLayout, TheBoardFitsThePlayAreaBelowTheTopBarForEveryColumnCount) {
    engine::GameObject* bar = nullptr;
    for (int columns = 3; columns <= 12; ++columns) {
        int rows = columns + 4;  // taller than any built-in level of that width
        setLevel(rows, columns, 0, {});
        play();
        // play() enters the screen again for this width, so the bar is looked up afresh.
        bar = h.find("TopBar");
        ASSERT_NE(bar, nullptr);
        // cell() gives centres, so half a tile is added to reach the edges. With 10 columns the
        // right edge is 4.5 * 0.5712 + 0.168 = 2.7384, just inside the limit of 2.8125.
        float half = BoardGenerator::getTileSize(columns) / 2;
        float top = cell(0).y + half, bottom = cell(rows * columns - 1).y - half;
        float left = cell(0).x - half, right = cell(columns - 1).x + half;
        EXPECT_LT(top, bar->transform().position().y - 0.35f) << columns;
        EXPECT_GT(bottom, -5.f) << columns;
        EXPECT_GT(left, -5.625f / 2) << columns;
        EXPECT_LT(right, 5.625f / 2) << columns;
    }
}

TEST_F(BoardLayout, NeighbourListsGiveMinusOneForEdgesAndSquares) {
    play();
    auto& b = brain();
    // The order is above, below, left, right.
    EXPECT_EQ(b.neighbourArray[7], (std::array<int, 4>{-1, -1, 6, 8}));  // 4 above is a square
    EXPECT_EQ(b.neighbourArray[0], (std::array<int, 4>{-1, 3, -1, 1}));
    // The square's own list is still filled in; that it cannot be walked shows in graphOfTiles.
    EXPECT_EQ(b.neighbourArray[4], (std::array<int, 4>{1, 7, 3, 5}));
    EXPECT_EQ(b.tileMatrix[1][1], -1);
    EXPECT_EQ(b.graphOfTiles[7][6], 1);
    EXPECT_EQ(b.graphOfTiles[7][4], 0);
    EXPECT_EQ(b.graphOfTiles[4][1], 0);  // a square links nothing
    EXPECT_EQ(h.find("Board")->getComponent<BoardGenerator>()->tempTiles[4]->tag, "BlockedTile");
}

TEST_F(BoardLayout, SquaresShowStarsOnceEnabled) {
    h.prefs().setInt("StarEnabled", 1);
    play();
    auto* square = brain().getComponent<BoardGenerator>()->tempTiles[4];
    auto* info = square->getComponent<TileInfo>();
    EXPECT_TRUE(info->isBlock);
    EXPECT_EQ(square->getComponent<engine::SpriteRenderer>()->sprite, info->star);
}

TEST_F(BoardLayout, ASquareSpinsNowAndThen) {
    play();
    auto* square = brain().getComponent<BoardGenerator>()->tempTiles[4];
    h.seconds(1.f);
    // The angle must have left 0 and rest on a quarter turn: 360 passes, 45 does not.
    EXPECT_NEAR(std::fmod(square->transform().localEulerAngles.z, 90.f), 0.f, 1e-3);
    EXPECT_NE(square->transform().localEulerAngles.z, 0.f);
}

TEST_F(BoardLayout, TheSoundIconShowsTheStoredSwitchesOnEveryBoardScreen) {
    struct Case { float volumeStatus; const char* sprite; };
    for (const char* screen : {"GamePlay", "DotInfinity", "InteractiveTutorial"}) {
        for (Case c : {Case{0, "VolumeOff"}, Case{1, "VolumeOn"}}) {
            h.prefs().setFloat("VolumeStatus", c.volumeStatus);
            h.enter(screen);
            engine::GameObject* icon = h.find("Volume");
            ASSERT_NE(icon, nullptr) << screen;
            auto sprite = icon->getComponent<engine::SpriteRenderer>()->sprite;
            ASSERT_NE(sprite, nullptr) << screen;
            EXPECT_EQ(sprite->name, c.sprite) << screen;
        }
    }
}

TEST_F(BoardLayout, TheBuilderSpinsASquareThroughItsRotatorAtOnceAndEveryFewSeconds) {
    play();
    auto* builder = brain().getComponent<BoardGenerator>();
    auto* square = builder->tempTiles[4];
    auto* spin = square->getComponent<RandomRotator>();
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->isSquare);
    // The first spin started with the screen: a full turn of at most 1 / 0.7 s.
    EXPECT_TRUE(spin->canRotate);
    h.seconds(1.5f);
    EXPECT_FALSE(spin->canRotate);
    // The sign is dropped, so a turn in either direction passes, and rotationZ() reports the whole
    // 360 instead of wrapping to 0.
    EXPECT_FLOAT_EQ(std::fabs(square->transform().rotationZ()), 360);
    // Open tiles never turn on their own.
    EXPECT_FALSE(builder->tempTiles[0]->getComponent<RandomRotator>()->canRotate);
    // play() has already used 0.25 s, so this ends a quarter second after the interval, early in
    // the next spin.
    h.seconds(builder->timeInterval - 1.5f);
    EXPECT_TRUE(spin->canRotate) << "the next spin";
    EXPECT_FALSE(h.log.containsSubstring("rror"));
}

}  // namespace
