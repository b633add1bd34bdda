#pragma once
#include "engine/runtime.h"
#include "motion/ambient/underline_arrivals.h"

// The entry hooks of a screen, on its object tagged "Generator": music and
// the rate prompt on the main menu, the gameplay touch input 0.2 s after a
// board screen is entered, and the underline reveal after 0.5 s.
class Generator : public engine::Component, public UnderlineArrivals {
public:
    const engine::Template* gameInputManager = nullptr;
    int numOfUnderline = 5;
    int numOfUnderlineGenerated = 0;
    int ctr = 0;
    static inline bool rateShownThisSession = false;

    void Start() override;
    void GenerateInputManager();
    void UnderLineGenerated() override;

    // The Generator of the shown screen, or null.
    static Generator* find(engine::Runtime& rt);
};
