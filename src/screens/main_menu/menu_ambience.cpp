#include "screens/main_menu/menu_ambience.h"

#include <vector>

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

// The ripple moves the buttons between world points fixed when each wave
// begins. When the menu is laid out again for a new window size, the rows
// move: this puts the buttons back on their rows and starts the ripple over,
// so none is left where its row used to be.
class RippleKeepsToItsRows : public engine::Component {
public:
    void Start() override {
        rows_.clear();
        if (auto* wave = getComponent<WaveAnimation>())
            for (auto& ref : wave->transformChildren)
                if (engine::GameObject* b = ref.get())
                    rows_.push_back({b, b->transform().localPosition, rowPosition(*b)});
    }
    void Update() override {
        bool moved = false;
        for (const Row& r : rows_)
            if (engine::GameObject* b = r.button.get()) moved = moved || !(rowPosition(*b) == r.rowAt);
        if (!moved) return;
        for (const Row& r : rows_)
            if (engine::GameObject* b = r.button.get()) b->transform().localPosition = r.restLocal;
        if (auto* wave = getComponent<WaveAnimation>()) wave->restart();
        Start();
    }

private:
    struct Row {
        engine::ObjectRef button;
        engine::Vec3 restLocal, rowAt;
    };
    static engine::Vec3 rowPosition(const engine::GameObject& b) {
        return b.parent() ? b.parent()->transform().position() : engine::Vec3{};
    }
    std::vector<Row> rows_;
};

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

    engine::GameObject& rippleObject = rt.createObject("BottomRowWave");
    auto* ripple = rippleObject.addComponent<WaveAnimation>();
    ripple->initialDelay = 2.5f;  // after the bars have popped in
    ripple->waveHeight = 0.12f;
    for (const char* name : {"Rate", "Share", "Feedback", "MoreGames", "Credits"})
        if (engine::GameObject* button = rt.find(name)) ripple->transformChildren.push_back(button);
    rippleObject.addComponent<RippleKeepsToItsRows>();
}
