#pragma once
#include <vector>

#include "engine/runtime.h"

// The yes/no question put to a new player on the first tap on "Journey":
// learn the game first? When created it lays the backdrop `blur`, then the
// question `text` at once, `yesBtn` after 0.1 s and `noBtn` after 0.2 s.
// The parts stand on their own on the screen (they are not its children),
// but they go with the question: closing it (the back key) removes them.
class FirstTimePlaythrough : public engine::Component {
public:
    const engine::Template* text = nullptr;
    const engine::Template* yesBtn = nullptr;
    const engine::Template* noBtn = nullptr;
    const engine::Template* blur = nullptr;
    float textPos = 0, yesPos = 0, noPos = 0;

    void Awake() override;
    void OnDestroy() override;
    void GenerateText();
    void GenerateYesBtn();
    void GenerateNoBtn();

    // Whether the first tap on "Journey" asks: no level completed in any
    // world and the question never answered ("FirstTimeAsked" unset).
    static bool shouldAsk(engine::Runtime& rt);

private:
    void place(const engine::Template* part, float y, float z);
    std::vector<engine::ObjectRef> parts_;
    bool missingLogged_ = false;  // a missing part is logged once
};
