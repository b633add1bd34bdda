#pragma once
#include <optional>

#include "engine/runtime.h"

// A short path of five pieces on the studio, made from the board's own piece
// template and coloured by the board's own piece code, so the player sees a
// style exactly as a board will draw it before saving it.
class StylePreview : public engine::Component {
public:
    static constexpr int kPieces = 5;
    float pieceSize = 0.4f;  // world units

    void Awake() override;
    // Draws the pieces in `style`, or in the world colour without one, and
    // lets a halo run along the path.
    void show(std::optional<int> style);

    const std::vector<engine::ObjectRef>& pieces() const { return pieces_; }

private:
    std::vector<engine::ObjectRef> pieces_;
};
