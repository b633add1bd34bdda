#include "screens/board/sheet_framing.h"

#include <algorithm>

#include "puzzle/board/board_generator.h"
#include "screens/board/board_framing.h"
#include "screens/ui/ui_kit.h"
#include "screens/ui/screen_chrome.h"

namespace {

constexpr const char* kParts[] = {"Card", "CardEdge", "Banner"};

// How far the sheet (and whatever floats just above it, as the banner) rises
// from the view's bottom edge.
float sheetDepth(engine::GameObject& popup, engine::Runtime& rt) {
    float top = ui::viewBottom(rt);
    for (const char* part : {"Card", "Banner"}) {  // the edge lies within the card
        engine::GameObject* go = ui::findDescendant(popup, part);
        if (!go || go->isDestroyed() || !go->activeInHierarchy()) continue;
        top = std::max(top, go->transform().position().y + go->transform().rectSize.y / 2);
    }
    return top - ui::viewBottom(rt);
}

}  // namespace

void SheetFraming::decide() {
    engine::Runtime& rt = runtime();
    engine::GameObject* board = rt.find("Board");
    BoardGenerator* builder = board ? board->getComponent<BoardGenerator>() : nullptr;
    if (!builder) return;
    engine::Camera& cam = rt.camera();
    if (!measured_) {
        measured_ = true;
        // The sheet as built: its depth from the view's bottom edge (which
        // the edge anchors keep through any change of the view) and the
        // parts' places in a portrait window.
        depth_ = sheetDepth(gameObject(), rt);
        for (const char* part : kParts)
            if (engine::GameObject* go = ui::findDescendant(gameObject(), part))
                portraitX_.emplace_back(go, go->transform().position().x);
    }
    fromArea_ = {cam.designWidth, cam.designHeight};
    fromX_ = cam.position.x;
    fromY_ = cam.position.y;
    toX_ = fromX_;
    if (BoardFraming::landscape(cam) && builder->noOfRows > 0) {
        besideBoard(*builder);
    } else {
        auto view = BoardFraming::aboveSheet(rt, builder->noOfRows, builder->noOfColumns, depth_);
        if (!view) return;
        toArea_ = view->area;
        toY_ = view->cameraY;
    }
    gliding_ = moved_ = true;
    elapsed_ = 0;
}

void SheetFraming::besideBoard(const BoardGenerator& builder) {
    // In a landscape window the sheet stands beside the board, at the view's
    // bottom edge to its right, and the view takes in both.
    engine::Runtime& rt = runtime();
    const engine::Camera& cam = rt.camera();
    const engine::Vec2 half = BoardFraming::boardHalfSize(builder.noOfRows, builder.noOfColumns);
    const float m = BoardFraming::margin();
    engine::GameObject* card = ui::findDescendant(gameObject(), "Card");
    const float sheetWidth = card ? card->transform().rectSize.x : 5.f;
    // Past the hint button's column, so the sheet does not cut it.
    const float hintRight = BoardFraming::hintX(cam, builder.noOfRows, builder.noOfColumns) + BoardFraming::hintWidth() / 2;
    const float cardX = std::max(half.x, hintRight) + m + sheetWidth / 2;
    for (const char* part : kParts)
        if (engine::GameObject* go = ui::findDescendant(gameObject(), part)) {
            engine::Vec3 p = go->transform().position();
            p.x = cardX;
            go->transform().setPosition(p);
        }
    const float left = -half.x - m, right = cardX + sheetWidth / 2 + m;
    toX_ = (left + right) / 2;
    // The sheet's top stays under the bar's right-hand icons.
    toArea_ = {std::max(cam.designWidth, right - left),
               std::max(cam.designHeight, depth_ + m + BoardFraming::topBarDepth())};
    toY_ = fromY_;
}

void SheetFraming::layOutAgain() {
    engine::Runtime& rt = runtime();
    engine::GameObject* board = rt.find("Board");
    BoardFraming* framing = board ? board->getComponent<BoardFraming>() : nullptr;
    if (!framing) return;
    framing->reframe();
    for (auto& [part, x] : portraitX_)
        if (part) {
            engine::Vec3 p = part->transform().position();
            p.x = x;
            part->transform().setPosition(p);
        }
    gliding_ = false;
    decide();
    if (!gliding_) return;  // the board stands clear of the sheet in the new view as it is
    // A resize is no moment to glide: the new view is taken at once.
    gliding_ = false;
    engine::Camera& cam = rt.camera();
    cam.designWidth = toArea_.x;
    cam.designHeight = toArea_.y;
    cam.position.x = toX_;
    cam.position.y = toY_;
}

void SheetFraming::OnDestroy() {
    if (!moved_) return;
    engine::GameObject* board = runtime().find("Board");
    if (!board || board->isPendingDestroy()) return;  // the screen is going: it resets the view itself
    engine::Camera& cam = runtime().camera();
    cam.designWidth = fromArea_.x;
    cam.designHeight = fromArea_.y;
    cam.position.x = fromX_;
    cam.position.y = fromY_;
}

void SheetFraming::Update() {
    // The banner over the sheet decides at its first tick whether it shows:
    // the view is chosen once that is known.
    if (!decided_) {
        if (++ticks_ < 2) return;
        decided_ = true;
        pixelWidth_ = runtime().camera().pixelWidth();
        pixelHeight_ = runtime().camera().pixelHeight();
        decide();
    }
    const engine::Camera& view = runtime().camera();
    if (view.pixelWidth() != pixelWidth_ || view.pixelHeight() != pixelHeight_) {
        pixelWidth_ = view.pixelWidth();
        pixelHeight_ = view.pixelHeight();
        layOutAgain();
        return;
    }
    if (!gliding_) return;
    elapsed_ += runtime().deltaTime();
    const float t = std::min(1.f, elapsed_ / kGlideSeconds);
    const float e = engine::easeOutQuad(t);
    engine::Camera& cam = runtime().camera();
    cam.designWidth = fromArea_.x + (toArea_.x - fromArea_.x) * e;
    cam.designHeight = fromArea_.y + (toArea_.y - fromArea_.y) * e;
    cam.position.x = fromX_ + (toX_ - fromX_) * e;
    cam.position.y = fromY_ + (toY_ - fromY_) * e;
    if (t >= 1) gliding_ = false;
}
