/*
 * Draws the menu glyphs as distance functions, where a negative value lies inside the shape, and
 * registers each under its name.
 */
#include "screens/main_menu/menu_icons.h"

#include "art/paint.h"

using namespace art::paint;

void registerMenuIcons() {
    // This one name stands for the whole set, so a new icon belongs below this check with the
    // others.
    if (engine::SpriteLibrary::find("MenuIconRate")) return;
    const engine::Vec2 size{1, 1};
    addShape("MenuIconRate", size, [](float x, float y) { return polygon(x, y + 0.06f, starPoints(5, 0.8f, 0.36f)); });
    addShape("MenuIconFeedback", size, [](float x, float y) {  // a speech bubble with a tail
        float bubble = box(x, y - 0.1f + 0.2f, 0.72f, 0.46f, 0.2f);
        float tail = polygon(x, y, {{-0.42f, -0.2f}, {-0.1f, -0.2f}, {-0.5f, -0.7f}});
        float dots = unite(circle(x + 0.34f, y - 0.1f, 0.1f), unite(circle(x, y - 0.1f, 0.1f), circle(x - 0.34f, y - 0.1f, 0.1f)));
        return cut(unite(bubble, tail), dots);
    });
    addShape("MenuIconCredits", size, [](float x, float y) {  // an "i" in a ring
        // Taking the absolute distance to a circle of radius 0.7 and subtracting 0.1 leaves a band
        // from 0.6 to 0.8.
        float ring = std::abs(circle(x, y, 0.7f)) - 0.1f;
        float stem = box(x, y + 0.16f, 0.1f, 0.3f, 0.04f);
        float dot = circle(x, y - 0.34f, 0.11f);
        return unite(ring, unite(stem, dot));
    });
    addShape("MenuIconMoreGames", size, [](float x, float y) {  // four rounded tiles
        // Starts far outside any shape, so the first tile replaces it.
        float d = 1e9f;
        for (float cx : {-0.36f, 0.36f})
            for (float cy : {-0.36f, 0.36f}) d = unite(d, box(x - cx, y - cy, 0.27f, 0.27f, 0.08f));
        return d;
    });
}
