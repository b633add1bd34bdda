/*
 * Makes an object slide in by storing its slide data on it and attaching the components that carry
 * out the motion.
 */
#include "screens/ui/slide_in.h"

#include "motion/ambient/enable_after_t_seconds.h"
#include "motion/ambient/menu_item_information.h"
#include "motion/ambient/slide_in_out.h"

namespace ui {

void slideInSideways(engine::GameObject& item, bool fromLeft, float units, float speed, float delay) {
    auto* info = item.addComponent<MenuItemInformation>();
    info->left = fromLeft;
    info->unitsToMove = units;
    // The depth is read now, in world space, so place the item before calling this.
    info->zCoordinate = item.transform().position().z;
    info->speed = speed;
    item.addComponent<SlideInOut>();
    if (delay > 0) item.addComponent<EnableAfterTSeconds>(delay);
}

}  // namespace ui
