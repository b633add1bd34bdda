/*
 * Colours a level tile and picks its completion mark from the tile's lock, the saved progress and
 * the hint record. Night mode changes the colours of a locked tile, while an open one takes its
 * world's colour in both modes. The parts are found by child name. The lock mark gets its colour
 * here, but its visibility is not touched.
 */
#include "screens/world/level_tile_look.h"

#include "engine/runtime.h"
#include "progress/records/hint_marks.h"
#include "progress/save_level_information.h"
#include "screens/selection/level_tile_info.h"
#include "theme/constants.h"
#include "theme/design.h"

namespace {
constexpr engine::Color kLockedDay{0.9f, 0.905f, 0.92f, 1};
constexpr engine::Color kLockedNight{0.33f, 0.33f, 0.36f, 1};
// The number and the small lock of a locked tile: readable, but well below
// the contrast of an open tile's number.
constexpr engine::Color kLockDay{0.5f, 0.52f, 0.56f, 1};
constexpr engine::Color kLockNight{0.66f, 0.66f, 0.7f, 1};
constexpr engine::Color kGold{0.9098039f, 0.7176471f, 0.101960786f, 1};

// Accepts null, so callers can pass a findChild result unchecked.
void setColor(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    if (auto* sr = go->getComponent<engine::SpriteRenderer>()) sr->color = c;
    if (auto* tr = go->getComponent<engine::TextRenderer>()) tr->color = c;
}
}  // namespace

void LevelTileLook::applyNight(bool nightMode) {
    auto* info = getComponent<LevelTileInfo>();
    auto* sr = getComponent<engine::SpriteRenderer>();
    if (!info || !sr) return;
    SaveLevelInformation* store = SaveLevelInformation::find();
    const int world = store ? store->worldNum : 0;
    // Without a store, -1 keeps tiles numbered from 0 up from counting as completed.
    const int completed = store ? store->GetMaxLevel() : -1;
    engine::GameObject* number = gameObject().findChild("LevelNumber");
    engine::GameObject* lock = gameObject().findChild("Block");
    engine::GameObject* star = gameObject().findChild("Done");
    engine::GameObject* bulb = gameObject().findChild("HintMark");
    const bool locked = info->locked();
    if (locked) {
        sr->color = nightMode ? kLockedNight : kLockedDay;
        setColor(lock, nightMode ? kLockNight : kLockDay);
        setColor(number, nightMode ? kLockNight : kLockDay);
    } else {
        // A world outside 0 to 11 borrows the colour of world 0; the hint lookup below still gets
        // the raw number.
        engine::Color fill = Constants::dotColor.at(size_t(world >= 0 && world < 12 ? world : 0));
        sr->color = fill;
        setColor(number, design::inkOn(fill));
        setColor(star, kGold);
        setColor(bulb, kGold);
    }
    // The highest completed level counts itself: with `completed` at 5, level 5 is done and level
    // 6 is not.
    const bool done = !locked && info->info.levelNum <= completed;
    // A hint mark needs a done tile, and the star needs its absence, so star and bulb never show
    // together.
    const bool hinted = done && hint_marks::marked(runtime().settings(), world, info->info.levelNum);
    if (star) star->setActive(done && !hinted);
    if (bulb) bulb->setActive(hinted);
}
