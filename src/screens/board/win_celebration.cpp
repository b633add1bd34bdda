#include "screens/board/win_celebration.h"

#include <algorithm>
#include <cmath>

#include "puzzle/board/board_sizes.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/board/dot_style.h"
#include "scene/scene.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"
#include "theme/night_tint.h"

namespace {

constexpr int kOverPieces = 6;  // above pieces (3) and their halos
constexpr float kPi = 3.14159265f;

float easeOut(float t) { return 1 - (1 - t) * (1 - t); }
// Overshoots a little and settles: the "Solved" label's pop.
float easeOutBack(float t) {
    const float c = 1.70158f;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

engine::SpriteRenderer& overlaySprite(engine::GameObject& parent, const char* name, const char* sprite) {
    engine::GameObject& go = parent.runtime().createObject(name, &parent);
    auto* sr = go.addComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::find(sprite);
    sr->sortingOrder = kOverPieces;
    sr->setEnabled(false);
    return *sr;
}

}  // namespace

void WinCelebration::Update() {
    if (finished_) return;
    if (!started_) {
        BrainOfGame* brain = BrainOfGame::find(board_);
        // `cut` is set on the frame the complete line is seen, before the
        // completion's own steps.
        if (!brain || !brain->cut || brain->playerOnPath.empty()) return;
        start(*brain);
    }
    const float t = float(runtime().time() - startedAt_);
    if (t >= kTotalSeconds) {
        finish();
        return;
    }
    animate(t);
}

void WinCelebration::start(const BrainOfGame& brain) {
    started_ = true;
    startedAt_ = runtime().time();
    piece_ = board_sizes::sizeFactor(brain.noOfColumns) * board_sizes::kSpriteUnits;
    // The board's own world: on the endless board the store may already hold
    // the next board's.
    color_ = dot_style::pieceColor(runtime().settings(), brain.worldNum);
    for (engine::GameObject* piece : brain.playerOnPath) {
        engine::SpriteRenderer& ring = overlaySprite(gameObject(), "Ripple", "DotRing");
        ring.transform().setPosition(piece->transform().position());
        rings_.push_back(&ring);
    }
    head_ = brain.playerOnPath.back()->transform().position();
    for (int i = 0; i < kBurstDots; ++i) {
        engine::SpriteRenderer& dot = overlaySprite(gameObject(), "Spark", "Dot");
        dot.transform().setPosition(head_);
        burst_.push_back(&dot);
    }
    if (Scene::CURRENT_SCENE == Scene::DOT_INFINITY) {
        // The board's centre: halfway between its outer cells.
        const auto& cells = brain.positionMatrix;
        engine::Vec3 centre{0, 0, 0};
        if (!cells.empty() && !cells.front().empty())
            centre = (cells.front().front() + cells.back().back()) * 0.5f;
        // A pill behind the word, so it reads over the pieces.
        solved_ = &ui::makePanel(runtime(), "SolvedCard", "ButtonWide", {centre.x, centre.y, 0}, {3.3f, 1.15f},
                                 design::kSurface, &gameObject(), kOverPieces + 1);
        NightTint::set(*solved_, {1, 1, 1, 0.94f}, {0.2f, 0.2f, 0.22f, 0.94f});
        auto& word = ui::makeText(runtime(), "Solved", "Solved", {0, 0, 0}, design::kTextTitle, design::kInk, solved_,
                                  kOverPieces + 2);
        word.getComponent<engine::TextRenderer>()->bold = true;
        NightTint::set(word, design::kInk, design::kInkOnDark);
        solved_->transform().localScale = {0, 0, 1};
    }
}

void WinCelebration::animate(float t) {
    const size_t n = rings_.size();
    for (size_t i = 0; i < n; ++i) {
        const float delay = n > 1 ? kRippleSeconds * float(i) / float(n - 1) : 0;
        const float local = (t - delay) / kRingSeconds;
        engine::SpriteRenderer* ring = rings_[i];
        const bool on = local >= 0 && local <= 1;
        ring->setEnabled(on);
        if (!on) continue;
        const float w = piece_ * (1.1f + 0.9f * easeOut(local));
        ring->size = {w, w};
        engine::Color c = color_;
        c.a = 0.9f * (1 - local);
        ring->color = c;
    }

    const float b = (t - kRippleSeconds) / kBurstSeconds;
    for (int i = 0; i < kBurstDots; ++i) {
        engine::SpriteRenderer* dot = burst_[size_t(i)];
        const bool on = b >= 0 && b <= 1;
        dot->setEnabled(on);
        if (!on) continue;
        // A fixed fan of directions and two reaches, so the burst looks
        // scattered without drawing on the game's random numbers.
        const float angle = 2 * kPi * (float(i) + 0.35f * float(i % 3)) / float(kBurstDots);
        const float reach = piece_ * (i % 2 == 0 ? 2.6f : 1.9f) * easeOut(b);
        dot->transform().setPosition({head_.x + std::cos(angle) * reach, head_.y + std::sin(angle) * reach, head_.z});
        const float w = piece_ * (i % 2 == 0 ? 0.34f : 0.24f) * (1 - 0.5f * b);
        dot->size = {w, w};
        engine::Color c = i % 3 == 0 ? engine::Color(1, 0.84f, 0.3f, 1) : color_;  // a few gold sparks
        c.a = 1 - b * b;
        dot->color = c;
    }

    if (solved_) {
        const float s = easeOutBack(std::min(1.f, t / 0.25f));
        solved_->transform().localScale = {s, s, 1};
    }
}

void WinCelebration::finish() {
    finished_ = true;
    for (engine::SpriteRenderer* sr : rings_) runtime().destroy(sr->gameObject());
    for (engine::SpriteRenderer* sr : burst_) runtime().destroy(sr->gameObject());
    rings_.clear();
    burst_.clear();
    // "Solved" stays up until the next board replaces this one.
}
