#pragma once
#include "engine/runtime.h"

// Builds the in-house banner where a screen or popup carries one: a card
// tagged "Banner" (the whole card is the tap target) with its icon, header,
// title, description and call-to-action, white by day and dark at night.
// Creating it is one banner request.
namespace banner {

constexpr engine::Vec2 kSize{5.0f, 1.9f};

engine::GameObject& makeBanner(engine::Runtime& rt, engine::GameObject* parent, engine::Vec3 at, int layer);

}  // namespace banner
