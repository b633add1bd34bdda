#pragma once
#include <optional>
#include <string_view>

namespace devtools {

constexpr int kWorldCount = 8;
constexpr int kLevelsPerWorld = 160;

// Board size and blocked-cell range of one place of the catalogue.
struct SlotShape {
    int rows;
    int columns;
    int minBlocked;
    int maxBlocked;
    int cells() const { return rows * columns; }
};

SlotShape slotShape(int world, int levelIndex);

// Blocked and open counts that each world spans, end to end.
struct WorldRanges {
    int minBlocked, maxBlocked;
    int minOpen, maxOpen;
};
WorldRanges worldRanges(int world);

// The level text fixed for a place, if any (the first two levels of world 0,
// the first of world 4 and the first 12 x 12 board of world 7).
std::optional<std::string_view> fixedLevelText(int world, int levelIndex);

// Blocked cells are listed ascending in worlds 0 … 3 except at these places.
constexpr int kUnsortedLevelWorld0 = 83;
constexpr int kUnsortedLevelWorld3 = 117;
bool blockedListedAscending(int world, int levelIndex);

// Places of world 0 that hold the same level as world 1 at that index.
constexpr int kSharedLevelCount = 19;
bool sharedWithWorld1(int levelIndex);

}  // namespace devtools
