/*
 * Settles what colour path pieces take, from two stored settings and the world number. pieceColor
 * asks activeStyle first and falls back on worldColor; both colour lookups check their index, so a
 * bad number gives a default colour rather than a read past a table. Nothing is cached here: each
 * call reads the store again.
 */
#include "puzzle/board/dot_style.h"

#include "progress/pref.h"
#include "puzzle/board/dot_studio_color.h"
#include "theme/constants.h"

namespace dot_style {

bool isStyleIndex(int index) { return index >= 0 && index < kStyleCount; }

namespace {
bool activated(engine::SettingsStore& store) { return store.getInt(Pref::IS_DOT_STUDIO_ACTIVATED, 0) != 0; }
// A store without this key reads as style 0, which is valid, so switching the studio on before
// choosing gives the first style.
int storedIndex(engine::SettingsStore& store) { return store.getInt(Pref::DOT_STUDIO_SELECTED_SHAPE_INDEX, 0); }
}  // namespace

std::optional<int> activeStyle(engine::SettingsStore& store) {
    if (!activated(store) || !isStyleIndex(storedIndex(store))) return std::nullopt;
    return storedIndex(store);
}

void reportStoredStyle(engine::SettingsStore& store) {
    if (activated(store) && !isStyleIndex(storedIndex(store)))
        engine::Log::warning("DotStudio: stored style " + std::to_string(storedIndex(store)) +
                             " is not one of the 60 styles; pieces keep the world colour");
}

engine::Color worldColor(int world) {
    if (world < 0 || world >= int(Constants::dotColor.size())) return Constants::defaultColor;
    return Constants::dotColor[size_t(world)];
}

engine::Color studioColor(int styleIndex) {
    if (const DotStudioColor* palette = DotStudioColor::instance)
        if (styleIndex >= 0 && styleIndex < int(palette->dotStudioColor.size()))
            return palette->dotStudioColor[size_t(styleIndex)];
    // Reached without a palette, or with one too short: index 12 in a palette of 10 colours falls
    // through to the built-in table.
    if (styleIndex < 0 || styleIndex >= int(Constants::dotStudioColor.size())) return Constants::defaultColor;
    return Constants::getSotStudioColor(styleIndex);
}

engine::SpriteRef studioShape(int styleIndex) {
    return engine::SpriteLibrary::find(Constants::spriteNameOfIndex(styleIndex));
}

engine::Color pieceColor(engine::SettingsStore& store, int world) {
    if (std::optional<int> style = activeStyle(store)) return studioColor(*style);
    return worldColor(world);
}

}  // namespace dot_style
