/*
 * Builds random self-avoiding walks on a grid by laying a row-by-row snake and then changing it at
 * its ends. The walk is edited in place while a second array maps each cell to its index in the
 * walk, or -1 when free, and every change must keep the two in step. All randomness comes from the
 * caller's source, so the same source state and arguments give the same walk.
 */
#include "devtools/catalogue/random_walk.h"

#include <algorithm>

namespace devtools {

namespace {

class WalkShuffler {
public:
    WalkShuffler(std::vector<int>& walk, int rows, int columns)
        : walk_(walk), rows_(rows), columns_(columns), position_(rows * columns, -1) {
        for (int i = 0; i < static_cast<int>(walk_.size()); ++i) position_[walk_[i]] = i;
    }

    // Makes one attempt: a target outside the box, or the tail's own predecessor, changes nothing
    // beyond the possible reversal. Both draws happen before any such exit, so adding or
    // reordering draws changes every later walk of a seed.
    void move(RandomSource& random) {
        if (walk_.size() < 2) return;
        // Working at the last cell only; a move at the first cell is the
        // same move on the reversed walk.
        if (random.below(2)) reverseRange(0, static_cast<int>(walk_.size()) - 1);
        const int tail = walk_.back();
        const int row = tail / columns_, column = tail % columns_;
        int target;
        switch (random.below(4)) {
            case 0: target = row > 0 ? tail - columns_ : -1; break;
            case 1: target = row + 1 < rows_ ? tail + columns_ : -1; break;
            case 2: target = column > 0 ? tail - 1 : -1; break;
            default: target = column + 1 < columns_ ? tail + 1 : -1; break;
        }
        if (target < 0) return;
        const int last = static_cast<int>(walk_.size()) - 1;
        const int at = position_[target];
        if (at < 0) {
            // Reptation: the walk slides one cell forward.
            position_[walk_.front()] = -1;
            // Erasing the front shifts every index, hence the full renumbering below. With 3
            // columns, 0 1 2 stepping to 5 becomes 1 2 5.
            walk_.erase(walk_.begin());
            walk_.push_back(target);
            for (int i = 0; i <= last; ++i) position_[walk_[i]] = i;
        } else if (at != last - 1) {
            // Backbite: tail joins walk cell `at`; the loop after it turns round.
            reverseRange(at + 1, last);
        }
    }

private:
    void reverseRange(int from, int to) {
        std::reverse(walk_.begin() + from, walk_.begin() + to + 1);
        for (int i = from; i <= to; ++i) position_[walk_[i]] = i;
    }

    std::vector<int>& walk_;
    const int rows_;
    const int columns_;
    std::vector<int> position_;
};

}  // namespace

void shuffleWalk(std::vector<int>& walk, int rows, int columns, int moves, RandomSource& random) {
    WalkShuffler shuffler(walk, rows, columns);
    for (int i = 0; i < moves; ++i) shuffler.move(random);
}

std::vector<int> randomWalk(int rows, int columns, int length, int moves, RandomSource& random) {
    std::vector<int> walk;
    walk.reserve(length);
    // Odd rows run backwards so that row ends touch: 3 columns and length 7 give 0 1 2 5 4 3 6.
    for (int row = 0; row < rows && static_cast<int>(walk.size()) < length; ++row)
        for (int k = 0; k < columns && static_cast<int>(walk.size()) < length; ++k)
            walk.push_back(row * columns + (row % 2 == 0 ? k : columns - 1 - k));
    shuffleWalk(walk, rows, columns, moves, random);
    return walk;
}

}  // namespace devtools
