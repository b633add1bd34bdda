/*
 * Awake switches the sibling SlideInOut off and schedules EnableScript, which looks the component
 * up again, so a slide removed meanwhile is skipped.
 */
#include "motion/ambient/enable_after_t_seconds.h"

#include "motion/ambient/slide_in_out.h"

void EnableAfterTSeconds::Awake() {
    auto* slide = getComponent<SlideInOut>();
    if (!slide) return;  // nothing to hold back
    slide->setEnabled(false);
    invoke([this] { EnableScript(); }, enableAfter, "EnableScript");
}

void EnableAfterTSeconds::EnableScript() {
    if (auto* slide = getComponent<SlideInOut>()) slide->setEnabled(true);
}
