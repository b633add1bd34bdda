#pragma once
#include <vector>

#include "engine/runtime.h"

// Staggered reveal by separate timers: when its object is created every
// object of the list is switched off and gets its own routine that switches
// it on after 0, 0.1, 0.2, ... seconds (the delays summed in floats, as the
// timers of the original did). An object removed meanwhile is skipped.
class DelayedEnabler : public engine::Component {
public:
    static constexpr float TIME_DIFFERENCE = 0.1f;
    std::vector<engine::ObjectRef> objects;

    DelayedEnabler() = default;
    // The list is read when the object is created, so code that adds the
    // component to a live object hands the list over here.
    explicit DelayedEnabler(std::vector<engine::ObjectRef> list) : objects(std::move(list)) {}

    void Awake() override;

    // The delay of each object in list order: s0 = 0, s(i+1) = s(i) + 0.1f.
    static std::vector<float> delays(size_t count);

private:
    engine::Routine _enableAfter(engine::ObjectRef object, float seconds);
};
