#pragma once
#include <bit>
#include <cstdint>

namespace puzzle {

// Set bits of a word. Without the popcnt instruction std::popcount becomes a
// library call, which the search's hot checks cannot afford.
inline int bitCount(std::uint64_t x) {
#if defined(__POPCNT__)
    return std::popcount(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

// A set of board cells packed 16 bits to a row: cell (row, column) is bit
// row * 16 + column. Because every row starts on a multiple of 16, ascending
// bit order is ascending cell index for any column count, and a shift by 1 or
// 16 moves a whole set one column or one row. Column 15 is always left empty so a
// shift by one never carries a cell into the next row's first column.
struct BoardBits {
    static constexpr int kStride = 16;
    static constexpr int kWords = 4;
    static constexpr int kMaxRows = 16;
    static constexpr int kMaxColumns = 15;

    std::uint64_t w[kWords] = {0, 0, 0, 0};

    static BoardBits single(int bit) {
        BoardBits b;
        b.set(bit);
        return b;
    }

    bool test(int bit) const { return (w[bit >> 6] >> (bit & 63)) & 1u; }
    void set(int bit) { w[bit >> 6] |= std::uint64_t{1} << (bit & 63); }
    void reset(int bit) { w[bit >> 6] &= ~(std::uint64_t{1} << (bit & 63)); }

    bool any() const { return (w[0] | w[1] | w[2] | w[3]) != 0; }
    bool none() const { return !any(); }
    int count() const {
        return bitCount(w[0]) + bitCount(w[1]) + bitCount(w[2]) + bitCount(w[3]);
    }
    // Lowest set bit; only meaningful when any() holds.
    int lowest() const {
        for (int i = 0; i < kWords; ++i)
            if (w[i]) return i * 64 + std::countr_zero(w[i]);
        return -1;
    }
    // Removes and returns the lowest set bit.
    int popLowest() {
        for (int i = 0; i < kWords; ++i)
            if (w[i]) {
                int bit = i * 64 + std::countr_zero(w[i]);
                w[i] &= w[i] - 1;
                return bit;
            }
        return -1;
    }

    friend BoardBits operator&(BoardBits a, const BoardBits& b) {
        for (int i = 0; i < kWords; ++i) a.w[i] &= b.w[i];
        return a;
    }
    friend BoardBits operator|(BoardBits a, const BoardBits& b) {
        for (int i = 0; i < kWords; ++i) a.w[i] |= b.w[i];
        return a;
    }
    friend BoardBits operator^(BoardBits a, const BoardBits& b) {
        for (int i = 0; i < kWords; ++i) a.w[i] ^= b.w[i];
        return a;
    }
    BoardBits operator~() const {
        BoardBits r;
        for (int i = 0; i < kWords; ++i) r.w[i] = ~w[i];
        return r;
    }
    BoardBits& operator&=(const BoardBits& b) { return *this = *this & b; }
    BoardBits& operator|=(const BoardBits& b) { return *this = *this | b; }
    friend bool operator==(const BoardBits& a, const BoardBits& b) {
        return a.w[0] == b.w[0] && a.w[1] == b.w[1] && a.w[2] == b.w[2] && a.w[3] == b.w[3];
    }
    // Every bit moved up by k (toward higher cells), 0 < k < 64.
    BoardBits shiftUp(int k) const {
        BoardBits r;
        r.w[3] = (w[3] << k) | (w[2] >> (64 - k));
        r.w[2] = (w[2] << k) | (w[1] >> (64 - k));
        r.w[1] = (w[1] << k) | (w[0] >> (64 - k));
        r.w[0] = w[0] << k;
        return r;
    }
    // Every bit moved down by k (toward lower cells), 0 < k < 64.
    BoardBits shiftDown(int k) const {
        BoardBits r;
        r.w[0] = (w[0] >> k) | (w[1] << (64 - k));
        r.w[1] = (w[1] >> k) | (w[2] << (64 - k));
        r.w[2] = (w[2] >> k) | (w[3] << (64 - k));
        r.w[3] = w[3] >> k;
        return r;
    }
    // Cells next to any cell of the set (not masked to the board).
    BoardBits spread() const { return shiftUp(1) | shiftDown(1) | shiftUp(kStride) | shiftDown(kStride); }
};

}  // namespace puzzle
