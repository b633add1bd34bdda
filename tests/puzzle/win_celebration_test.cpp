// The celebration of a solved board: a ripple along the line, then a burst
// from its head, all over within a second, beside (not instead of) the
// completion steps.
#include "board_fixture.h"
#include "screens/board/win_celebration.h"

namespace {

using Celebration = BoardFixture;

std::vector<engine::GameObject*> named(Harness& h, const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* go : h.rt.allObjects())
        if (go->name == name && !go->isDestroyed()) out.push_back(go);
    return out;
}
bool shown(engine::GameObject* go) { return go->getComponent<engine::SpriteRenderer>()->enabled(); }

TEST_F(Celebration, RipplesFromTheStartToTheHeadThenBurstsAndIsGoneWithinASecond) {
    play();
    drag({7, 6, 3, 0, 1, 2, 5, 8});
    h.frames(3);
    EXPECT_TRUE(named(h, "Ripple").empty());  // finger still down: no win yet
    h.up();  // the win is seen on this frame
    h.frames(1);
    // The completion goes on as before: the popup one frame after the release.
    EXPECT_NE(h.find("LevelCompletedPopup(Clone)"), nullptr);
    auto rings = named(h, "Ripple");
    ASSERT_EQ(rings.size(), 8u);  // one per piece, in line order
    EXPECT_EQ(rings.front()->transform().position(), cell(7));
    EXPECT_EQ(rings.back()->transform().position(), cell(8));
    EXPECT_TRUE(shown(rings.front()));
    EXPECT_FALSE(shown(rings.back()));

    h.seconds(WinCelebration::kRippleSeconds);
    EXPECT_FALSE(shown(rings.front()));
    EXPECT_TRUE(shown(rings.back()));
    auto sparks = named(h, "Spark");
    ASSERT_EQ(sparks.size(), size_t(WinCelebration::kBurstDots));
    h.seconds(0.1f);
    EXPECT_TRUE(shown(sparks.front()));
    EXPECT_GT((sparks.front()->transform().position() - cell(8)).sqrMagnitude(), 0.f);

    h.seconds(1.f - WinCelebration::kRippleSeconds - 0.1f - Harness::kFrame);
    EXPECT_TRUE(named(h, "Ripple").empty());
    EXPECT_TRUE(named(h, "Spark").empty());
    EXPECT_EQ(h.find("Solved"), nullptr);  // the label is the endless board's
}

TEST_F(Celebration, AnUnfinishedLineIsNotCelebrated) {
    play();
    dragAndRelease({7, 6, 3, 0});
    h.seconds(0.5f);
    EXPECT_TRUE(named(h, "Ripple").empty());
    EXPECT_TRUE(named(h, "Spark").empty());
}

}  // namespace
