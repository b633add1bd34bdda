// The disc rules on built boards: neighbours, colouring, scrambling, the
// matching rule, the quarter turn, the win check and the star budgets.
#include <cmath>

#include "disc_fixture.h"
#include "discdemo/board/disc_manager.h"
#include "discdemo/levels/level_config.h"
#include "scene/provider.h"

namespace {

// Checks the disc rules against boards built by the real demo screen, plus two tests that need no
// screen. Each screen test enters a level with a fixed seed, reads the discs and the controller
// through the fixture, then turns discs by coroutine, by tap or by writing their fields, and steps
// time to see the result. Completion is read from the log, where one report per board is expected.
// A side i counts clockwise from the top, and a disc turned r quarters shows pie (r + i) % 4
// there. The least-turns total is static, so it outlives a board and a test.
std::string nameOf(const engine::ObjectRef& ref) { return ref ? ref->name : "-"; }

TEST_F(DiscDemoTest, NeighboursAreTopRightBottomLeftAndEmptyOffTheDiscs) {
    enterDemo(1);  // "3, 3, 0, 1, 2, 4, 6, 7, 8": a ring round the middle column's centre, cells 3 and 5 empty
    struct Case {
        const char* disc;
        const char* top;
        const char* right;
        const char* bottom;
        const char* left;
    };
    // Cells count row by row, three to a row, so Disc 4 sits in the centre with cells 3 and 5
    // beside it. Those are empty, which leaves it neighbours above and below only.
    const Case cases[] = {
        {"Disc 0", "-", "Disc 1", "-", "-"},
        {"Disc 1", "-", "Disc 2", "Disc 4", "Disc 0"},
        {"Disc 4", "Disc 1", "-", "Disc 7", "-"},
        {"Disc 8", "-", "-", "-", "Disc 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disc);
        DiscManager* d = disc(c.disc);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(nameOf(d->neighbour[0]), c.top);
        EXPECT_EQ(nameOf(d->neighbour[1]), c.right);
        EXPECT_EQ(nameOf(d->neighbour[2]), c.bottom);
        EXPECT_EQ(nameOf(d->neighbour[3]), c.left);
    }
}

TEST_F(DiscDemoTest, DiscsAreNamedByCellLaidOutFromTheTopLeftAndGrowFromNothing) {
    enterDemo(2);  // "3, 3, 1, 3, 4, 5, 6, 8"
    GridCreator* g = grid();
    ASSERT_NE(g, nullptr);
    const std::vector<int> cells = LevelConfig::GetLevelData(2).GetDiscIndex();
    ASSERT_EQ(discs().size(), cells.size());
    const float pitch = g->discSize + g->gapBetweenDisc;
    for (int cell : cells) {
        engine::GameObject* go = h.find("Disc " + std::to_string(cell));
        ASSERT_NE(go, nullptr) << cell;
        // The middle cell is the origin. Cell 5 is column 2, row 1, so it lies at (pitch, 0); cell
        // 8 lies at (pitch, -pitch), as y falls with each row.
        EXPECT_NEAR(go->transform().localPosition.x, -pitch + pitch * float(cell % 3), 1e-4f);
        EXPECT_NEAR(go->transform().localPosition.y, pitch - pitch * float(cell / 3), 1e-4f);
        EXPECT_EQ(go->parent(), g->gameplayItemContainer.get());
    }
    EXPECT_FLOAT_EQ(g->discSize, 1.024f);
    // Every disc starts at scale 0 and settles at the size factor of 3 rows.
    int atZero = 0;
    for (DiscManager* d : discs()) atZero += d->transform().localScale.x == 0 ? 1 : 0;
    // One disc still at scale 0 is enough here; the check leaves room for others that have already
    // begun to grow.
    EXPECT_GT(atZero, 0);
    h.seconds(1.5f);
    for (DiscManager* d : discs()) EXPECT_NEAR(d->transform().localScale.x, 0.8f, 1e-4f);
    EXPECT_EQ(h.find("DiscBoard")->getComponent<Brain>(), brain()) << "the board's name loses its (Clone)";
}

// Colouring leaves the board solved at rotation 0; scrambling sets both
// rotations to the angle drawn; the board's least turns are their sum.
TEST_F(DiscDemoTest, ColouringSolvesAtRotationZeroAndTheScrambleIsRecorded) {
    for (int level : {0, 43, 130, 199}) {
        for (unsigned seed : {1u, 2u}) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            enterDemo(level, seed);
            int least = 0;
            for (DiscManager* d : discs()) {
                EXPECT_TRUE(d->discFilled);
                EXPECT_EQ(d->initialRotaion, d->actualRotaion);
                // Three stores of one rotation must agree: the count of quarters, the angle drawn
                // and the pie index. At rotation 1 that means 90 degrees and pies 1, 2, 3, 0 on
                // the four sides.
                EXPECT_NEAR(std::fmod(d->transform().localEulerAngles.z, 360.f), 90.f * float(d->actualRotaion), 1e-3f);
                for (int i = 0; i < 4; ++i) EXPECT_EQ(d->pieIndex[size_t(i)], (d->actualRotaion + i) % 4);
                for (int i = 0; i < 4; ++i) {
                    if (DiscManager* n = d->neighbourDisc(i)) {
                        // The colours are compared by pie number and not through pieIndex, so this
                        // holds for the board at rotation 0 however it was scrambled. Side 1 of a
                        // disc meets side 3 of its right neighbour, hence the step of two.
                        EXPECT_EQ(d->pieColor[size_t(i)], n->pieColor[size_t((i + 2) % 4)]) << d->name();
                    }
                }
                least += d->RotationToSolve();
            }
            EXPECT_EQ(Brain::leastRotaionReqToSolve, least);
            EXPECT_EQ(int(brain()->discFeteched.size()), int(discs().size()));
        }
    }
}

TEST_F(DiscDemoTest, TurningEveryDiscByItsRotationToSolveSolvesTheBoardAndReportsOnce) {
    enterDemo(60, 3);
    h.seconds(1);
    // The discs turn side by side, so the wait depends on the longest turn and not on the sum.
    // Three quarters take 15 frames, 0.25 s, which fits in the 0.3 s below.
    for (DiscManager* d : discs()) d->startCoroutine(d->_rotateDisc(d->RotationToSolve(), DiscManager::ROTATION_SPEED));
    h.seconds(0.3f);
    EXPECT_TRUE(brain()->didCompleteGrid());
    EXPECT_TRUE(brain()->winOptionGenerated);
    // Several turns may end on a board that is already solved, yet only one report may come out of
    // them.
    EXPECT_EQ(completionReports(), 1);
}

TEST_F(DiscDemoTest, MatchingRuleComparesFacingPiesAndIgnoresMissingNeighbours) {
    enterDemo(0);
    h.seconds(1);
    DiscManager* left = disc("Disc 0");  // neighbours: right Disc 1, bottom none
    DiscManager* right = disc("Disc 1");
    ASSERT_TRUE(left && right);
    // A disc of one colour matches its neighbour in every orientation when
    // the neighbour shows that colour back.
    left->neighbour = {};
    // The link is made in both directions, because each disc judges itself by its own neighbour
    // list.
    left->neighbour[1] = &right->gameObject();
    right->neighbour = {};
    right->neighbour[3] = &left->gameObject();
    left->pieColor = {2, 2, 2, 2};
    right->pieColor = {0, 1, 1, 2};  // pie 3 faces left at rotation 0
    right->actualRotaion = 0;
    // Writing actualRotaion by hand skips the turn that would refresh the pie index, so each such
    // write here is followed by this call.
    right->UpdatePieIndex();
    for (int r = 0; r < 4; ++r) {
        left->actualRotaion = r;
        left->UpdatePieIndex();
        EXPECT_TRUE(left->DiscSolved()) << r;
        EXPECT_TRUE(right->DiscSolved()) << r;
    }
    // The left side now shows pie (1 + 3) % 4 = 0, whose colour 0 meets the other disc's 2, and
    // both discs must notice.
    right->actualRotaion = 1;  // now pie 0 (colour 0) faces left
    right->UpdatePieIndex();
    EXPECT_FALSE(left->DiscSolved());
    EXPECT_FALSE(right->DiscSolved());
    // A disc with no neighbour is solved whatever its colours and rotation.
    right->neighbour = {};
    for (int r = 0; r < 4; ++r) {
        right->actualRotaion = r;
        right->UpdatePieIndex();
        EXPECT_TRUE(right->DiscSolved()) << r;
    }
}

TEST_F(DiscDemoTest, FourTapsOnOneDiscOfASolvedBoardReportCompletionOnce) {
    enterDemo(1, 2);
    h.seconds(1);
    // Putting the discs square does not itself run the win check; a turn has to end before
    // completion is reported.
    settleSolved();
    DiscManager* d = disc("Disc 4");
    ASSERT_NE(d, nullptr);
    for (int tap = 0; tap < 4; ++tap) {
        tapDisc(*d);
        h.seconds(0.2f);
    }
    // Taps are ignored once the completion moment starts, so four counted moves also show that
    // none of the first three turns completed the board.
    EXPECT_EQ(flow()->moveCount, 4);
    EXPECT_EQ(d->actualRotaion, 0);
    EXPECT_TRUE(brain()->winOptionGenerated);
    EXPECT_EQ(completionReports(), 1);
}

TEST_F(DiscDemoTest, AQuarterTurnLastsAFifteenthOfASecondAndCountsWhenItEnds) {
    enterDemo(0);
    h.seconds(1);
    DiscManager* d = disc("Disc 5");
    const int before = d->actualRotaion;
    const float from = d->transform().localEulerAngles.z;
    d->startCoroutine(d->_rotateDisc(1, DiscManager::ROTATION_SPEED));
    h.frames(2);  // 1/30 s: half way
    EXPECT_NEAR(d->transform().localEulerAngles.z, from + 45.f, 1.f);
    // The rotation count moves only when the turn ends, so half way through the rules still see
    // the old orientation.
    EXPECT_EQ(d->actualRotaion, before);
    // Six frames in all, one more than the five a quarter turn needs.
    h.frames(4);
    EXPECT_EQ(d->actualRotaion, (before + 1) % 4);
    EXPECT_EQ(d->pieIndex[0], (before + 1) % 4);
    EXPECT_NEAR(std::fmod(d->transform().localEulerAngles.z, 360.f), 90.f * float((before + 1) % 4), 1e-3f);
}

// A second tap while a disc turns starts a second turn from the angle of the
// moment; both add a quarter, and the disc comes to rest square.
TEST_F(DiscDemoTest, TwoOverlappingTurnsEachAddAQuarterAndTheDiscEndsSquare) {
    enterDemo(0);
    h.seconds(1);
    DiscManager* d = disc("Disc 7");
    const int before = d->actualRotaion;
    d->startCoroutine(d->_rotateDisc(1, DiscManager::ROTATION_SPEED));
    h.frames(2);
    d->startCoroutine(d->_rotateDisc(1, DiscManager::ROTATION_SPEED));
    EXPECT_EQ(d->turnsRunning(), 2);
    h.seconds(0.3f);
    EXPECT_EQ(d->turnsRunning(), 0);
    EXPECT_EQ(d->actualRotaion, (before + 2) % 4);
    // The angle is compared without a modulo, so it must also come to rest wrapped: from rotation
    // 3, two quarters end at 90 degrees and not at 450.
    EXPECT_NEAR(d->transform().localEulerAngles.z, 90.f * float((before + 2) % 4), 1e-3f);
}

TEST_F(DiscDemoTest, NoTurnAtAllStillChecksTheWin) {
    enterDemo(0);
    h.seconds(1);
    settleSolved();
    DiscManager* d = disc("Disc 0");
    // No frame is stepped before the check, so a turn of zero quarters has to reach the win check
    // inside startCoroutine itself. A negative count, as below, goes the same way.
    d->startCoroutine(d->_rotateDisc(0, DiscManager::ROTATION_SPEED));
    EXPECT_EQ(completionReports(), 1);
    d->startCoroutine(d->_rotateDisc(-2, DiscManager::ROTATION_SPEED));
    EXPECT_EQ(completionReports(), 1) << "reported once per board";
}

TEST_F(DiscDemoTest, SolveLevelTurnsEachDiscInOrderWithPausesBetween) {
    enterDemo(0, 5);
    h.seconds(1);
    const std::vector<DiscManager*> order = brain()->discs();
    DiscManager* last = order.back();
    // A last disc that needed no turn would make the check that it has not moved yet pass for
    // nothing. A change to the level or to the scrambling may call for another seed.
    ASSERT_GT(last->RotationToSolve(), 0) << "seed 5 leaves the last disc turned";
    const int lastStart = last->actualRotaion;
    brain()->SolveLevel();
    // The last disc waits for every disc before it and 0.35 s after each.
    h.seconds(0.35f * float(order.size() - 1) - 0.05f);
    EXPECT_EQ(last->actualRotaion, lastStart);
    EXPECT_EQ(completionReports(), 0);
    // A quarter turn takes five frames at 60 per second (progress past 1).
    float bound = 0.35f * float(order.size());
    // Six frames are allowed per quarter where five are needed. RotationToSolve works from the
    // initial rotation, so discs that have already turned still add their full share.
    for (DiscManager* d : order) bound += float(d->RotationToSolve()) * 6.f / 60.f;
    // The pauses already waited for are taken off, leaving about one pause and the time for the
    // turns.
    h.seconds(bound - 0.35f * float(order.size() - 1));
    EXPECT_TRUE(brain()->didCompleteGrid());
    EXPECT_EQ(completionReports(), 1);
}

TEST(DiscStars, MovesToGetStarRoundsTheHalfBudgetToEven) {
    struct Case {
        int least, three, two, one;
    };
    // Three stars allow the least number of turns, one star twice that, and two stars one and a
    // half times, with halves going to the even number: 3 gives 4.5 and so 4, while 5 gives 7.5
    // and so 8.
    for (const Case& c : {Case{3, 3, 4, 6}, Case{5, 5, 8, 10}, Case{0, 0, 0, 0}, Case{7, 7, 10, 14}, Case{1, 1, 2, 2}}) {
        Brain::leastRotaionReqToSolve = c.least;
        EXPECT_EQ(Brain::MovesToGetStar(3), c.three) << c.least;
        EXPECT_EQ(Brain::MovesToGetStar(2), c.two) << c.least;
        EXPECT_EQ(Brain::MovesToGetStar(1), c.one) << c.least;
        // Only one to three stars have a budget; a count outside that range yields 0.
        EXPECT_EQ(Brain::MovesToGetStar(0), 0);
        EXPECT_EQ(Brain::MovesToGetStar(4), 0);
    }
    // The total is static, so it is put back for whichever test runs next in this process.
    Brain::leastRotaionReqToSolve = 0;
}

TEST(DiscStars, RotationToSolveCountsQuarterTurnsBackToZero) {
    DiscManager d;
    // The turn goes one way only, so rotation 1 needs three more quarters to come round to 0, and
    // rotation 0 needs none rather than four.
    const int expected[4] = {0, 3, 2, 1};
    for (int r = 0; r < 4; ++r) {
        d.initialRotaion = r;
        EXPECT_EQ(d.RotationToSolve(), expected[r]) << r;
    }
}

}  // namespace
