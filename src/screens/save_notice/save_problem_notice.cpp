#include "screens/save_notice/save_problem_notice.h"

#include <algorithm>

#include "engine/render.h"
#include "engine/runtime.h"
#include "screens/ui/ui_kit.h"

namespace {
// Above every popup and toast; it takes no taps.
constexpr int kNoticeLayer = ui::kPopupLayer + 80;
constexpr float kHeight = 0.55f;
constexpr float kFontSize = 0.24f;
constexpr float kMargin = 0.1f;
constexpr engine::Color kWarning{0.72f, 0.16f, 0.14f, 0.95f};

engine::TemplateRegistration saveNoticeTemplate("SaveNotice", [](engine::GameObject& root) {
    root.addComponent<SaveProblemNotice>();
});
}  // namespace

void SaveProblemNotice::Update() {
    const auto& problem = runtime().settings().saveProblem();
    if (problem && *problem != shownReason_) show(*problem);
    else if (!problem && !shownReason_.empty()) hide();
    if (engine::GameObject* bar = gameObject().findChild(BAR_NAME)) fitToView(*bar);
}

// Just under the top bar (whose buttons stay visible), as wide as the view.
// In a small window texts keep a readable pixel size, so the line no longer
// fits: it wraps inside the bar, which then holds two lines.
void SaveProblemNotice::fitToView(engine::GameObject& bar) {
    const engine::Camera& cam = runtime().camera();
    const float width = cam.visibleWorldWidth();
    const float lineHeight = std::max(kFontSize, engine::TextRenderer::kMinReadablePixels / cam.pixelsPerUnit());
    const bool twoLines = lineHeight > kFontSize * 1.001f;
    const float height = twoLines ? std::max(kHeight, 2 * lineHeight * 1.2f + 0.1f) : kHeight;
    bar.transform().rectSize = {width, height};
    if (auto* panel = bar.getComponent<engine::SpriteRenderer>()) panel->size = {width, height};
    if (engine::GameObject* text = bar.findChild(TEXT_NAME))
        if (auto* tr = text->getComponent<engine::TextRenderer>()) tr->maxWidth = width - 2 * kMargin;
    bar.transform().localPosition = {cam.position.x, cam.position.y + cam.visibleWorldHeight() / 2 - ui::kBarHeight - height / 2, -9};
}

void SaveProblemNotice::show(const std::string& reason) {
    hide();
    shownReason_ = reason;
    engine::Runtime& rt = runtime();
    engine::GameObject& bar = ui::makePanel(rt, BAR_NAME, "PopupPanel", {0, 0, -9}, {rt.camera().visibleWorldWidth(), kHeight},
                                            kWarning, &gameObject(), kNoticeLayer);
    ui::makeText(rt, TEXT_NAME, PREFIX + reason, {0, 0, -0.01f}, kFontSize, ui::kPaper, &bar, kNoticeLayer + 1);
    fitToView(bar);
}

void SaveProblemNotice::hide() {
    shownReason_.clear();
    if (engine::GameObject* bar = gameObject().findChild(BAR_NAME)) runtime().destroy(*bar);
}
