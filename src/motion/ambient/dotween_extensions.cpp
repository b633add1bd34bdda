/*
 * Both overloads give the runtime's tween facility a getter and a setter that capture a raw
 * pointer to the target, so the colour is read and written in place for as long as the tween runs.
 */
#include "motion/ambient/dotween_extensions.h"

#include "engine/runtime.h"

namespace DOTweenExtensions {

int DOColor(engine::SpriteRenderer& target, engine::Color endValue, float duration) {
    engine::SpriteRenderer* sprite = &target;
    return target.runtime().tweens().color([sprite] { return sprite->color; },
                                           [sprite](engine::Color c) { sprite->color = c; }, endValue, duration,
                                           &target.gameObject());
}

// No owning object goes along with this call, so the camera must outlive the tween or the returned
// id be cancelled first.
int DOColor(engine::Camera& target, engine::Color endValue, float duration) {
    engine::Camera* camera = &target;
    return engine::Runtime::current().tweens().color([camera] { return camera->backgroundColor; },
                                                     [camera](engine::Color c) { camera->backgroundColor = c; },
                                                     endValue, duration);
}

}  // namespace DOTweenExtensions
