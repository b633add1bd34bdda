#pragma once
#include "engine/camera.h"
#include "engine/render.h"

// Colour tweens for the runtime's tweening facility: from the current colour
// to `endValue` over `duration` seconds with the facility's default easing.
// Each returns the tween's id (for Tweens::cancel).
namespace DOTweenExtensions {

// The sprite's colour; the tween ends with the sprite's object.
int DOColor(engine::SpriteRenderer& target, engine::Color endValue, float duration);
// The camera's background colour.
int DOColor(engine::Camera& target, engine::Color endValue, float duration);

}  // namespace DOTweenExtensions
