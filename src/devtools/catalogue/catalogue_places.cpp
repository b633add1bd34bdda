// The places' runs and range ends (catalogue_places.h).
#include "devtools/catalogue/catalogue_places.h"

namespace devtools {

// Walks back while rows, columns and minBlocked stay equal, so two runs of one shape parted by
// another stay separate. A change in maxBlocked alone ends no run.
int segmentStart(int world, int levelIndex) {
    const SlotShape shape = slotShape(world, levelIndex);
    int first = levelIndex;
    while (first > 0) {
        const SlotShape before = slotShape(world, first - 1);
        if (before.rows != shape.rows || before.columns != shape.columns || before.minBlocked != shape.minBlocked)
            break;
        --first;
    }
    return first;
}

bool lastOfSegment(int world, int slot) {
    return slot + 1 == kLevelsPerWorld || segmentStart(world, slot + 1) != segmentStart(world, slot);
}

// The division rounds down: a range of 10 to 17 has a span of 8, so world 7 begins at 14 and world
// 6 at 12.
int lowestRegularBlocked(int world, const SlotShape& shape) {
    const int span = shape.maxBlocked - shape.minBlocked + 1;
    if (world == 7) return shape.minBlocked + span / 2;
    if (world == 6) return shape.minBlocked + span / 4;
    return shape.minBlocked;
}

std::optional<int> rangeEndFor(int world, int slot) {
    const SlotShape shape = slotShape(world, slot);
    // Where the regular places already begin at minBlocked, no place has to be set aside for that
    // end of the range.
    if (lowestRegularBlocked(world, shape) == shape.minBlocked) return std::nullopt;
    const WorldRanges ranges = worldRanges(world);
    if (lastOfSegment(world, slot) &&
        (shape.minBlocked == ranges.minBlocked || shape.cells() - shape.minBlocked == ranges.maxOpen))
        return shape.minBlocked;
    return std::nullopt;
}

std::vector<int> runStartsOf(int world) {
    std::vector<int> starts;
    for (int i = 0; i < kLevelsPerWorld; ++i)
        if (segmentStart(world, i) == i) starts.push_back(i);
    return starts;
}

}  // namespace devtools
