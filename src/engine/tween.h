#pragma once
#include <functional>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;
using EaseFn = float (*)(float);
float easeOutQuad(float t);
float easeLinear(float t);

// Tweens of an object's local scale, rectangle size, sprite/text colour and
// local position. A tween starts at once from the current value; a duration
// of 0 sets the target in the same call. A tween ends with its object.
class Tweens {
public:
    int scale(GameObject& go, Vec3 target, float duration, EaseFn ease = easeOutQuad);
    int size(GameObject& go, Vec2 target, float duration, EaseFn ease = easeOutQuad);
    int color(GameObject& go, Color target, float duration, EaseFn ease = easeOutQuad);
    int move(GameObject& go, Vec3 localTarget, float duration, EaseFn ease = easeOutQuad);
    // A colour read through `getter` when the tween starts and written through
    // `setter` at every step. With an owner the tween ends with that object;
    // without one (the camera) it lasts until it is done or cancelled.
    int color(std::function<Color()> getter, std::function<void(Color)> setter, Color target, float duration,
              const GameObject* owner = nullptr, EaseFn ease = easeOutQuad);
    void cancel(int id);
    void cancelAll(GameObject& go);
    bool isTweening(const GameObject& go) const;
    size_t count() const { return tweens_.size() + generic_.size(); }

    void update(float dt);
    void forget(const GameObject& go);  // the object is gone

private:
    enum class Kind { Scale, Size, Color, Move };
    struct Tween {
        int id;
        GameObject* go;
        Kind kind;
        float from[4], to[4];
        float duration, elapsed;
        EaseFn ease;
    };
    int add(GameObject& go, Kind k, const float* from, const float* to, int n, float duration, EaseFn ease);
    void apply(Tween& t, float w);
    struct ColorTween {
        int id;
        const GameObject* owner;
        std::function<void(Color)> setter;
        Color from, to;
        float duration, elapsed;
        EaseFn ease;
    };
    std::vector<Tween> tweens_;
    std::vector<ColorTween> generic_;
    int nextId_ = 1;
};

}  // namespace engine
