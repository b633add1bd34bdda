#pragma once

namespace engine { class Runtime; }

// What entering "MainMenu" does besides building the menu: start the music,
// offer the rate prompt on every fifth start (once per run, never after the
// player has rated) and end the endless streak.
class MainMenuEntry {
public:
    // `sessionCount`: the number of earlier starts, as read at start-up.
    static void run(engine::Runtime& rt, int sessionCount);
    static bool shouldOfferRate(engine::Runtime& rt, int sessionCount);

    static inline bool rateShownThisSession = false;
};
