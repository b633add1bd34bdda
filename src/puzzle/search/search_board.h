#pragma once
#include <span>
#include <vector>

#include "puzzle/search/board_bits.h"

namespace puzzle {

// The board a covering-path search runs on: which cells are open, their
// checkerboard colours, and the translation between cell indices
// (row * columns + column) and packed bits (row * 16 + column).
class SearchBoard {
public:
    // Blocked cells outside the board are ignored; repeated ones count once.
    // valid() is false when the size is outside 1 … 16 rows and 1 … 15
    // columns, or the start cell is off the board or blocked.
    SearchBoard(int rows, int columns, int start, std::span<const int> blockedCells);

    bool valid() const { return valid_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int startBit() const { return startBit_; }
    const BoardBits& open() const { return open_; }
    int openCount() const { return openCount_; }
    // Cells whose row + column is even.
    const BoardBits& evenCells() const { return even_; }
    bool isEven(int bit) const { return even_.test(bit); }

    int bitOf(int cell) const { return (cell / columns_) * BoardBits::kStride + cell % columns_; }
    int cellOf(int bit) const { return (bit / BoardBits::kStride) * columns_ + bit % BoardBits::kStride; }
    // Open cells next to bit, a subset of `within`.
    BoardBits neighbours(int bit, const BoardBits& within) const { return around_[bit] & within; }

private:
    int rows_ = 0;
    int columns_ = 0;
    int startBit_ = -1;
    int openCount_ = 0;
    bool valid_ = false;
    BoardBits open_;
    BoardBits even_;
    BoardBits around_[BoardBits::kWords * 64];  // open neighbours of each bit
};

}  // namespace puzzle
