/*
 * Each frame the marker looks up the last piece on the player's path and moves its own glow there,
 * with size and opacity driven by one sine of the running time. Start has to pick the colour
 * first, because Update copies it and changes only the alpha.
 */
#include "puzzle/board/head_marker.h"

#include <cmath>

#include "progress/save_level_information.h"
#include "puzzle/board/board_sizes.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/board/dot_style.h"

void HeadMarker::Start() {
    // The same colour as the pieces: the world's, or the chosen studio style's.
    SaveLevelInformation* store = SaveLevelInformation::find();
    pieceColor_ = dot_style::pieceColor(runtime().settings(), store ? store->worldNum : 0);
    if (auto* sr = getComponent<engine::SpriteRenderer>()) sr->setEnabled(false);
}

void HeadMarker::Update() {
    auto* sr = getComponent<engine::SpriteRenderer>();
    if (!sr) return;
    BrainOfGame* brain = BrainOfGame::find(board_);
    engine::GameObject* head = brain && !brain->playerWonGame && !brain->playerOnPath.empty() ? brain->playerOnPath.back() : nullptr;
    sr->setEnabled(head != nullptr);
    if (!head) {
        // Forgetting the old head makes the next line's first piece be met at once, not glided to
        // from the old spot.
        shownHead_ = nullptr;
        return;
    }
    // A new head is reached in a short glide; a first one is met at once.
    const engine::Vec3 target = head->transform().position();
    const engine::Vec3 at = transform().position();
    // The share of the gap closed depends on the elapsed time, so the glide looks alike at
    // different frame rates: 1/60 s gives 1 - e^-0.5, about 0.39.
    const float follow = shownHead_ ? 1 - std::exp(-runtime().deltaTime() * 30) : 1;
    transform().setPosition(at + (target - at) * follow);
    shownHead_ = head;

    const float phase = std::sin(float(runtime().time()) * 2 * 3.14159265f / kPeriod);
    const float piece = board_sizes::sizeFactor(brain->noOfColumns) * board_sizes::kSpriteUnits;
    // The sine runs from -1 to 1, so the glow is 2.2 to 2.6 pieces wide.
    const float width = piece * (kScale + kPulse * phase);
    sr->size = {width, width};
    engine::Color c = pieceColor_;
    c.a = 0.8f + 0.15f * phase;
    sr->color = c;
}
