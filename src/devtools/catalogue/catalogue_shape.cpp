/*
 * Holds the fixed plan of the catalogue as pure lookups: board shapes, whole-world ranges,
 * prescribed level texts, listing order and shared places. The generator builds from these tables
 * and the verifier checks against them, so a change here alters both what is produced and what is
 * accepted.
 */
#include "devtools/catalogue/catalogue_shape.h"

namespace devtools {

SlotShape slotShape(int world, int i) {
    switch (world) {
        case 0:
            if (i == 0) return {3, 3, 1, 1};
            if (i == 1) return {7, 4, 5, 6};
            if (i == 2) return {7, 5, 5, 6};
            if (i == 3) return {8, 5, 5, 6};
            if (i == 4) return {7, 6, 5, 6};
            return {8, 6, 7, 8};
        case 1: return {8, 6, 8, 8};
        case 2:
            if (i < 110) return {9, 6, 12, 12};
            if (i < 140) return {8, 7, 10, 10};
            return {8, 6, 8, 8};
        case 3: return i < 50 ? SlotShape{10, 6, 12, 12} : SlotShape{9, 6, 12, 12};
        case 4: return {10, 8, 11, 24};
        case 5: return {12, 8, 15, 30};
        case 6: return {12, 10, 18, 35};
        default:
            if (i < 40) return {12, 9, 12, 27};
            if (i < 80) return {12, 10, 14, 30};
            if (i < 120) return {12, 11, 16, 32};
            return {12, 12, 19, 33};
    }
}

// These figures follow from slotShape and must change with it. In world 7 the fewest open cells
// are 12 * 9 - 27 = 81 and the maximum is 12 * 12 - 19 = 125.
WorldRanges worldRanges(int world) {
    switch (world) {
        case 0: return {1, 8, 8, 41};
        case 1: return {8, 8, 40, 40};
        case 2: return {8, 12, 40, 46};
        case 3: return {12, 12, 42, 48};
        case 4: return {11, 24, 56, 69};
        case 5: return {15, 30, 66, 81};
        case 6: return {18, 35, 85, 102};
        default: return {12, 33, 81, 125};
    }
}

// The returned views point into string literals, so they stay valid for the whole program.
std::optional<std::string_view> fixedLevelText(int world, int levelIndex) {
    if (world == 0 && levelIndex == 0) return "3,3,7,4";
    if (world == 0 && levelIndex == 1) return "7,4,24,10,14,22,23,27";
    if (world == 4 && levelIndex == 0) return "10,8,17,29,37,14,32,13,26,54,71,72,79,40,43,75,53";
    if (world == 7 && levelIndex == 120)
        return "12,12,8,2,44,42,35,47,5,43,28,14,91,72,92,68,86,90,56,52,95,135,143,127,111,141,116,115,142,123,134";
    return std::nullopt;
}

bool blockedListedAscending(int world, int levelIndex) {
    if (world >= 4) return false;
    if (world == 0 && levelIndex == kUnsortedLevelWorld0) return false;
    if (world == 3 && levelIndex == kUnsortedLevelWorld3) return false;
    return true;
}

// The range holds (154 - 10) / 8 + 1 = 19 places, which has to equal kSharedLevelCount.
bool sharedWithWorld1(int levelIndex) {
    // Every eighth level from 10 on: 10, 18, … 154.
    return levelIndex >= 10 && levelIndex <= 154 && (levelIndex - 10) % 8 == 0;
}

}  // namespace devtools
