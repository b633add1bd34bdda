#include "screens/main_menu/menu_ambience.h"

#include "engine/runtime.h"
#include "motion/ambient/enable_child.h"
#include "motion/ambient/random_rotator.h"
#include "motion/ambient/wave_animation.h"
#include "motion/ambient/zoom_in_out.h"
#include "screens/ui/ui_kit.h"

namespace {

// The play button's halo: a soft pill hidden behind the button at rest and a
// rim round it at its largest; one slow swell a second or so.
engine::TemplateRegistration playHalo("PlayButtonHalo", [](engine::GameObject& root) {
    auto* sr = root.addComponent<engine::SpriteRenderer>();
    sr->sprite = ui::spriteOrNull("HaloPill");
    sr->sortingOrder = ui::kScreenLayer;
    auto* pulse = root.addComponent<ZoomInOut>();
    pulse->speed = 2;
    pulse->loop = true;
});

}  // namespace

void addMenuAmbience(engine::Runtime& rt) {
    if (engine::GameObject* play = rt.find("DotJourney"))
        play->addComponent<EnableChild>()->child = engine::Registry::findTemplate("PlayButtonHalo");

    if (engine::GameObject* night = rt.find("NightMode")) {
        auto* spin = night->addComponent<RandomRotator>();
        spin->randomDuration = 2;  // one chance in six every 2 s: a spin every 12 s or so
        spin->minRotationSpeed = 0.8f;
        spin->maxRotationSpeed = 1.2f;
    }

    auto* ripple = rt.createObject("BottomRowWave").addComponent<WaveAnimation>();
    ripple->initialDelay = 2.5f;  // after the bars have popped in
    ripple->waveHeight = 0.12f;
    for (const char* name : {"Rate", "Share", "Feedback", "MoreGames", "Credits"})
        if (engine::GameObject* button = rt.find(name)) ripple->transformChildren.push_back(button);
}
