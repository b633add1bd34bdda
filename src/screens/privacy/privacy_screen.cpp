// "Privacy": what the game keeps and what it sends, in the game itself, for
// a copy that has no privacy policy address to open. The words come from
// privacy_text; the switch is the Credits screen's.
#include "analytics/clients/statistics_sharing.h"
#include "analytics/config/game_config.h"
#include "engine/runtime.h"
#include "scene/object_names.h"
#include "screens/privacy/privacy_text.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "screens/ui/view_edge_anchor.h"
#include "theme/design.h"
#include "theme/night_tint.h"

namespace {

constexpr float kWidth = 5.0f;

// A heading and its paragraph from `top` down; returns the y below them.
float section(engine::Runtime& rt, const std::string& name, const std::string& heading, const std::string& body,
              float top, int lines) {
    auto& h = ui::makeText(rt, name + "Heading", heading, {0, top - design::kTextBody / 2, 0}, design::kTextBody, ui::kInk);
    h.getComponent<engine::TextRenderer>()->bold = true;
    const float bodyTop = top - design::kTextBody - design::kSpaceXS;
    const float height = float(lines) * design::kTextCaption * 1.2f;
    auto& p = ui::makeText(rt, name, body, {0, bodyTop - height / 2, 0}, design::kTextCaption, ui::kInk);
    p.getComponent<engine::TextRenderer>()->maxWidth = kWidth;
    return bodyTop - height - design::kSpaceL;
}

// About the lines a paragraph takes at the caption size (a letter is about
// half the line height wide), for its place on the page.
int linesFor(const std::string& text) {
    int lines = 1, run = 0;
    const int perLine = int(kWidth / (design::kTextCaption * 0.5f));
    for (char c : text) {
        if (c == '\n' || ++run > perLine) ++lines, run = 0;
    }
    return lines;
}

engine::ScreenRegistration privacy("Privacy", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    ui::topBar(rt, "Privacy");
    const GameConfig& config = GameConfig::forRun();
    const bool on = StatisticsSharing::isOn(rt.settings());
    const std::string kept = privacy_text::kept(), sent = privacy_text::sent(config, on),
                      toggle = privacy_text::theSwitch(config);
    float y = ui::viewTop(rt) - ui::kBarHeight - design::kSpaceL;
    y = section(rt, "PrivacyKept", "Kept on this device", kept, y, linesFor(kept));
    y = section(rt, "PrivacySent", "Sent from it", sent, y, linesFor(sent));
    y = section(rt, "PrivacySwitch", "Your switch", toggle, y, linesFor(toggle));
    auto& share = ui::surfaceButton(ui::makeButton(rt, Name::BTN_SHARE_STATISTICS, StatisticsSharing::labelFor(on),
                                                   "ButtonWide", {0, y - 0.4f, 0}, {4.6f, 0.8f}));
    if (auto* text = ui::caption(share)) text->fontSize *= 0.85f;
    ui::nightModeForScreen(rt);
});

}  // namespace
