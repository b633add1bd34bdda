#pragma once
#include "engine/runtime.h"

// The main menu's way into the disc demo: a round button "PlaySpindra"
// carrying the turning four-colour disc icon. Tapping it enters
// "SpindraDemo" (through the button dispatch).
engine::GameObject& buildSpindraEntry(engine::Runtime& rt, engine::Vec3 position, engine::GameObject* parent);
