#pragma once
#include "engine/runtime.h"

// The endless board's "Best N" beside its streak counter. When the board is
// solved it hands the streak (the counter: this board is the N-th solved
// in a row) to the stored best, and the first time in a streak that the
// streak passes an earlier best, a gold "New best!" pops over the board with
// a chime; later boards of the same streak raise the best quietly.
class EndlessStreakBest : public engine::Component {
public:
    // Whether this streak has had its celebration; a new streak (the
    // counter back at 1) clears it.
    static inline bool celebratedThisStreak = false;
    // New bests celebrated in this run.
    static inline int celebrations = 0;

    void Awake() override;
    void Update() override;

private:
    void show();
    void celebrate(int streak);
    engine::ObjectRef board_;
    bool counted_ = false;
};
