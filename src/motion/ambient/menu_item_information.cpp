/*
 * Start calls SlideInOut::SlideObject, which reads this component's fields back.
 */
#include "motion/ambient/menu_item_information.h"

#include "motion/ambient/slide_in_out.h"

void MenuItemInformation::Start() {
    if (auto* slide = getComponent<SlideInOut>()) slide->SlideObject();
}
