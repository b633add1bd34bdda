#include "screens/main_menu/main_menu_layout.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/transform.h"
#include "theme/design.h"

MainMenuLayout MainMenuLayout::forCamera(const engine::Camera& camera) {
    using namespace design;
    float halfHeight = camera.visibleWorldHeight() / 2;
    // Extra height beyond the play area, shared between the top and bottom
    // margins but capped so the groups never drift far from the middle.
    float spare = std::min(std::max(0.f, halfHeight - 5.f), 1.2f);
    float top = camera.position.y + 5.f + spare;
    float bottom = camera.position.y - 5.f - spare;
    MainMenuLayout l{};
    l.sideX = 2.81f - kSpaceL - kRoundButton / 2;
    // The bottom buttons' captions never draw below the readable floor: on a
    // short window (a landscape one) they are larger than the play area
    // intends, and the row spreads wider by as much, into the room at its
    // sides, so they keep clear of each other as they do in the play area.
    const float ppu = camera.pixelsPerUnit();
    const float floorSize = ppu > 0 ? engine::TextRenderer::kMinReadablePixels / ppu : kTextCaption;
    l.bottomSpread = (5.625f - 2 * kSpaceL - kRoundButton) * std::max(1.f, floorSize / kTextCaption);
    l.topRowY = top - kSpaceL - kRoundButton / 2;
    l.titleY = l.topRowY - kRoundButton / 2 - kSpaceXL - kTextTitle / 2;
    l.taglineY = l.titleY - kTextTitle / 2 - kSpaceS - kTextBody / 2;
    l.labelY = bottom + kSpaceL + kTextCaption / 2;
    l.bottomRowY = l.labelY + kTextCaption / 2 + kSpaceXS + kRoundButton / 2;
    l.underlineY = l.bottomRowY + kRoundButton / 2 + kSpaceM;
    float modesHeight = kModeCount * kWideButton.y + (kModeCount - 1) * kSpaceM;
    float freeTop = l.taglineY - kTextBody / 2 - kSpaceL;
    float freeBottom = l.underlineY + kSpaceL;
    float free = freeTop - freeBottom - modesHeight;
    // A 2-row picture needs about 2.2 cells of height plus a gap below it.
    l.previewCell = free >= 1.3f ? std::min(0.62f, (free - kSpaceL) / 2.2f) : 0;
    if (l.previewCell > 0) {
        float previewHeight = 2.2f * l.previewCell;
        float slack = (free - previewHeight - kSpaceL) / 2;
        l.previewY = freeTop - slack - previewHeight / 2;
        l.modesCenterY = freeBottom + slack + modesHeight / 2;
    } else {
        l.previewY = 0;
        l.modesCenterY = (l.taglineY - kTextBody / 2 + l.underlineY) / 2;
    }
    return l;
}

// Only the local y is written, so x and z stay as the caller set them.
engine::GameObject& MenuRow::place(engine::GameObject& go, const MainMenuLayout& layout, float MainMenuLayout::*rowY) {
    go.addComponent<MenuRow>(rowY)->apply(layout);
    return go;
}

void MenuRow::apply(const MainMenuLayout& layout) { transform().localPosition.y = layout.*row; }
