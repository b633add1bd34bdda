#pragma once

namespace engine { class Runtime; }

// The main menu's small self-running effects, added once its objects exist:
// a halo pulsing behind the play button ("Journey"), now and then a spin of
// the night-mode button, and every few seconds a ripple along the bottom
// row of buttons. They leave the bars' pop-in choreography alone: none of
// them touches a scale the directors drive.
void addMenuAmbience(engine::Runtime& rt);
