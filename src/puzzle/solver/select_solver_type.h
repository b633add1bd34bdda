#pragma once
#include <string>

#include "engine/runtime.h"

// The hint-choice popup: a backdrop, a title, three hint sizes ("Connect N
// dots" for 20, 40 and 60 % of the open cells) and a cancel button, laid out
// one part every 0.1 s.
class SelectSolverType : public engine::Component {
public:
    const engine::Template* blur = nullptr;
    const engine::Template* header = nullptr;
    const engine::Template* solver20 = nullptr;
    const engine::Template* solver40 = nullptr;
    const engine::Template* solver60 = nullptr;
    const engine::Template* cancelBtn = nullptr;
    float yPosHeader = 2.2f, yPosSolve20 = 0.9f, yPosSolve40 = -0.1f, yPosSolve60 = -1.1f, cancelYPos = -2.3f;
    int totalTile = 0;

    void Awake() override;

    // "Connect " + totalTile × percent / 100 (integer division) + " dots".
    static std::string choiceText(int totalTile, int percent);

private:
    engine::Routine layOut();
    engine::GameObject* place(const engine::Template* part, float y);
    void placeChoice(const engine::Template* part, float y, int percent);
};
