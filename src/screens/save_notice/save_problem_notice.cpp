#include "screens/save_notice/save_problem_notice.h"

#include "engine/runtime.h"
#include "screens/ui/ui_kit.h"

namespace {
// Above every popup and toast; it takes no taps.
constexpr int kNoticeLayer = ui::kPopupLayer + 80;
constexpr float kHeight = 0.55f;
constexpr engine::Color kWarning{0.72f, 0.16f, 0.14f, 0.95f};

engine::TemplateRegistration saveNoticeTemplate("SaveNotice", [](engine::GameObject& root) {
    root.addComponent<SaveProblemNotice>();
});
}  // namespace

void SaveProblemNotice::Update() {
    const auto& problem = runtime().settings().saveProblem();
    if (problem && *problem != shownReason_) show(*problem);
    else if (!problem && !shownReason_.empty()) hide();
    // Just under the top bar (whose buttons stay visible), following the view.
    if (engine::GameObject* bar = gameObject().findChild(BAR_NAME)) {
        const engine::Camera& cam = runtime().camera();
        bar->transform().localPosition = {cam.position.x, cam.position.y + cam.visibleWorldHeight() / 2 - ui::kBarHeight - kHeight / 2, -9};
    }
}

void SaveProblemNotice::show(const std::string& reason) {
    hide();
    shownReason_ = reason;
    engine::Runtime& rt = runtime();
    engine::GameObject& bar = ui::makePanel(rt, BAR_NAME, "PopupPanel", {0, 0, -9}, {rt.camera().visibleWorldWidth(), kHeight},
                                            kWarning, &gameObject(), kNoticeLayer);
    ui::makeText(rt, TEXT_NAME, PREFIX + reason, {0, 0, -0.01f}, 0.24f, ui::kPaper, &bar, kNoticeLayer + 1);
}

void SaveProblemNotice::hide() {
    shownReason_.clear();
    if (engine::GameObject* bar = gameObject().findChild(BAR_NAME)) runtime().destroy(*bar);
}
