#pragma once
// Boards for the covering-path search's worst-case benchmark: a random set of
// 8 x 8 … 16 x 15 boards, and boards hill-climbed to maximise the search's
// states, read from bench/data (written by tessaline_bench --climb-boards).
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <string>
#include <vector>

struct HardBoard {
    int rows = 0, columns = 0, start = 0;
    std::vector<int> blocked;
    std::string text() const;  // "rows,columns,start,blocked…"
};

// `count` boards: sizes 8 x 8 … 16 x 15, 5 … 25 % blocked, fixed by the seed;
// only boards that pass the colour-count, connectivity and dead-end checks,
// so the set holds no board every solver rejects at once.
std::vector<HardBoard> randomHardBoards(int count, std::uint32_t seed);

// Boards from a file of level texts, one a line; none when it is missing.
std::vector<HardBoard> readHardBoards(const std::string& path);

// States the game's search takes on the board, with every check, or with
// the standard checks and no oracle (capped at maxNodes).
std::uint64_t statesWithEveryCheck(const HardBoard& board);
std::uint64_t statesWithStandardChecks(const HardBoard& board, std::uint64_t maxNodes);

// Hill-climbs `count` boards of 10 x 10 … 16 x 15 with 5 % blocked, moving one
// blocked cell or the start at a time and keeping moves that do not lower
// `score`. Deterministic by seed.
template <typename Score>
std::vector<HardBoard> climbHardBoards(int count, int steps, std::uint32_t seed, Score score);

HardBoard randomBoardOfSize(int rows, int columns, int blockedPercent, std::uint32_t& state);
HardBoard mutated(const HardBoard& board, std::uint32_t& state);
std::uint32_t nextRandom(std::uint32_t& state);

template <typename Score>
std::vector<HardBoard> climbHardBoards(int count, int steps, std::uint32_t seed, Score score) {
    // Each board climbs on its own thread from its own seed, so the set does
    // not depend on the thread count.
    std::vector<HardBoard> boards(count);
    std::atomic<int> next{0};
    auto climbOne = [&] {
        for (int i; (i = next.fetch_add(1)) < count;) {
            std::uint32_t state = seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u + 1u;
            const int rows = 10 + static_cast<int>(nextRandom(state) % 7);
            const int columns = 10 + static_cast<int>(nextRandom(state) % 6);
            HardBoard best = randomBoardOfSize(rows, columns, 5, state);
            std::uint64_t bestScore = score(best);
            for (int s = 0; s < steps; ++s) {
                HardBoard candidate = mutated(best, state);
                const std::uint64_t candidateScore = score(candidate);
                if (candidateScore >= bestScore) {
                    best = std::move(candidate);
                    bestScore = candidateScore;
                }
            }
            boards[i] = std::move(best);
        }
    };
    std::vector<std::thread> threads;
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < workers; ++t) threads.emplace_back(climbOne);
    for (std::thread& t : threads) t.join();
    return boards;
}
