/*
 * Finds the listener by tag, giving null without object or component.
 */
#include "motion/ambient/underline_arrivals.h"

UnderlineArrivals* UnderlineArrivals::find(engine::Runtime& rt) {
    engine::GameObject* go = rt.findWithTag("Generator");
    return go ? go->getComponent<UnderlineArrivals>() : nullptr;
}
