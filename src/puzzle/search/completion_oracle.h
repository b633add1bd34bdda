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
// cycles. The search asks it about walks whose subtrees stay expensive, and
// gives each question a work limit; it never decides which path comes
// first, that is the search's order. Also lists distinct covering paths, for
// bounded counting.
class CompletionOracle {
public:
    enum class Answer {
        Completes,  // witness() holds a covering path that begins with the walk
        Fails,      // no covering path begins with it
        Unknown,    // the work limit ran out first
    };

    // False in a build without the SAT solver: there every question is
    // answered Unknown, which keeps every search exact but without its
    // worst-case bound, and countUpTo() is not to be used.
    static bool available();

    // How the solver guesses a variable it has not yet decided. Its running
    // time on one board differs widely between the two, and often in
    // opposite ways, so a caller may run both and take the first answer.
    enum class Bias {
        Default,      // the solver's own choice (true first)
        EdgesUnused,  // false first: an edge is left out until needed
    };

    explicit CompletionOracle(const SearchBoard& board, Bias bias = Bias::Default);
    ~CompletionOracle();
    CompletionOracle(const CompletionOracle&) = delete;
    CompletionOracle& operator=(const CompletionOracle&) = delete;

    // Whether some covering path starts with `walk` (board bits, the start
    // cell first, each a neighbour of the one before), within `maxConflicts`
    // of the solver's conflicts (0: no limit).
    Answer completes(std::span<const int> walk, std::uint64_t maxConflicts = 0);

    const std::vector<int>& witness() const { return witness_; }

    // Distinct covering paths from the start, up to cap (each found path is
    // excluded before the next solve). Leaves the oracle unusable for
    // completes(); meant for an oracle of its own.
    std::uint64_t countUpTo(std::uint64_t cap);

    // The work done so far: SAT solves (cut rounds included) and conflicts.
    std::uint64_t calls() const { return calls_; }
    std::uint64_t conflicts() const;

private:
    struct Model;
    // Solves under the assumptions, adding cuts until the model is one
    // covering path (Completes, witness_ set), unsatisfiable (Fails), or the
    // conflict limit is reached (Unknown).
    Answer solveWithCuts(std::span<const int> assumptions, std::uint64_t maxConflicts);
    int edgeVariable(int a, int b) const;

    const SearchBoard& board_;
    std::unique_ptr<Model> model_;
    std::vector<int> witness_;
    std::uint64_t calls_ = 0;
};

}  // namespace puzzle
