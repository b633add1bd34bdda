/*
 * Builds the board's lookup tables once, so that a search later needs only bit operations. Any
 * early return leaves valid() false.
 */
#include "puzzle/search/search_board.h"

namespace puzzle {

SearchBoard::SearchBoard(int rows, int columns, int start, std::span<const int> blockedCells)
    : rows_(rows), columns_(columns) {
    // Returns before any bit is set, since a larger board would overrun the packed rows.
    if (rows < 1 || columns < 1 || rows > BoardBits::kMaxRows || columns > BoardBits::kMaxColumns) return;
    const int cells = rows * columns;
    for (int cell = 0; cell < cells; ++cell) {
        int bit = bitOf(cell);
        open_.set(bit);
        if (((cell / columns) + (cell % columns)) % 2 == 0) even_.set(bit);
    }
    for (int cell : blockedCells)
        if (cell >= 0 && cell < cells) open_.reset(bitOf(cell));
    // Blocked cells must be cleared by now, because the neighbour sets below are cut to open_.
    openCount_ = open_.count();
    for (int cell = 0; cell < cells; ++cell) {
        const int bit = bitOf(cell);
        around_[bit] = BoardBits::single(bit).spread() & open_;
    }
    if (start < 0 || start >= cells || !open_.test(bitOf(start))) return;
    startBit_ = bitOf(start);
    valid_ = true;
}

}  // namespace puzzle
