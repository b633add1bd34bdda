// "Privacy": what the game keeps and what it sends, in the game itself, for
// a copy that has no privacy policy address to open. The words come from
// privacy_text; the switch is the Credits screen's.
#include <algorithm>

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

// On a short window the texts are drawn at the readable floor, larger than
// the play area intends: the page's column widens by as much, so the
// paragraphs wrap as they do at the intended size.
float floorScale(engine::Runtime& rt, float fontSize) {
    const float ppu = rt.camera().pixelsPerUnit();
    const float floorSize = ppu > 0 ? engine::TextRenderer::kMinReadablePixels / ppu : fontSize;
    return std::max(1.f, floorSize / fontSize);
}

// About the lines a paragraph takes (a letter is about half the line height
// wide), for its place on the page.
int linesFor(const std::string& text) {
    int lines = 1, run = 0;
    const int perLine = int(kWidth / (design::kTextCaption * 0.5f));
    for (char c : text) {
        if (c == '\n' || ++run > perLine) ++lines, run = 0;
    }
    return lines;
}

struct Section {
    const char* name;
    const char* heading;
    std::string body;
};

// The height a section takes: its heading, its paragraph and the gap after it.
float heightOf(engine::Runtime& rt, const Section& s) {
    return design::kTextBody * floorScale(rt, design::kTextBody) + design::kSpaceXS +
           float(linesFor(s.body)) * design::kTextCaption * floorScale(rt, design::kTextCaption) * 1.2f +
           design::kSpaceM;
}

// A heading and its paragraph from `top` down at `x`; returns the y below them.
float place(engine::Runtime& rt, const Section& s, float x, float top) {
    const float headingSize = design::kTextBody * floorScale(rt, design::kTextBody);
    auto& h = ui::makeText(rt, std::string(s.name) + "Heading", s.heading, {x, top - headingSize / 2, 0},
                           design::kTextBody, ui::kInk);
    h.getComponent<engine::TextRenderer>()->bold = true;
    const float scale = floorScale(rt, design::kTextCaption);
    const float bodyTop = top - headingSize - design::kSpaceXS;
    const float height = float(linesFor(s.body)) * design::kTextCaption * scale * 1.2f;
    auto& p = ui::makeText(rt, s.name, s.body, {x, bodyTop - height / 2, 0}, design::kTextCaption, ui::kInk);
    p.getComponent<engine::TextRenderer>()->maxWidth = kWidth * scale;
    return bodyTop - height - design::kSpaceM;
}

engine::ScreenRegistration privacy("Privacy", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    ui::topBar(rt, "Privacy");
    const GameConfig& config = GameConfig::forRun();
    const bool on = StatisticsSharing::isOn(rt.settings());
    const Section sections[] = {{"PrivacyKept", "Kept on this device", privacy_text::kept()},
                                {"PrivacySent", "Sent from it", privacy_text::sent(config, on)},
                                {"PrivacySwitch", "Your switch", privacy_text::theSwitch(config)}};
    constexpr float kButtonHeight = 0.8f;
    const float top = ui::viewTop(rt) - ui::kBarHeight - design::kSpaceM;
    const float room = top - ui::viewBottom(rt) - design::kSpaceM;
    float all = kButtonHeight;
    for (const Section& s : sections) all += heightOf(rt, s);
    // One column while it fits; on a short, wide window what is sent stands
    // beside what is kept, with the switch under what is kept.
    float y = top, switchX = 0;
    if (all > room && rt.camera().visibleWorldWidth() > 2 * kWidth * floorScale(rt, design::kTextCaption)) {
        const float half = (kWidth * floorScale(rt, design::kTextCaption) + design::kSpaceL) / 2;
        place(rt, sections[1], half, top);
        y = place(rt, sections[0], -half, top);
        y = place(rt, sections[2], -half, y);
        switchX = -half;
    } else {
        for (const Section& s : sections) y = place(rt, s, 0, y);
    }
    auto& share = ui::surfaceButton(ui::makeButton(rt, Name::BTN_SHARE_STATISTICS, StatisticsSharing::labelFor(on),
                                                   "ButtonWide", {switchX, y - kButtonHeight / 2, 0}, {4.6f, kButtonHeight}));
    if (auto* text = ui::caption(share)) text->fontSize *= 0.85f;
    ui::nightModeForScreen(rt);
});

}  // namespace
