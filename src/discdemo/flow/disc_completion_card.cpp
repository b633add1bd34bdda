/*
 * Fills in the card of a solved board and brings in its stars. show sets the texts, colours the
 * stars and shrinks them to nothing, then starts _popIn, which zooms them up in turn.
 */
#include "discdemo/flow/disc_completion_card.h"

#include <string>

#include "motion/utility_class.h"

void DiscCompletionCard::show(int levelNumber, int moveCount, int starCount) {
    shownStars = starCount;
    if (engine::GameObject* t = title.get())
        if (auto* text = t->getComponent<engine::TextRenderer>())
            text->text = "Level " + std::to_string(levelNumber) + " solved!";
    if (engine::GameObject* m = moves.get())
        if (auto* text = m->getComponent<engine::TextRenderer>())
            text->text = std::to_string(moveCount) + (moveCount == 1 ? " move" : " moves");
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* s = stars[i].get()) {
            if (auto* sprite = s->getComponent<engine::SpriteRenderer>())
                sprite->color = i < starCount ? earnedColor : missedColor;
            // Scale 0 hides the star until _popIn reaches it; unearned stars pop in too, in
            // missedColor.
            s->transform().localScale = {0, 0, 1};
        }
    startCoroutine(_popIn());
}

engine::Routine DiscCompletionCard::_popIn() {
    for (int i = 0; i < 3; ++i) {
        if (engine::GameObject* s = stars[i].get()) startCoroutine(UtilityClass::ZoomInOut(s, 1, 8, 0, 0.25f));
        // Also waited for a missing star, so the others keep their rhythm of 0, 0.18 and 0.36
        // seconds.
        co_await engine::WaitForSeconds{STAR_INTERVAL};
    }
}
