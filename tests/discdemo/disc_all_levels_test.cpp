// Every built-in disc level, built on the demo screen with seeds 1, 2 and 3:
// the colouring matches every facing pair at rotation 0, the board's own
// solve solves it, and the completion is reported exactly once before the
// next level loads.
#include "disc_fixture.h"
#include "discdemo/levels/level_config.h"

namespace {

constexpr float kCoarseFrame = 0.1f;  // a quarter turn still spans two frames

TEST_F(DiscDemoTest, EveryLevelWithSeedsOneToThreeIsSolvedBySolveLevelAndReportsOnce) {
    const int count = LevelConfig::getTotalLevelCount();
    ASSERT_EQ(count, 200);
    for (int level = 0; level < count; ++level) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            h.log.clear();
            enterDemo(level, seed);
            // Index 3 is the prompt in the flow; its level is built on the prompt screen directly.
            if (level == GameplayManager::DOWNLOAD_PROMPT_INDEX) grid()->CreateLevel(level);
            ASSERT_NE(brain(), nullptr);
            const std::vector<DiscManager*> all = brain()->discs();
            ASSERT_EQ(all.size(), LevelConfig::GetLevelData(level).GetDiscIndex().size());
            for (DiscManager* d : all)
                for (int i = 0; i < 4; ++i)
                    if (DiscManager* n = d->neighbourDisc(i)) {
                        ASSERT_EQ(d->pieColor[size_t(i)], n->pieColor[size_t((i + 2) % 4)]) << d->name();
                    }
            brain()->SolveLevel();
            bool sawSolved = false;
            for (int frame = 0; frame < 2000 && GameplayManager::levelIndex == level; ++frame) {
                if (!sawSolved && flow()->completing()) {
                    sawSolved = true;
                    ASSERT_TRUE(brain()->didCompleteGrid());
                }
                h.rt.step(kCoarseFrame);
            }
            ASSERT_TRUE(sawSolved);
            ASSERT_EQ(completionReports(), 1);
            const int next = level + 1 == count ? GameplayManager::DOWNLOAD_PROMPT_INDEX : level + 1;
            ASSERT_EQ(GameplayManager::levelIndex, next);
        }
    }
}

}  // namespace
