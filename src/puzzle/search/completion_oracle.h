#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "puzzle/search/search_board.h"

namespace puzzle {

// Decides exactly whether a covering path of the board begins with a given
// walk, by a SAT model of the board: one variable per edge between open
// cells, one per cell for "the path ends here", degree constraints per cell,
// and connectivity cuts added only when a model splits into a path and
// cycles. The search asks it about states whose subtrees stay expensive, so
// it only enters states that can complete; it never decides which path comes
// first. Also lists distinct covering paths, for bounded counting.
class CompletionOracle {
public:
    // False in a build without the SAT solver (the browser's): there
    // completes() is always true, which keeps every search exact but
    // without its worst-case bound, and countUpTo() is not to be used.
    static bool available();

    explicit CompletionOracle(const SearchBoard& board);
    ~CompletionOracle();
    CompletionOracle(const CompletionOracle&) = delete;
    CompletionOracle& operator=(const CompletionOracle&) = delete;

    // Whether some covering path starts with `walk` (board bits, the start
    // cell first, each a neighbour of the one before). When true, witness()
    // holds such a path.
    bool completes(std::span<const int> walk);
    const std::vector<int>& witness() const { return witness_; }

    // Distinct covering paths from the start, up to cap (each found path is
    // excluded before the next solve). Leaves the oracle unusable for
    // completes(); meant for an oracle of its own.
    std::uint64_t countUpTo(std::uint64_t cap);

    std::uint64_t calls() const { return calls_; }

private:
    struct Model;
    // Solves under the current assumptions, adding cuts until the model is
    // one covering path (true, witness_ set) or unsatisfiable (false).
    bool solveWithCuts(std::span<const int> assumptions);
    int edgeVariable(int a, int b) const;

    const SearchBoard& board_;
    std::unique_ptr<Model> model_;
    std::vector<int> witness_;
    std::uint64_t calls_ = 0;
};

}  // namespace puzzle
