/*
 * Re-lays a rate card for the case in which RateUs adds nothing, using the same stored flag. Awake
 * first measures the surviving parts, then resizes the panel and its edge, shifts the pinned
 * objects and finally stacks the parts. With no panel or no parts left, the card stays as it was.
 */
#include "screens/popups/rated_card_fit.h"

#include "progress/pref.h"

namespace {

// Height of a part as laid out: a panel's size, or a text's line height times its lines.
float heightOf(const engine::GameObject& part) {
    // Counts only written line breaks, not wrapped lines: two lines at size 0.26 give 0.52.
    if (auto* text = part.getComponent<engine::TextRenderer>()) {
        float lines = 1;
        for (char ch : text->text) lines += ch == '\n';
        return text->fontSize * lines;
    }
    return part.transform().rectSize.y;
}

void setPanelHeight(engine::GameObject& panel, float height) {
    panel.transform().rectSize.y = height;
    if (auto* sprite = panel.getComponent<engine::SpriteRenderer>()) sprite->size.y = height;
}

}  // namespace

void RatedCardFit::Awake() {
    if (runtime().settings().getInt(Pref::IS_GAME_RATED, 0) != 1) return;
    engine::GameObject* panel = card.get();
    if (!panel) return;
    std::vector<engine::GameObject*> kept;
    float content = 0;
    for (const engine::ObjectRef& ref : parts)
        if (engine::GameObject* part = ref.get()) {
            // The gap is added only from the second part on, and empty references take no room.
            content += (kept.empty() ? 0 : gap) + heightOf(*part);
            kept.push_back(part);
        }
    if (kept.empty()) return;
    // Read before the resize, since edge and pinned objects move by the difference. On "RatePopup"
    // the height goes from 5.6 to 0.46 + 2 * 0.5 = 1.46, so the cross moves from 2.4 to 0.33,
    // still 0.4 below the top.
    const float oldHeight = panel->transform().rectSize.y;
    const float height = content + 2 * margin;
    setPanelHeight(*panel, height);
    if (engine::GameObject* edge = panel->findChild("CardEdge"))
        setPanelHeight(*edge, edge->transform().rectSize.y + height - oldHeight);
    // The card keeps its centre, so its top edge moves by half the change.
    for (const engine::ObjectRef& ref : pinnedToTop)
        if (engine::GameObject* pinned = ref.get()) pinned->transform().localPosition.y += (height - oldHeight) / 2;
    float top = height / 2 - margin;
    for (engine::GameObject* part : kept) {
        const float h = heightOf(*part);
        part->transform().localPosition.y = top - h / 2;
        top -= h + gap;
    }
}
