/*
 * Turns a zero-based world index into its settings key: 0 gives WORLD_1_COMPLETED, 11 gives
 * WORLD_12_COMPLETED, and -1 or 12 throws instead of reading past the table.
 */
#include "progress/pref.h"

#include "engine/errors.h"

const std::string& Pref::worldCompletedKey(int worldIndex) {
    static const std::string* const keys[12] = {
        &WORLD_1_COMPLETED, &WORLD_2_COMPLETED, &WORLD_3_COMPLETED,  &WORLD_4_COMPLETED,
        &WORLD_5_COMPLETED, &WORLD_6_COMPLETED, &WORLD_7_COMPLETED,  &WORLD_8_COMPLETED,
        &WORLD_9_COMPLETED, &WORLD_10_COMPLETED, &WORLD_11_COMPLETED, &WORLD_12_COMPLETED};
    if (worldIndex < 0 || worldIndex >= 12) throw engine::IndexOutOfRangeException();
    return *keys[worldIndex];
}
