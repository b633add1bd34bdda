// A pointer that moves several cells between two frames feeds every cell it
// passed over, in order, through the ordinary touch rules.
#include "board_fixture.h"

namespace {

using DragFeed = BoardFixture;

struct FlickCase {
    const char* what;
    int rows, columns, start;
    std::vector<int> blocked;
    std::vector<int> drag;  // press on the first cell, then one frame per later cell
    std::vector<int> path;  // after the drag, pointer still down
};

TEST_F(DragFeed, OneFrameMovesFeedEveryCellPassed) {
    const FlickCase cases[] = {
        {"straight flick along a row", 1, 6, 0, {}, {0, 5}, {0, 1, 2, 3, 4, 5}},
        {"straight flick down a column", 5, 1, 0, {}, {0, 4}, {0, 1, 2, 3, 4}},
        {"flick across a blocked cell stops before it", 1, 6, 0, {3}, {0, 5}, {0, 1, 2}},
        {"flick ending on a blocked cell", 1, 6, 0, {3}, {0, 3}, {0, 1, 2}},
        {"diagonal flick adds nothing", 3, 3, 0, {}, {0, 8}, {0}},
        {"one diagonal step adds nothing", 3, 3, 0, {}, {0, 4}, {0}},
        {"flick that bends over two frames", 3, 3, 0, {}, {0, 2, 8}, {0, 1, 2, 5, 8}},
        {"flick back cuts one piece per cell passed", 1, 6, 0, {}, {0, 5, 1}, {0, 1}},
        {"flick back and out again in one frame each", 1, 6, 0, {}, {0, 5, 0, 3}, {0, 1, 2, 3}},
        {"flick from a free cell not next to the end", 1, 6, 0, {}, {2, 5}, {0}},
        {"flick onto covered cells adds nothing past them", 2, 3, 0, {}, {0, 2, 5, 3, 0}, {0, 1, 2, 5, 4, 3}},
    };
    for (const FlickCase& c : cases) {
        setLevel(c.rows, c.columns, c.start, c.blocked);
        play();
        drag(c.drag);
        EXPECT_EQ(path(), c.path) << c.what;
        h.up();
        h.frames(1);
    }
}

TEST_F(DragFeed, AFlickWinsLikeASlowDrag) {
    setLevel(1, 6, 0, {});
    play();
    drag({0, 5});
    EXPECT_FALSE(brain().cut);
    h.up();
    EXPECT_TRUE(brain().cut);
}

TEST_F(DragFeed, APressStartingInAGapCutsAtTheFirstPieceItCrosses) {
    setLevel(1, 6, 0, {});
    play();
    dragAndRelease({0, 1, 2, 3, 4});
    // Down between cells 0 and 1, then past 2 to 3 in one frame: piece 1 is
    // the first touch of the press and cuts the path back to it, then the
    // flick carries on over 2 and 3.
    h.down((cell(0) + cell(1)) * 0.5f);
    h.move(cell(3));
    EXPECT_EQ(path(), (std::vector<int>{0, 1, 2, 3}));
    h.up();
}

TEST_F(DragFeed, EachFedCellCountsAsATouchOfThePress) {
    setLevel(1, 6, 0, {});
    play();
    h.down(cell(0));
    EXPECT_EQ(brain().touchCounter, 1);
    h.move(cell(4));  // 1, 2, 3 fed, then 4 under the pointer
    EXPECT_EQ(brain().touchCounter, 5);
    h.up();
}

}  // namespace
