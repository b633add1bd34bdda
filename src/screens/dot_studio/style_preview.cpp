/*
 * Builds a row of joined board pieces once and restyles the same pieces each time a style is
 * shown. Awake creates and centres them and keeps their references from left to right; show walks
 * that list, so it has an effect only after Awake has run.
 */
#include "screens/dot_studio/style_preview.h"

#include "puzzle/board/board_sizes.h"
#include "puzzle/board/player_tile_information.h"
#include "puzzle/board/player_touch_effect.h"
#include "scene/provider.h"

namespace {
// Centre-to-centre distance of neighbouring pieces, as on the board.
constexpr float kPitchPerSize = 1.7f;
constexpr float kHaloStagger = 0.06f;
constexpr int kLeftConnector = 3;
}  // namespace

void StylePreview::Awake() {
    engine::Runtime& rt = runtime();
    const float scale = pieceSize / board_sizes::kSpriteUnits;
    const float pitch = pieceSize * kPitchPerSize;
    for (int i = 0; i < kPieces; ++i) {
        // Centres the row on this object: the five offsets are -2 … 2 pitches. A piece size of 0.4
        // gives a pitch of 0.68, so x runs from -1.36 to 1.36.
        const float x = (float(i) - (kPieces - 1) * 0.5f) * pitch;
        engine::GameObject& piece = rt.instantiate(Provider::getTemplate("Player"), &gameObject());
        piece.name = "PreviewPiece";
        piece.transform().localPosition = {x, 0, 0};
        piece.transform().localScale = {scale, scale, 1};
        // Each piece joins the one before it, on its left.
        if (i > 0)
            if (auto* info = piece.getComponent<PlayerTileInformation>()) info->EnableChild(kLeftConnector);
        pieces_.emplace_back(&piece);
    }
}

void StylePreview::show(std::optional<int> style) {
    for (size_t i = 0; i < pieces_.size(); ++i) {
        engine::GameObject* piece = pieces_[i].get();
        if (!piece) continue;
        if (auto* info = piece->getComponent<PlayerTileInformation>()) info->applyLook(style);
        if (engine::GameObject* halo = piece->findChild("Anim")) {
            halo->setActive(true);
            // The delay grows with the index, from 0 for the first piece to 0.24 for the fifth.
            startCoroutine(PlayerTouchEffect::StartAnim(halo, kHaloStagger * float(i)));
        }
    }
}
