/*
 * Lets the session count, the stored rating and a flag kept for the run decide together whether
 * entering the menu also puts up the rate prompt.
 */
#include "screens/navigation/main_menu_entry.h"

#include "engine/runtime.h"
#include "progress/endless/dot_infinity_counter.h"
#include "progress/pref.h"
#include "screens/buttons/name.h"
#include "screens/provider.h"
#include "theme/audio/music_player_manager.h"

namespace {
engine::ResetRegistration reset([] { MainMenuEntry::rateShownThisSession = false; });
}

bool MainMenuEntry::shouldOfferRate(engine::Runtime& rt, int sessionCount) {
    // The test for zero matters because 0 % 5 is also 0: counts of 5 and 10 qualify, 0 and 6 do
    // not.
    return sessionCount > 0 && sessionCount % 5 == 0 && rt.settings().getInt(Pref::IS_GAME_RATED, 0) == 0 &&
           !rateShownThisSession;
}

void MainMenuEntry::run(engine::Runtime& rt, int sessionCount) {
    MusicPlayerManager::playOnRunWideObject(rt);
    if (shouldOfferRate(rt, sessionCount)) {
        rateShownThisSession = true;
        rt.instantiateAt(Provider::getTemplate(Name::PFB_RATE), {0, 0, 0});
    }
    DotInfinityCounter::reset();
}
