#pragma once
#include <vector>

#include "engine/runtime.h"

// A short celebration when a board is solved: a ripple runs along the line
// from the start piece to its head (a ring pops on each piece in turn), then
// a burst of dots flies out of the head. It starts on the frame the board
// controller sees the win and is over within kTotalSeconds, drawn on its own
// objects over the pieces; it only reads the board and never touches the
// completion steps. On "DotInfinity" a "Solved" label pops up over the board
// for the moment before the next board.
class WinCelebration : public engine::Component {
public:
    static constexpr float kRippleSeconds = 0.45f;  // start piece to head
    static constexpr float kRingSeconds = 0.3f;     // life of one piece's ring
    static constexpr float kBurstSeconds = 0.45f;   // from the ripple's arrival at the head
    static constexpr float kTotalSeconds = kRippleSeconds + kBurstSeconds;
    static constexpr int kBurstDots = 14;

    void Update() override;
    bool started() const { return started_; }

private:
    void start(const class BrainOfGame& brain);
    void animate(float t);
    void finish();

    engine::ObjectRef board_;
    bool started_ = false, finished_ = false;
    double startedAt_ = 0;
    float piece_ = 0;
    std::vector<engine::SpriteRenderer*> rings_;
    std::vector<engine::SpriteRenderer*> burst_;
    engine::Vec3 head_;
    engine::Color color_;
    engine::GameObject* solved_ = nullptr;
};
