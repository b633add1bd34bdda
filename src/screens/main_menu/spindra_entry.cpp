/*
 * Builds the menu's button into the disc demo. Unlike the other round buttons, the button object
 * is itself the disc, and the icon is a child drawn one layer above it.
 */
#include "screens/main_menu/spindra_entry.h"

#include "discdemo/flow/random_rotator_spindra.h"
#include "scene/object_names.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"

engine::GameObject& buildSpindraEntry(engine::Runtime& rt, engine::Vec3 position, engine::GameObject* parent) {
    using namespace design;
    engine::GameObject& button = ui::makeButton(rt, Name::BTN_PLAY_SPINDRA, "", "ButtonRound", position,
                                                {kRoundButton, kRoundButton}, parent, ui::kScreenLayer + 1);
    // The same light disc as the other round buttons of the top row, by day and at night.
    button.getComponent<engine::SpriteRenderer>()->color = kSurface;
    // White leaves the icon's own colours untinted. The rotator goes on this child, not on the
    // button that takes the taps.
    engine::GameObject& icon = ui::makePanel(rt, "SpindraIcon", "DiscIcon", {0, 0, -0.01f},
                                             {kRoundButton * 0.74f, kRoundButton * 0.74f}, engine::Color::white(),
                                             &button, ui::kScreenLayer + 2);
    icon.addComponent<RandomRotatorSpindra>();
    return button;
}
