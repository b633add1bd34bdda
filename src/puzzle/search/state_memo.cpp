/*
 * A hash table with linear probing: find() and store() walk from the hashed slot until they meet
 * the key or an empty slot. Nothing is removed one by one, so an empty slot proves a key absent.
 */
#include "puzzle/search/state_memo.h"

namespace puzzle {

namespace {
constexpr std::size_t kInitialSlots = 1024;

std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 31;
    x *= 0x7fb5d329728ea185ULL;
    x ^= x >> 27;
    x *= 0x81dadef4bc2dd44dULL;
    x ^= x >> 33;
    return x;
}
}  // namespace

StateMemo::StateMemo(std::size_t maxEntries) : maxEntries_(maxEntries) {}

std::uint64_t StateMemo::hashOf(int head, const BoardBits& unvisited) {
    std::uint64_t h = mix(static_cast<std::uint64_t>(head) + 0x9e3779b97f4a7c15ULL);
    for (std::uint64_t word : unvisited.w) h = mix(h ^ word);
    return h;
}

// The returned pointer goes into slots_, so a later store() that grows the table invalidates it.
const std::uint64_t* StateMemo::find(int head, const BoardBits& unvisited) const {
    if (slots_.empty()) return nullptr;
    // The size is 1024 doubled some number of times, a power of two, so the mask wraps the index.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(head, unvisited) & mask;; i = (i + 1) & mask) {
        const Entry& e = slots_[i];
        if (e.head < 0) return nullptr;
        if (e.head == head && e.unvisited == unvisited) return &e.value;
    }
}

void StateMemo::store(int head, const BoardBits& unvisited, std::uint64_t value) {
    // Keeps at least half the slots empty, which ends every probe: 1024 slots take 512 entries,
    // and the 513th doubles them. An empty table gets its first slots here.
    if ((size_ + 1) * 2 > slots_.size()) {
        if (size_ >= maxEntries_) return;
        grow();
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(head, unvisited) & mask;; i = (i + 1) & mask) {
        Entry& e = slots_[i];
        if (e.head < 0) {
            e = Entry{unvisited, value, head};
            ++size_;
            return;
        }
        if (e.head == head && e.unvisited == unvisited) {
            e.value = value;
            return;
        }
    }
}

void StateMemo::grow() {
    std::vector<Entry> old = std::move(slots_);
    slots_.assign(old.empty() ? kInitialSlots : old.size() * 2, Entry{});
    size_ = 0;
    const std::size_t mask = slots_.size() - 1;
    // Each entry is placed anew because the wider mask changes its slot; keys are already
    // distinct, so none are compared.
    for (const Entry& e : old) {
        if (e.head < 0) continue;
        std::size_t i = hashOf(e.head, e.unvisited) & mask;
        while (slots_[i].head >= 0) i = (i + 1) & mask;
        slots_[i] = e;
        ++size_;
    }
}

}  // namespace puzzle
