/*
 * Awake records the children and their scales in two lists that share an index; both directions
 * then run through scaleEachChild, which differs only in the target scale.
 */
#include "motion/choreography/item_group_director.h"

void ItemGroupDirector::Awake() {
    childs.clear();
    childRestScales.clear();
    for (engine::GameObject* child : gameObject().children()) {
        childs.emplace_back(child);
        childRestScales.push_back(child->transform().localScale);
    }
    // Must follow the loop above: hiding first would record zero as every rest scale.
    endDirectionInstantly();
}

engine::Routine ItemGroupDirector::_startDirection(bool instantUpdate) { return scaleEachChild(instantUpdate, true); }

engine::Routine ItemGroupDirector::_endDirection(bool instantUpdate) { return scaleEachChild(instantUpdate, false); }

void ItemGroupDirector::endDirectionInstantly() {
    for (engine::ObjectRef& child : childs)
        if (child) child->transform().localScale = engine::Vec3::zero();
}

engine::Routine ItemGroupDirector::scaleEachChild(bool instantUpdate, bool toRest) {
    for (size_t i = 0; i < childs.size(); ++i) {
        if (engine::GameObject* child = childs[i].get())
            runtime().tweens().scale(*child, toRest ? childRestScales[i] : engine::Vec3::zero(),
                                     timeToTween(instantUpdate, scaleTime()));
        // The wait also follows a removed child and the last one, so four children at 0.1 s take
        // 0.4 s.
        co_await engine::WaitForSeconds{timeToTween(instantUpdate, interval())};
    }
}
