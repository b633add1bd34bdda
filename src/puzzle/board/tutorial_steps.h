#pragma once
#include <string>
#include <vector>

// The four fixed boards of the interactive tutorial. The controller takes
// the start, blocked cells and open-cell count; the builder the size,
// squares, removed and late cells, the texts and the reveal delay.
struct TutorialStep {
    int rows, columns, start;
    std::vector<int> squares;     // blocked cells drawn as squares
    std::vector<int> removed;     // blocked cells taken off the board
    std::vector<int> hidden;      // cells that appear after the delay
    int openCells;
    std::string text1, text2;     // text2 is shown after the delay
    float revealDelay;

    // The controller's blocked cells: squares and removed cells.
    std::vector<int> blocked() const {
        std::vector<int> out = squares;
        out.insert(out.end(), removed.begin(), removed.end());
        return out;
    }
};

namespace tutorial_steps {
constexpr int kCount = 4;
// Step 0 … 3, or null for any other step number (no board).
const TutorialStep* step(int index);
}  // namespace tutorial_steps
