/*
 * Raises a shared count whenever a DotInfinityCounter awakes and writes it to the object's text,
 * if there is one.
 */
#include "progress/endless/dot_infinity_counter.h"

#include "engine/runtime.h"

namespace {
engine::ResetRegistration reset([] { DotInfinityCounter::counter = 0; });
}

std::string DotInfinityCounter::format(int value) {
    std::string digits = std::to_string(value);
    // Negative values skip the padding, which would put zeros before the minus sign.
    if (value >= 0 && digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

void DotInfinityCounter::Awake() {
    ++counter;
    if (auto* text = getComponent<engine::TextRenderer>()) text->text = format(counter);
}
