/*
 * Stores two independent integers per level, time and moves, each under its own key. Reads pass
 * through positive(), which turns unusable values into no best. record() takes the old bests
 * through current(), then writes only the figures that beat them. clockText() stands apart and
 * only formats.
 */
#include "progress/records/level_records.h"

#include <cstdio>

#include "engine/settings.h"

namespace level_records {

namespace {

std::string levelSuffix(int world, int level) { return "W" + std::to_string(world + 1) + "L" + std::to_string(level + 1); }

// Absence is an empty optional rather than 0, so record() can accept any first figure as a new
// best.
std::optional<int> positive(const engine::SettingsStore& store, const std::string& key) {
    if (!store.hasKey(key)) return std::nullopt;
    const int value = store.getInt(key, 0);
    if (value < 1) return std::nullopt;
    return value;
}

}  // namespace

std::string bestTimeKey(int world, int level) { return "BestTime" + levelSuffix(world, level); }
std::string bestMovesKey(int world, int level) { return "BestMoves" + levelSuffix(world, level); }

std::optional<int> bestMilliseconds(const engine::SettingsStore& store, int world, int level) {
    return positive(store, bestTimeKey(world, level));
}

std::optional<int> bestMoves(const engine::SettingsStore& store, int world, int level) {
    return positive(store, bestMovesKey(world, level));
}

Outcome current(const engine::SettingsStore& store, int world, int level) {
    Outcome out;
    out.bestMilliseconds = bestMilliseconds(store, world, level);
    out.bestMoves = bestMoves(store, world, level);
    return out;
}

Outcome record(engine::SettingsStore& store, int world, int level, Solve solve) {
    // Read before the writes below, so the returned bests are the ones the solve had to beat.
    Outcome out = current(store, world, level);
    // A solve is never faster than one frame or shorter than one move.
    const int ms = solve.milliseconds < 1 ? 1 : solve.milliseconds;
    const int moves = solve.moves < 1 ? 1 : solve.moves;
    // Each figure is judged alone: against 9000 ms and 12 moves, a solve of 8000 ms in 14 moves
    // stores only the time.
    out.newBestTime = !out.bestMilliseconds || ms < *out.bestMilliseconds;
    out.newBestMoves = !out.bestMoves || moves < *out.bestMoves;
    if (out.newBestTime) store.setInt(bestTimeKey(world, level), ms);
    if (out.newBestMoves) store.setInt(bestMovesKey(world, level), moves);
    return out;
}

std::string clockText(int milliseconds) {
    const int total = milliseconds < 0 ? 0 : milliseconds / 1000;
    // 3723 s gives 1 hour, 62 % 60 = 2 minutes and 3 seconds: "1:02:03".
    const int hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    char text[32];
    if (total < 60) {
        // Under a minute the tenths tell two quick solves apart.
        std::snprintf(text, sizeof text, "%d.%d s", total, milliseconds / 100 % 10);
        return text;
    }
    if (hours > 0) std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, seconds);
    else std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    return text;
}

}  // namespace level_records
