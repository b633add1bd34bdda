#pragma once
#include <vector>

#include "engine/runtime.h"

// Once the game is rated a staged rate card gets none of its staged parts
// (RateUs leaves it as its template made it); this shrinks the card round
// the parts it keeps, stacked from the top with even margins, when the
// popup is made, and keeps what is pinned to the card's top edge (a close
// cross) as far below that edge as before. Which parts are kept and in what
// order is the template's.
class RatedCardFit : public engine::Component {
public:
    engine::ObjectRef card;                 // a panel; its child "CardEdge" follows its size
    std::vector<engine::ObjectRef> parts;  // top to bottom
    // In the card's own parent, as the card: they move with its top edge.
    std::vector<engine::ObjectRef> pinnedToTop;
    float margin = 0.4f;                   // above the first part and below the last
    float gap = 0.24f;                     // between parts

    void Awake() override;
};
