/*
 * Switches objects off, then back on at rising delays, with a separate coroutine for each.
 */
#include "motion/ambient/delayed_enabler.h"

std::vector<float> DelayedEnabler::delays(size_t count) {
    std::vector<float> out;
    float s = 0;
    for (size_t i = 0; i < count; ++i) {
        // Pushed before adding, so the first delay is 0.
        out.push_back(s);
        s += TIME_DIFFERENCE;
    }
    return out;
}

void DelayedEnabler::Awake() {
    const std::vector<float> waits = delays(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        if (engine::GameObject* go = objects[i].get()) go->setActive(false);
        startCoroutine(_enableAfter(objects[i], waits[i]));
    }
}

engine::Routine DelayedEnabler::_enableAfter(engine::ObjectRef object, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Resolved again after the wait, as the object may be gone by then.
    if (engine::GameObject* go = object.get()) go->setActive(true);
}
