#include "screens/board/win_figures.h"

#include "progress/records/level_records.h"
#include "screens/board/level_tally.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"
#include "theme/night_tint.h"

namespace {

constexpr engine::Color kGold{0.86f, 0.56f, 0.02f, 1};
constexpr float kColumnX = 1.2f;
constexpr int kLayer = ui::kPopupLayer + 3;
// Centre lines of the band's rows, from its top: the caption, the figure, the
// line under the figure (the moves' undo count, on a line of its own in the
// caption's size so that the figure stays short enough for its half of the
// card), and the best.
constexpr float kFigureY = -0.56f;
constexpr float kUndosY = -0.95f;
constexpr float kBestY = -1.31f;

// One column of the band: a caption, the figure, and the best under it.
void column(engine::GameObject& band, const std::string& what, const std::string& caption, float x) {
    engine::Runtime& rt = band.runtime();
    auto& label = ui::makeText(rt, "Sheet" + what + "Label", caption, {x, -design::kTextCaption / 2, -0.01f},
                               design::kTextCaption, ui::kMuted, &band, kLayer);
    NightTint::set(label, ui::kMuted, ui::kMuted);
    auto& value = ui::makeText(rt, "Sheet" + what, "", {x, kFigureY, -0.01f}, design::kTextHeading, ui::kInk, &band, kLayer);
    value.getComponent<engine::TextRenderer>()->bold = true;
    NightTint::set(value, ui::kInk, ui::kPaper);
    auto& best = ui::makeText(rt, "Sheet" + what + "Best", "", {x, kBestY, -0.01f}, design::kTextCaption, ui::kMuted,
                              &band, kLayer);
    NightTint::set(best, ui::kMuted, ui::kMuted);
}

void show(engine::GameObject& band, const std::string& what, const std::string& figure, const std::string& bestLine,
          bool newBest) {
    engine::Runtime& rt = band.runtime();
    if (auto* t = ui::findDescendant(band, "Sheet" + what)) t->getComponent<engine::TextRenderer>()->text = figure;
    engine::GameObject* best = ui::findDescendant(band, "Sheet" + what + "Best");
    if (!best) return;
    auto* text = best->getComponent<engine::TextRenderer>();
    text->text = newBest ? "New best!" : bestLine;
    if (!newBest) return;
    text->bold = true;
    NightTint::set(*best, kGold, kGold);
    text->color = kGold;
    // The new best pops in a moment after the sheet.
    best->transform().localScale = {0.2f, 0.2f, 1};
    rt.tweens().scale(*best, {1, 1, 1}, 0.35f);
}

}  // namespace

WinFigures& WinFigures::build(engine::GameObject& card, float top) {
    engine::Runtime& rt = card.runtime();
    auto& band = rt.createObject("SheetFigures", &card);
    band.transform().localPosition = {0, top, -0.01f};
    column(band, "Time", "TIME", -kColumnX);
    column(band, "Moves", "MOVES", kColumnX);
    auto& undos = ui::makeText(rt, "SheetUndos", "", {kColumnX, kUndosY, -0.01f}, design::kTextCaption, ui::kInk, &band,
                               kLayer);
    NightTint::set(undos, ui::kInk, ui::kPaper);
    return *band.addComponent<WinFigures>();
}

void WinFigures::Start() {
    LevelTally* tally = LevelTally::find();
    std::optional<LevelTally::Result> result = tally ? tally->settled() : std::nullopt;
    if (!result) return;
    const level_records::Outcome& r = result->records;
    const bool hint = result->withHint;
    std::string timeBest = r.bestMilliseconds ? "Best " + level_records::clockText(*r.bestMilliseconds) : "First solve";
    std::string movesBest = r.bestMoves ? "Best " + std::to_string(*r.bestMoves) : "First solve";
    if (hint) {
        // The hint's solve counts for no best, and the cheer says whose it was.
        if (engine::GameObject* card = gameObject().parent())
            if (engine::GameObject* title = card->findChild("Title"))
                if (auto* text = title->getComponent<engine::TextRenderer>()) {
                    text->text = "Solved with the hint";
                    text->fontSize = 0.4f;  // a notch below the heading: the longer words stay on one line
                }
        if (!r.bestMilliseconds) timeBest = "Hint used";
        if (!r.bestMoves) movesBest = "Hint used";
    }
    // A first solve sets the bests but beats none: "New best!" is for a best that fell.
    show(gameObject(), "Time", level_records::clockText(result->solve.milliseconds), timeBest,
         !hint && r.newBestTime && r.bestMilliseconds.has_value());
    show(gameObject(), "Moves", std::to_string(result->solve.moves), movesBest,
         !hint && r.newBestMoves && r.bestMoves.has_value());
    // The undos are among the moves: their count stands under the figure.
    if (result->undos > 0)
        if (auto* t = ui::findDescendant(gameObject(), "SheetUndos"))
            t->getComponent<engine::TextRenderer>()->text =
                result->undos == 1 ? "incl. 1 undo" : "incl. " + std::to_string(result->undos) + " undos";
}
