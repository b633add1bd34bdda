#pragma once
#include <vector>

#include "corvane/corvane_behaviour.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "motion/choreography/i_director.h"

// Pops the direct children of its object in one by one (child order): each
// child's scale tweens to its authored rest scale over scaleTime(), and the
// next starts interval() later. Taking the group out tweens each child to
// zero in the same order. The children are read once, at creation, and are
// hidden (scale zero) from then until the group is brought in.
class ItemGroupDirector : public Corvane::CorvaneBehaviour, public IDirector {
public:
    std::vector<engine::ObjectRef> childs;
    std::vector<engine::Vec3> childRestScales;

    void Awake() override;
    engine::Routine _startDirection(bool instantUpdate) override;
    engine::Routine _endDirection(bool instantUpdate) override;
    void endDirectionInstantly() override;

protected:
    virtual float scaleTime() const = 0;
    virtual float interval() const = 0;

private:
    engine::Routine scaleEachChild(bool instantUpdate, bool toRest);
};
