#pragma once
// Boards for the covering-path search's worst-case benchmark: a random set of
// 8 x 8 … 16 x 15 boards, and boards hill-climbed to maximise the search's
// states or work, read from bench/data (written by tessaline_bench
// --climb-boards).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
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
// `score`, on `threads` threads. Deterministic by seed.
template <typename Score>
std::vector<HardBoard> climbHardBoards(int count, int steps, std::uint32_t seed, unsigned threads, Score score);

// Climbs boards for `seconds` on `threads` threads. Each climb starts from a
// random board of 10 x 10 … 16 x 15 with 3 … 12 % blocked, keeps every move
// that does not lower `score`, and ends after `steps` moves; then the thread
// starts another. Returns the `keep` best boards met, best first, with their
// scores.
template <typename Score>
std::vector<std::pair<HardBoard, std::uint64_t>> climbForSeconds(double seconds, unsigned threads, std::size_t keep,
                                                                 int steps, std::uint32_t seed, Score score);

HardBoard randomBoardOfSize(int rows, int columns, int blockedPercent, std::uint32_t& state);
HardBoard mutated(const HardBoard& board, std::uint32_t& state);
std::uint32_t nextRandom(std::uint32_t& state);

template <typename Score>
std::vector<HardBoard> climbHardBoards(int count, int steps, std::uint32_t seed, unsigned threads, Score score) {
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
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) workers.emplace_back(climbOne);
    for (std::thread& t : workers) t.join();
    return boards;
}

template <typename Score>
std::vector<std::pair<HardBoard, std::uint64_t>> climbForSeconds(double seconds, unsigned threads, std::size_t keep,
                                                                 int steps, std::uint32_t seed, Score score) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::mutex lock;
    std::vector<std::pair<HardBoard, std::uint64_t>> best;
    // The best boards so far: one per climb at most, the climb's top.
    auto offer = [&](const HardBoard& board, std::uint64_t value) {
        std::lock_guard<std::mutex> hold(lock);
        best.emplace_back(board, value);
        std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        if (best.size() > keep) best.resize(keep);
    };
    std::atomic<std::uint32_t> climbs{0};
    auto climber = [&] {
        while (Clock::now() < end) {
            std::uint32_t state = seed * 2654435761u + climbs.fetch_add(1) * 40503u + 1u;
            const int rows = 10 + static_cast<int>(nextRandom(state) % 7);
            const int columns = 10 + static_cast<int>(nextRandom(state) % 6);
            const int percent = 3 + static_cast<int>(nextRandom(state) % 10);
            HardBoard top = randomBoardOfSize(rows, columns, percent, state);
            std::uint64_t topScore = score(top);
            for (int s = 0; s < steps && Clock::now() < end; ++s) {
                HardBoard candidate = mutated(top, state);
                const std::uint64_t candidateScore = score(candidate);
                if (candidateScore >= topScore) {
                    top = std::move(candidate);
                    topScore = candidateScore;
                }
            }
            offer(top, topScore);
        }
    };
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) workers.emplace_back(climber);
    for (std::thread& t : workers) t.join();
    return best;
}
