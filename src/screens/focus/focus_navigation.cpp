/*
 * Works out which spot the focus moves to, from the spots' centres alone. The functions keep no
 * state and deal in indices into the caller's list. nextInOrder steps through readingOrder and
 * wraps round at the ends, while neighbour looks in one direction and may find nothing.
 */
#include "screens/focus/focus_navigation.h"

#include <algorithm>
#include <cmath>

namespace focus {

std::vector<size_t> readingOrder(const std::vector<Spot>& spots, float rowTolerance) {
    std::vector<size_t> order(spots.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const engine::Vec2 pa = spots[a].centre, pb = spots[b].centre;
        if (std::fabs(pa.y - pb.y) > rowTolerance) return pa.y > pb.y;  // y points up
        return pa.x < pb.x;
    });
    return order;
}

size_t nextInOrder(const std::vector<Spot>& spots, size_t from, bool forward) {
    // This 0 is no valid index, so a caller must rule out an empty list before using the result.
    if (spots.empty()) return 0;
    const std::vector<size_t> order = readingOrder(spots);
    const size_t at = size_t(std::find(order.begin(), order.end(), from) - order.begin());
    // A start that is not in the list, such as no focus yet, leads to the first spot in reading
    // order.
    if (at >= order.size()) return order.front();
    const size_t n = order.size();
    // Adding n before subtracting keeps the unsigned value from dropping below zero: from 0 of 5,
    // backward gives (0 + 5 - 1) % 5 = 4.
    return order[forward ? (at + 1) % n : (at + n - 1) % n];
}

std::optional<size_t> neighbour(const std::vector<Spot>& spots, size_t from, Direction direction) {
    if (from >= spots.size()) return std::nullopt;
    const engine::Vec2 origin = spots[from].centre;
    std::optional<size_t> best;
    float bestScore = 0;
    bool bestInCone = false;
    for (size_t i = 0; i < spots.size(); ++i) {
        if (i == from) continue;
        const engine::Vec2 d{spots[i].centre.x - origin.x, spots[i].centre.y - origin.y};
        float along = 0, across = 0;
        switch (direction) {
            case Direction::Up: along = d.y, across = d.x; break;
            case Direction::Down: along = -d.y, across = d.x; break;
            case Direction::Left: along = -d.x, across = d.y; break;
            case Direction::Right: along = d.x, across = d.y; break;
        }
        if (along <= 1e-3f) continue;  // not ahead
        // The cone reaches 45 degrees to either side of the direction.
        const bool inCone = std::fabs(across) <= along;
        // Sideways distance costs three times as much, so a straighter spot can beat a nearer one:
        // 2 ahead and 0.5 across scores 3.5, 1 ahead and 0.9 across scores 3.7.
        const float score = along + 3.f * std::fabs(across);
        // A spot within the cone always wins over one outside it.
        if (!best || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = i;
            bestScore = score;
            bestInCone = inCone;
        }
    }
    // Empty when no spot lies ahead; there is no wrapping here.
    return best;
}

}  // namespace focus
