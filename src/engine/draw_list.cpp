/*
 * Turns the runtime's live objects into a flat, sorted list of things to draw. collectDrawList
 * walks objects and their components, builds an item for each enabled sprite or text that has
 * content, and sorts the items with a serial number as the last key. Items point at the renderers
 * rather than copying them, so the list must not outlive those components.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace engine {

// A mirrored item still has a positive size: width 2 at scale -1.5 gives 3.
Vec2 DrawItem::worldSize() const { return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)}; }

namespace {

// A sprite without its own size override follows the object's rectangle size
// when one is set, so panels and bars resized by a size tween draw resized.
Vec2 spriteSize(const SpriteRenderer& sr, const Transform& t) {
    // The override needs both sides positive, while one positive side is enough for rectSize to
    // win over drawSize.
    if (sr.size.x > 0 && sr.size.y > 0) return sr.size;
    if (t.rectSize.x > 0 || t.rectSize.y > 0) return t.rectSize;
    return sr.drawSize();
}

struct Keyed {
    DrawItem item;
    size_t serial;  // creation order of the object, then component order
};

}  // namespace

std::vector<DrawItem> collectDrawList(const Runtime& rt) {
    std::vector<Keyed> keyed;
    size_t serial = 0;
    for (GameObject* go : rt.allObjects()) {
        if (go->isDestroyed() || !go->activeInHierarchy()) continue;
        const Transform& t = go->transform();
        bool placed = false;
        Vec3 pos, scale;
        float rot = 0;
        // Computed at most once per object, on its first drawable component, so objects with
        // nothing to draw skip the transform work.
        auto place = [&] {
            if (placed) return;
            pos = t.position();
            scale = t.lossyScale();
            rot = t.rotationZ();
            placed = true;
        };
        // getComponents leaves out components removed this frame.
        for (Component* c : go->getComponents<Component>()) {
            // Counted before any skip, so each component has its own number and ties in the sort
            // always resolve.
            ++serial;
            if (!c->enabled()) continue;
            // The placement shared by sprites and texts.
            auto item = [&](Vec2 size, Color color, int sortingOrder) {
                place();
                DrawItem d;
                d.position = pos;
                d.rotationZ = rot;
                d.scale = {scale.x, scale.y};
                d.size = size;
                d.color = color;
                d.sortingOrder = sortingOrder;
                return d;
            };
            if (auto* sr = dynamic_cast<const SpriteRenderer*>(c)) {
                if (!sr->sprite) continue;
                DrawItem d = item(spriteSize(*sr, t), sr->color, sr->sortingOrder);
                d.sprite = sr;
                d.flipX = sr->flipX;
                keyed.push_back({d, serial});
            } else if (auto* tr = dynamic_cast<const TextRenderer*>(c)) {
                if (tr->text.empty()) continue;
                DrawItem d = item({tr->maxWidth, tr->fontSize}, tr->color, tr->sortingOrder);
                d.text = tr;
                keyed.push_back({d, serial});
            }
        }
    }
    // With equal sortingOrder, z 5 comes before z 0 and is painted over by it; sortingOrder 1
    // follows 0 whatever the z.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.item.sortingOrder != b.item.sortingOrder) return a.item.sortingOrder < b.item.sortingOrder;
        if (a.item.position.z != b.item.position.z) return a.item.position.z > b.item.position.z;
        return a.serial < b.serial;
    });
    std::vector<DrawItem> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(k.item);
    return out;
}

}  // namespace engine
