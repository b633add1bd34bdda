#include "theme/board_palette.h"

#include "theme/contrast.h"
#include "theme/flux.h"

namespace board_palette {

engine::Color startRing(engine::Color piece, bool nightMode) {
    // By day the piece colour darkened (as its rim, darker still for light
    // colours), at night lifted towards white, until it parts from the
    // background.
    const engine::Color bg = Flux::backgroundColor(nightMode);
    const engine::Color towards = nightMode ? engine::Color::white() : engine::Color::black();
    engine::Color ring = piece;
    for (float k = nightMode ? kStartRingNightLift : 1 - kRimShade; k <= 1.001f; k += 0.1f) {
        ring = {piece.r + (towards.r - piece.r) * k, piece.g + (towards.g - piece.g) * k,
                piece.b + (towards.b - piece.b) * k, piece.a};
        if (contrast::ratio(ring, bg) >= kStartRingContrast) break;
    }
    return ring;
}

}  // namespace board_palette
