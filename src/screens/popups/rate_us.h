#pragma once
#include "engine/component.h"
#include "engine/registry.h"

// The staged rate prompt on "RatePopup" and "RateLevelSelectPopup". Unless
// the game is rated already, it builds its card in steps: the backdrop
// `blur` and the title line `text1` in the full-screen variant
// (`generateBlur`), then the text after 0.1 s, the "sure" button after 0.2 s
// and the "not sure" button after 0.3 s. Each part becomes a child at its y
// position; once rated the popup stays as its template made it.
class RateUs : public engine::Component {
public:
    const engine::Template* text1 = nullptr;
    const engine::Template* text2 = nullptr;
    const engine::Template* sure = nullptr;
    const engine::Template* notSure = nullptr;
    const engine::Template* blur = nullptr;
    float text1Pos = 0, text2Pos1 = 0, text2Pos2 = 0;
    float surePos1 = 0, surePos2 = 0, noPos1 = 0, noPos2 = 0;
    bool generateBlur = false;

    void Awake() override;
    void GenerateText();
    void GenerateSure();
    void GenerateNo();

private:
    // The part at (0, y, z) in this popup's frame, as its child.
    void place(const engine::Template* part, float y, float z);
    bool missingLogged_ = false;  // a missing part is logged once
};
