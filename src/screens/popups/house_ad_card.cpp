#include "screens/popups/house_ad_card.h"

#include "puzzle/ads/ads_controller.h"
#include "scene/tags.h"
#include "screens/focus/focus_ring.h"
#include "screens/ui/ui_kit.h"

namespace {
// The ads client shows this card in place of an ad.
[[maybe_unused]] const bool installed = [] {
    AdsController::cardShower() = [](engine::Runtime& rt, std::function<void()> onClosed) {
        HouseAdCard::show(rt, std::move(onClosed));
    };
    return true;
}();
}  // namespace

engine::GameObject& HouseAdCard::show(engine::Runtime& rt, std::function<void()> onClosed) {
    engine::GameObject& card = rt.createObject("ShowAd");
    card.tag = Tags::POPUP;
    card.transform().localPosition = {0, 0, -8};
    const int layer = ui::kPopupLayer + 50;
    // The backdrop covers the whole window and swallows taps meant for the board.
    auto& backdrop = ui::makePanel(rt, "AdBackdrop", "Panel", {0, 0, 0}, {40, 40}, {0.08f, 0.09f, 0.12f, 0.96f}, &card, layer);
    backdrop.addComponent<engine::BoxCollider2D>()->size = {40, 40};
    ui::makePanel(rt, "AdPanel", "PopupPanel", {0, 0.2f, 0}, {4.6f, 5.2f}, ui::kPaper, &card, layer + 1);
    ui::makeText(rt, "AdTitle", "Tessaline", {0, 1.8f, 0}, 0.55f, ui::kInk, &card, layer + 2);
    ui::makeText(rt, "AdText", "Connect every dot.\nOne path. No crossings.", {0, 0.6f, 0}, 0.3f, ui::kInk, &card,
                 layer + 2);
    ui::makeButton(rt, "CloseAd", "Close", "Button", {0, -1.6f, 0}, {2.2f, 0.7f}, &card, layer + 3);
    auto* self = card.addComponent<HouseAdCard>();
    self->onClosed = std::move(onClosed);
    return card;
}

void HouseAdCard::Update() {
    auto& rt = runtime();
    if (closed_) return;
    // The card reads its own taps; its close button is pressed by a tap on
    // it, or by Enter (a controller's A) while the focus ring holds it, as
    // the back key is refused while the card is up.
    bool pressed = false;
    if (rt.input().pointerPressedThisFrame()) {
        engine::PointHit hit = rt.pointQuery(rt.camera().screenToWorld(rt.input().pointerPosition()));
        pressed = hit && hit.object->name == "CloseAd";
    } else if (FocusRing* ring = FocusRing::find(rt)) {
        const bool took = ring->tookPress();
        engine::GameObject* focused = ring->focused();
        pressed = took && focused && focused->name == "CloseAd";
    }
    if (pressed) rt.destroy(gameObject());
}

void HouseAdCard::OnDestroy() { close(); }

void HouseAdCard::close() {
    if (closed_) return;
    closed_ = true;
    if (auto callback = std::move(onClosed)) callback();
}
