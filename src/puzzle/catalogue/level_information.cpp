/*
 * Copies the blocked cells out, checking the length first so that a short buffer is left
 * untouched.
 */
#include "puzzle/catalogue/level_information.h"

#include <algorithm>

#include "engine/errors.h"

void LevelInformation::CopyArray(std::span<int> arr) const {
    if (arr.size() < blockedNodes.size()) throw engine::IndexOutOfRangeException();
    std::copy(blockedNodes.begin(), blockedNodes.end(), arr.begin());
}
