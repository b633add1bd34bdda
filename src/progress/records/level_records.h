#pragma once
#include <optional>
#include <string>

namespace engine { class SettingsStore; }

// The player's bests on each journey level, kept in the settings store: the
// shortest time (milliseconds) and the fewest moves of a solve by hand.
// It only keeps and compares figures; what a move is, and when a solve
// counts, is the board tally's business.
namespace level_records {

// One solve's figures.
struct Solve {
    int milliseconds = 0;
    int moves = 0;
};

// The bests before a solve and which of them the solve beat.
struct Outcome {
    std::optional<int> bestMilliseconds;  // before this solve; none the first time
    std::optional<int> bestMoves;
    bool newBestTime = false;
    bool newBestMoves = false;
};

// Key names of a level (world and level index from 0): "BestTimeW1L1" and
// "BestMovesW1L1" for the first level of the first world.
std::string bestTimeKey(int world, int level);
std::string bestMovesKey(int world, int level);

// The stored bests; a missing key or a value below 1 (no solve takes no
// time or no move) reads as none.
std::optional<int> bestMilliseconds(const engine::SettingsStore& store, int world, int level);
std::optional<int> bestMoves(const engine::SettingsStore& store, int world, int level);

// Compares a solve with the bests and stores each figure that beat its best
// (or the first ones). A tie is no new best.
Outcome record(engine::SettingsStore& store, int world, int level, Solve solve);

// The bests as they stand, with nothing recorded.
Outcome current(const engine::SettingsStore& store, int world, int level);

// "7.4 s", "1:05", "1:02:03": a duration the way the sheet shows it, rounded
// down (to tenths under a minute, else to seconds).
std::string clockText(int milliseconds);

}  // namespace level_records
