/*
 * Finds the screen's theme component through a cached object reference and turns a colour role
 * into a slot of its list. getInstance trusts the cache only while the component can still be read
 * from it, and otherwise searches the current runtime. The registered reset empties that static
 * reference.
 */
#include "theme/color_config.h"

#include "engine/errors.h"
#include "engine/log.h"

namespace {
engine::ResetRegistration reset([] { ColorConfig::instance = {}; });
}

ColorConfig* ColorConfig::getInstance() {
    // The component is fetched again from the cached object, so one that has been removed from a
    // living object also leads to a new search.
    if (instance)
        if (auto* c = instance->getComponent<ColorConfig>()) return c;
    instance = {};
    if (engine::Runtime::hasCurrent())
        if (auto* found = engine::Runtime::current().findObjectOfType<ColorConfig>()) {
            instance = &found->gameObject();
            return found;
        }
    engine::Log::error(MISSING_INSTANCE_ERROR);
    return nullptr;
}

engine::Color ColorConfig::getColor(ColorType colorType) const {
    int slot;
    // The slot is not the enumerator's number: SCREEN_BACKGROUND has the value 4 but reads slot 6,
    // so a cast cannot replace this switch.
    switch (colorType) {
        case ColorType::PIE_0: slot = 0; break;
        case ColorType::PIE_1: slot = 1; break;
        case ColorType::PIE_2: slot = 2; break;
        case ColorType::PIE_3: slot = 3; break;
        case ColorType::BUTTON_BACKGROUND: slot = 4; break;
        case ColorType::BUTTON_FOREGROUND: slot = 5; break;
        case ColorType::SCREEN_BACKGROUND: slot = 6; break;
        default: return engine::Color::white();
    }
    // The list has no fixed length: with five entries slot 4 is returned and slot 5 throws.
    if (slot >= int(allColor.size())) throw engine::IndexOutOfRangeException();
    return allColor[slot];
}
