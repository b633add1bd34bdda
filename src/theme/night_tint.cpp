/*
 * Applies a day or night colour to a sprite or text, at start and on demand.
 */
#include "theme/night_tint.h"

#include "engine/render.h"
#include "engine/object.h"
#include "theme/flux.h"

void NightAware::Start() { applyNight(Flux::storedNightMode()); }

void NightTint::applyNight(bool nightMode) {
    engine::Color c = nightMode ? night : day;
    // With both present only the sprite is tinted, so the text keeps its colour.
    if (auto* sr = getComponent<engine::SpriteRenderer>()) sr->color = c;
    else if (auto* text = getComponent<engine::TextRenderer>()) text->color = c;
}

NightTint& NightTint::set(engine::GameObject& go, engine::Color dayColor, engine::Color nightColor) {
    NightTint* tint = go.getComponent<NightTint>();
    if (!tint) tint = go.addComponent<NightTint>(dayColor, nightColor);
    tint->day = dayColor;
    tint->night = nightColor;
    // Start may already have run on a retuned tint, so the new colours are applied here.
    tint->applyNight(Flux::storedNightMode());
    return *tint;
}
