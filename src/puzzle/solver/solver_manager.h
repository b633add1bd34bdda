#pragma once
#include "engine/runtime.h"

// The gold "Solver" button of the board screens: an unlimited hint, so it
// hides its count ring and text and always offers the solution.
class SolverManager : public engine::Component {
public:
    engine::SpriteRef solverWhite;

    void Awake() override;
    bool isSolvePossible() const { return true; }

    static constexpr engine::Color kGold{0.9098039f, 0.7176471f, 0.101960786f, 1};
};
