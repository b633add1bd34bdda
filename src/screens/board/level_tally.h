#pragma once
#include <optional>
#include <utility>

#include "engine/runtime.h"
#include "progress/records/level_records.h"

class BrainOfGame;

// Counts a journey board as it is played, for the completion sheet: the time
// in play (game clock, paused while a popup is up), the moves (each piece the
// player placed, and each take-back of one or more pieces, as one move) and
// whether the hint played. It reads the board controller's own step counts
// and never changes the path. Once the board is won it settles the figures against the
// player's bests (a solve with the hint sets no best) and sets or clears the
// level's hint mark, exactly once; the sheet only reads what it settled.
class LevelTally : public engine::Component {
public:
    struct Result {
        level_records::Solve solve;
        level_records::Outcome records;  // the bests before this solve, and which fell
        bool withHint = false;
        int undos = 0;
    };

    void Update() override;

    // The tally of the shown board, or null.
    static LevelTally* find();

    // Brings the counts up to the path as it stands now.
    void sync();
    // After the win: the figures and the bests, settled (and stored) on the
    // first call. Before the win: none.
    std::optional<Result> settled();

    int milliseconds() const { return int(seconds_ * 1000.0 + 0.5); }
    int moves() const { return pieces_ + undos_; }
    int undos() const { return undos_; }
    bool hintUsed() const { return hintUsed_; }

private:
    BrainOfGame* board();
    bool paused() const;

    engine::ObjectRef board_;
    std::optional<std::pair<int, int>> baseline_;  // the board's placements and take-backs at the first look
    double seconds_ = 0;
    int pieces_ = 0, undos_ = 0;
    bool hintUsed_ = false;
    std::optional<Result> result_;
};
