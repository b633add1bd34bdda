#include "screens/board/endless_streak_best.h"

#include "progress/endless/dot_infinity_counter.h"
#include "progress/endless/endless_best.h"
#include "progress/pref.h"
#include "puzzle/board/brain_of_game.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"

namespace {
engine::ResetRegistration reset([] {
    EndlessStreakBest::celebratedThisStreak = false;
    EndlessStreakBest::celebrations = 0;
});
constexpr engine::Color kGold{0.96f, 0.71f, 0.16f, 1};
// Over the pieces and the board's "Solved" card.
constexpr int kLayer = ui::kScreenLayer + 40;
}  // namespace

void EndlessStreakBest::Awake() {
    if (DotInfinityCounter::counter <= 1) celebratedThisStreak = false;
    show();
}

void EndlessStreakBest::show() {
    if (auto* text = getComponent<engine::TextRenderer>()) text->text = endless_best::caption(runtime().settings());
}

void EndlessStreakBest::Update() {
    if (counted_) return;
    BrainOfGame* brain = BrainOfGame::find(board_);
    if (!brain || !brain->playerWonGame) return;
    counted_ = true;
    engine::SettingsStore& prefs = runtime().settings();
    const int before = endless_best::best(prefs);
    const int streak = DotInfinityCounter::counter;
    if (!endless_best::reached(prefs, streak)) return;
    show();
    // The first streak sets a best but beats none; a best that falls is
    // celebrated once a streak.
    if (before > 0 && !celebratedThisStreak) {
        celebratedThisStreak = true;
        ++celebrations;
        celebrate(streak);
    }
}

void EndlessStreakBest::celebrate(int streak) {
    engine::Runtime& rt = runtime();
    // A gold pill just under the board's "Solved", over the pieces.
    engine::Vec3 at{0, -1.0f, -1};
    if (engine::GameObject* solved = rt.find("SolvedCard")) at = solved->transform().position() + engine::Vec3{0, -1.0f, -1};
    auto& pill = ui::makePanel(rt, "EndlessNewBest", "ButtonWide", at, {3.9f, 0.72f}, kGold, nullptr, kLayer);
    auto& word = ui::makeText(rt, "EndlessNewBestText", "New best! " + std::to_string(streak) + " in a row",
                              {0, 0, -0.01f}, design::kTextBody, design::inkOn(kGold), &pill, kLayer + 1);
    word.getComponent<engine::TextRenderer>()->bold = true;
    pill.transform().localScale = {0.3f, 0.3f, 1};
    rt.tweens().scale(pill, {1, 1, 1}, 0.3f);
    // An interface sound: it follows the "UI" switch, as the board's own sounds do.
    auto* source = pill.addComponent<engine::AudioSource>();
    source->setVolume(rt.settings().getFloat(Pref::UI_VOLUME_STATUS, 1));
    source->playOneShot(engine::AudioLibrary::find("QuadPop"));
}
