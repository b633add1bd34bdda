/*
 * Keeps the tutorial boards in one constant table, built on first use; the pointers handed out
 * stay valid until the program ends.
 */
#include "puzzle/board/tutorial_steps.h"

namespace tutorial_steps {

namespace {
const std::string kSolve = "\n\nHere! Now solve.";

const TutorialStep& at(int i) {
    // openCells has to equal rows times columns less the squares and removed cells, with hidden
    // cells still counted: the second board has 9 - 4 = 5.
    static const TutorialStep steps[kCount] = {
        {1, 2, 0, {}, {}, {}, 2, "In Tessaline you connect DOTS.",
         "In Tessaline you connect DOTS.\n\nTap/Drag to the grey DOT\nto connect.", 1.5f},
        {3, 3, 6, {}, {0, 3, 5, 8}, {1, 7}, 5,
         "However a connection can be\nvertical or horizontal,\nbut not diagonal.",
         "However a connection can be\nvertical or horizontal,\nbut not diagonal." + kSolve, 3.f},
        {3, 3, 3, {0, 4}, {}, {2, 5, 6, 7, 8}, 7, "DOTS and Squares cannot connect\n(Squares are mean!)",
         "DOTS and Squares cannot connect\n(Squares are mean!)" + kSolve, 3.f},
        {3, 3, 4, {}, {}, {2, 5, 6, 8}, 9, "DOTS cannot overlap!\nSolve the level by connecting\nall the dots",
         "DOTS cannot overlap!\nSolve the level by connecting\nall the dots" + kSolve, 3.f},
    };
    return steps[i];
}
}  // namespace

const TutorialStep* step(int index) {
    // The table lookup does not check its index, so this test must come first.
    if (index < 0 || index >= kCount) return nullptr;
    return &at(index);
}

}  // namespace tutorial_steps
