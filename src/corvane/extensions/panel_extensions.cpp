/*
 * Switches a panel group's opacity and input flags together, and wraps a canvas as a sprite that
 * paints itself on demand by resampling a stored copy of the pixels.
 */
#include "corvane/extensions/panel_extensions.h"

#include <memory>

namespace Corvane::Extensions {

void PanelExtensions::Show(PanelGroup* group) {
    if (!group) return;
    group->alpha = 1;
    group->interactable = true;
    group->blocksRaycasts = true;
}

void PanelExtensions::Hide(PanelGroup* group) {
    if (!group) return;
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
}

engine::SpriteRef PanelExtensions::ToSprite(const engine::Canvas& texture, const std::string& name) {
    constexpr float kPixelsPerUnit = 100;
    // The painter outlives this call, so it holds a shared copy and does not depend on the
    // caller's canvas.
    auto pixels = std::make_shared<engine::Canvas>(texture);
    engine::Sprite s;
    s.name = name;
    // A canvas of 200 by 50 pixels becomes 2 by 0.5 units.
    s.size = {texture.width() / kPixelsPerUnit, texture.height() / kPixelsPerUnit};
    s.pixelsPerUnit = kPixelsPerUnit;
    // The backend may ask for another resolution: sample the nearest pixel.
    s.painter = [pixels](engine::Canvas& out) {
        // An empty picture has no pixel to read, so the output stays untouched.
        if (pixels->width() == 0 || pixels->height() == 0) return;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                // Multiplying before dividing keeps the integer result exact: from 4 to 8 pixels
                // wide, x = 7 reads column 3, and the index stays below the source width.
                int sx = x * pixels->width() / out.width();
                int sy = y * pixels->height() / out.height();
                uint32_t p = pixels->pixels()[size_t(sy) * size_t(pixels->width()) + size_t(sx)];
                // The lowest byte is the first channel, and each byte is scaled from 0..255 to
                // 0..1.
                engine::Color c{float(p & 0xFF) / 255.f, float((p >> 8) & 0xFF) / 255.f,
                                float((p >> 16) & 0xFF) / 255.f, float((p >> 24) & 0xFF) / 255.f};
                out.blend(x, y, c, 1);
            }
    };
    return std::make_shared<const engine::Sprite>(std::move(s));
}

}  // namespace Corvane::Extensions
