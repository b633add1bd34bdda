// The rate card one page beyond the last page of level tiles.
#include "engine/runtime.h"
#include "screens/buttons/name.h"
#include "screens/ui/ui_kit.h"

namespace {
engine::TemplateRegistration rateCard(Name::PFB_RATE_LEVEL_SELECT, [](engine::GameObject& root) {
    engine::Runtime& rt = root.runtime();
    // Text and button are children of the card, so their offsets count from its centre and they
    // move with it. Panel, button and text take layers 1, 2 and 3 above the screen layer, which
    // keeps the label in front.
    auto& card = ui::makePanel(rt, "RateCard", "PopupPanel", {0, 0, 0}, {4.6f, 4}, ui::kPaper, &root, ui::kScreenLayer + 1);
    ui::makeText(rt, "RateText", "Enjoying Tessaline?\nTell others what you think.", {0, 0.8f, -0.01f}, 0.3f, ui::kInk,
                 &card, ui::kScreenLayer + 3);
    ui::makeButton(rt, Name::BTN_RATE, "Rate", "ButtonWide", {0, -0.9f, -0.02f}, {3, 0.8f}, &card, ui::kScreenLayer + 2);
});
}  // namespace
