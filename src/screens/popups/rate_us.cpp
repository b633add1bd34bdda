#include "screens/popups/rate_us.h"

#include "engine/runtime.h"
#include "progress/pref.h"

void RateUs::place(const engine::Template* part, float y, float z) {
    if (!part) {
        if (!missingLogged_) engine::Log::warning("RateUs: " + name() + " has a part missing; it is left out");
        missingLogged_ = true;
        return;
    }
    // Positions are taken in the popup's own frame, so the card after the
    // last level page builds where that page is, not on the first one.
    engine::GameObject& go = runtime().instantiate(*part, &gameObject());
    go.transform().localPosition = {0, y, z};
    go.transform().localEulerAngles = {};
}

void RateUs::Awake() {
    if (runtime().settings().getInt(Pref::IS_GAME_RATED, 0) == 1) return;
    if (generateBlur) place(blur, 0, -1);
    invoke([this] { GenerateText(); }, 0.1f, "GenerateText");
    invoke([this] { GenerateSure(); }, 0.2f, "GenerateSure");
    invoke([this] { GenerateNo(); }, 0.3f, "GenerateNo");
}

void RateUs::GenerateText() {
    if (generateBlur) {
        place(text1, text1Pos, -7);
        place(text2, text2Pos1, -7);
    } else {
        place(text2, text2Pos2, -7);
    }
}

void RateUs::GenerateSure() { place(sure, generateBlur ? surePos1 : surePos2, -7); }

void RateUs::GenerateNo() { place(notSure, generateBlur ? noPos1 : noPos2, -7); }
