/*
 * Interpolates object properties, and colours reached through callbacks, over time. Starting a
 * tween captures the current value, writes it back and queues an entry; update then advances the
 * two lists and drops entries that are done or whose object is destroyed. Object tweens hold raw
 * pointers, so forget has to run before an object's memory goes away. Both lists draw ids from one
 * counter, which lets cancel search them with a single id.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/render.h"

namespace engine {

// Starts fast and slows towards the end: 0.5 gives 0.75.
float easeOutQuad(float t) { return 1 - (1 - t) * (1 - t); }
float easeLinear(float t) { return t; }

int Tweens::add(GameObject& go, Kind k, const float* from, const float* to, int n, float duration, EaseFn ease) {
    Tween t{nextId_++, &go, k, {}, {}, duration, 0, ease ? ease : easeLinear};
    // Unused slots are zeroed because apply interpolates all four whatever the kind.
    for (int i = 0; i < 4; ++i) {
        t.from[i] = i < n ? from[i] : 0;
        t.to[i] = i < n ? to[i] : 0;
    }
    // A newer tween of the same property replaces the older one.
    std::erase_if(tweens_, [&](const Tween& o) { return o.go == &go && o.kind == k; });
    // The older tween is already gone here, so it cannot overwrite the value set at once. The
    // returned id matches no queued entry. Queued durations are therefore above zero, which update
    // relies on when dividing.
    if (duration <= 0) {
        apply(t, 1);
        return t.id;
    }
    apply(t, 0);
    tweens_.push_back(t);
    return t.id;
}

int Tweens::scale(GameObject& go, Vec3 target, float duration, EaseFn ease) {
    Vec3 s = go.transform().localScale;
    float f[3] = {s.x, s.y, s.z}, to[3] = {target.x, target.y, target.z};
    return add(go, Kind::Scale, f, to, 3, duration, ease);
}

int Tweens::size(GameObject& go, Vec2 target, float duration, EaseFn ease) {
    Vec2 s = go.transform().rectSize;
    float f[2] = {s.x, s.y}, to[2] = {target.x, target.y};
    return add(go, Kind::Size, f, to, 2, duration, ease);
}

int Tweens::color(GameObject& go, Color target, float duration, EaseFn ease) {
    // White is the start when there is neither renderer. With both, the sprite's colour is the
    // start for both, since apply writes to each.
    Color c = Color::white();
    if (auto* sr = go.getComponent<SpriteRenderer>()) c = sr->color;
    else if (auto* tr = go.getComponent<TextRenderer>()) c = tr->color;
    float f[4] = {c.r, c.g, c.b, c.a}, to[4] = {target.r, target.g, target.b, target.a};
    return add(go, Kind::Color, f, to, 4, duration, ease);
}

int Tweens::move(GameObject& go, Vec3 target, float duration, EaseFn ease) {
    Vec3 p = go.transform().localPosition;
    float f[3] = {p.x, p.y, p.z}, to[3] = {target.x, target.y, target.z};
    return add(go, Kind::Move, f, to, 3, duration, ease);
}

int Tweens::color(std::function<Color()> getter, std::function<void(Color)> setter, Color target, float duration,
                  const GameObject* owner, EaseFn ease) {
    // The getter runs only here. Unlike add, this does not replace an earlier tween of the same
    // colour; both would keep writing.
    ColorTween t{nextId_++, owner, std::move(setter), getter(), target, duration, 0, ease ? ease : easeLinear};
    if (duration <= 0) {
        t.setter(target);
        return t.id;
    }
    t.setter(t.from);
    generic_.push_back(std::move(t));
    return generic_.back().id;
}

void Tweens::cancel(int id) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.id == id; });
    std::erase_if(generic_, [&](const ColorTween& t) { return t.id == id; });
}
void Tweens::cancelAll(GameObject& go) { forget(go); }
void Tweens::forget(const GameObject& go) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.go == &go; });
    // Tweens without an owner never match and keep running.
    std::erase_if(generic_, [&](const ColorTween& t) { return t.owner == &go; });
}
// Looks at object tweens only; a callback colour tween owned by the object does not count.
bool Tweens::isTweening(const GameObject& go) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.go == &go; });
}

void Tweens::apply(Tween& t, float w) {
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = t.from[i] + (t.to[i] - t.from[i]) * w;
    Transform& tr = t.go->transform();
    switch (t.kind) {
        case Kind::Scale: tr.localScale = {v[0], v[1], v[2]}; break;
        case Kind::Move: tr.localPosition = {v[0], v[1], v[2]}; break;
        case Kind::Size: tr.rectSize = {v[0], v[1]}; break;
        case Kind::Color: {
            Color c{v[0], v[1], v[2], v[3]};
            if (auto* sr = t.go->getComponent<SpriteRenderer>()) sr->color = c;
            if (auto* txt = t.go->getComponent<TextRenderer>()) txt->color = c;
            break;
        }
    }
}

void Tweens::update(float dt) {
    // Index loop: applying a tween never adds one, but be safe about order.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        if (t.go->isDestroyed()) continue;
        t.elapsed += dt;
        float p = std::min(1.f, t.elapsed / t.duration);
        // At the end the weight is exactly 1, whatever the ease function returns there. Earlier,
        // 0.5 s into a 2 s tween gives p 0.25, which easeOutQuad turns into 0.4375.
        apply(t, p >= 1 ? 1.f : t.ease(p));
    }
    // Removal waits until the loop is over, so no index shifts during it.
    std::erase_if(tweens_, [](const Tween& t) { return t.go->isDestroyed() || t.elapsed >= t.duration; });

    // A setter may start or cancel tweens; step a copy of the list's ids.
    std::vector<int> ids;
    // Tweens that a setter starts are not in this list and first advance on the next update;
    // cancelled ones fail the lookup below.
    for (auto& t : generic_) ids.push_back(t.id);
    for (int id : ids) {
        auto it = std::find_if(generic_.begin(), generic_.end(), [&](const ColorTween& t) { return t.id == id; });
        if (it == generic_.end() || (it->owner && it->owner->isDestroyed())) continue;
        it->elapsed += dt;
        float p = std::min(1.f, it->elapsed / it->duration);
        Color c = lerp(it->from, it->to, p >= 1 ? 1.f : it->ease(p));
        auto setter = it->setter;  // the call may reallocate the list
        setter(c);
    }
    std::erase_if(generic_, [](const ColorTween& t) {
        return (t.owner && t.owner->isDestroyed()) || t.elapsed >= t.duration;
    });
}

}  // namespace engine
