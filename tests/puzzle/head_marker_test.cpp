// The glow that marks the head of the line follows the last piece (after a
// cut-back too) and goes once the board is won.
#include "board_fixture.h"

namespace {

using HeadMarkerOnBoard = BoardFixture;

bool shown(engine::GameObject* marker) { return marker->getComponent<engine::SpriteRenderer>()->enabled(); }

TEST_F(HeadMarkerOnBoard, SitsOnTheLastPieceAndGoesWithTheWin) {
    h.enter("GamePlay");
    engine::GameObject* marker = h.find("HeadMarker");
    ASSERT_NE(marker, nullptr);
    h.frames(1);
    EXPECT_FALSE(shown(marker));  // no line before the start piece
    h.seconds(0.25f);
    EXPECT_TRUE(shown(marker));
    EXPECT_EQ(marker->transform().position(), cell(7));

    dragAndRelease({7, 6, 3, 0});
    h.seconds(0.5f);
    EXPECT_NEAR((marker->transform().position() - cell(0)).sqrMagnitude(), 0, 1e-6f);
    h.tap(cell(6));  // cut back: 6 is the head now
    h.seconds(0.5f);
    EXPECT_NEAR((marker->transform().position() - cell(6)).sqrMagnitude(), 0, 1e-6f);

    dragAndRelease({6, 3, 0, 1, 2, 5, 8});
    h.frames(2);
    ASSERT_TRUE(brain().playerWonGame);
    EXPECT_FALSE(shown(marker));
}

}  // namespace
