#pragma once
#include <cstdint>
#include <vector>

#include "puzzle/search/board_bits.h"

namespace puzzle {

// Remembers search states (head cell and unvisited cells) with a number each,
// by their exact key: a hash only picks the slot, so two states never share
// an entry. Open addressing; the table doubles up to a fixed size and then
// stops taking new states, which only makes the search revisit some states.
class StateMemo {
public:
    explicit StateMemo(std::size_t maxEntries = std::size_t{1} << 18);

    // The number stored for the state, or nullptr.
    const std::uint64_t* find(int head, const BoardBits& unvisited) const;
    void store(int head, const BoardBits& unvisited, std::uint64_t value);
    std::size_t size() const { return size_; }

private:
    struct Entry {
        BoardBits unvisited;
        std::uint64_t value = 0;
        std::int32_t head = -1;  // -1: empty slot
    };

    static std::uint64_t hashOf(int head, const BoardBits& unvisited);
    void grow();

    std::vector<Entry> slots_;
    std::size_t size_ = 0;
    std::size_t maxEntries_;
};

}  // namespace puzzle
