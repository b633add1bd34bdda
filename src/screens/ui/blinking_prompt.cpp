#include "screens/ui/blinking_prompt.h"

#include "motion/ambient/text_blinker.h"
#include "screens/ui/ui_kit.h"
#include "theme/flux.h"
#include "theme/night_aware.h"

namespace {

// The blinker writes the text's colour every frame, so it must be told the
// night-mode colour rather than have Flux write it once.
class BlinkerNightColor : public NightAware {
public:
    void applyNight(bool nightMode) override {
        if (auto* blinker = getComponent<TextBlinker>()) blinker->fontColor = Flux::textColor(nightMode);
    }
};

}  // namespace

namespace ui {

engine::GameObject& blinkingPrompt(engine::Runtime& rt, const std::string& name, const std::string& text,
                                   engine::Vec3 position, float fontSize) {
    engine::GameObject& prompt = makeText(rt, name, text, position, fontSize, kInk);
    prompt.addComponent<TextBlinker>()->fontColor = Flux::textColor(Flux::storedNightMode());
    prompt.addComponent<BlinkerNightColor>();
    return prompt;
}

}  // namespace ui
