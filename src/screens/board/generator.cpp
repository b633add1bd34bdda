/*
 * Branches on the current screen's name once, in Start, and leaves the rest to delayed calls. The
 * main menu branch works at once, while board screens only schedule their input object. Every
 * screen also schedules one underline arrival, which adds to a count that other callers can raise
 * through the UnderlineArrivals interface.
 */
#include "screens/board/generator.h"

#include "engine/errors.h"
#include "progress/endless/dot_infinity_counter.h"
#include "progress/pref.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "startup/splash_screen_manager.h"
#include "theme/audio/music_player_manager.h"
#include "theme/links/link_target.h"

namespace {
engine::ResetRegistration resetGenerator([] {
    Generator::rateShownThisSession = false;
});
}  // namespace

Generator* Generator::find(engine::Runtime& rt) {
    engine::GameObject* go = rt.findWithTag("Generator");
    return go ? go->getComponent<Generator>() : nullptr;
}

void Generator::Start() {
    auto& rt = runtime();
    engine::GameObject* musicPlayer = rt.findWithTag("MusicPlayer");
    const std::string& screen = Scene::CURRENT_SCENE;
    if (screen == Scene::MAIN_MENU) {
        if (musicPlayer)
            if (auto* music = musicPlayer->getComponent<MusicPlayerManager>()) music->playMusic();
        // The run's count of earlier starts, as the splash read it.
        const int sessionCount = SplashScreenManager::sessionCount;
        // Starts 5, 10 and 15 qualify; the test above zero is needed because 0 % 5 is also 0. The
        // static flag outlives this object, so returning to the menu does not prompt again.
        if (sessionCount > 0 && sessionCount % 5 == 0 && rt.settings().getInt(Pref::IS_GAME_RATED, 0) == 0 &&
            !rateShownThisSession && link_target::ratingLeadsSomewhere()) {
            rateShownThisSession = true;
            rt.instantiateAt(Provider::getTemplate("RatePopup"), {0, 0, 0}, 0);
        }
        DotInfinityCounter::reset();
    } else if (screen == Scene::GAMEPLAY || screen == Scene::INTERACTIVE_TUTURIAL || screen == Scene::DOT_INFINITY) {
        invoke([this] { GenerateInputManager(); }, 0.2f, "GenerateInputManager");
    }
    invoke([this] { UnderLineGenerated(); }, 0.5f, "UnderLineGenerated");
}

void Generator::GenerateInputManager() {
    // Checked when the delayed call fires, so the template may be assigned after Start but must be
    // set within 0.2 s.
    if (!gameInputManager) throw engine::NullReferenceException();
    runtime().instantiateAt(*gameInputManager, transform().position(), transform().rotationZ());
}

void Generator::UnderLineGenerated() {
    ++numOfUnderlineGenerated;
    engine::Log::info(std::to_string(numOfUnderlineGenerated));
    // Equality makes the reveal happen once: with 5 expected, arrivals 1 to 4 and any from the
    // sixth on change only the count.
    if (numOfUnderlineGenerated != numOfUnderline) return;
    for (engine::GameObject* line : runtime().findAllWithTag("Underline"))
        if (auto* sr = line->getComponent<engine::SpriteRenderer>()) sr->setEnabled(true);
}
