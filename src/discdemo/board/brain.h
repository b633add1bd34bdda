#pragma once
#include <vector>

#include "engine/runtime.h"

class DiscManager;

// The disc board: collects the screen's discs, tells when every disc
// matches its neighbours and reports that once to the demo flow (the
// GameplayManager on the object tagged "Creator"), solves the board on
// request and gives the move budgets of the stars. Laying the discs out is
// GridCreator's.
class Brain : public engine::Component {
public:
    std::vector<engine::ObjectRef> discFeteched;
    bool winOptionGenerated = false;
    // Sum over the discs of the quarter turns back to rotation 0.
    static inline int leastRotaionReqToSolve = 0;

    static constexpr float SOLVE_PAUSE = 0.35f;

    // The board's name loses anything from its first "(" on.
    void Awake() override;

    void FetechDisc();
    bool didCompleteGrid() const;
    void CheckWin();
    void SolveLevel();
    engine::Routine _SolveLevel();

    // Moves allowed for 3, 2 and 1 stars; 0 for any other count.
    static int MovesToGetStar(int starCount);

    std::vector<DiscManager*> discs() const;
};
