#pragma once
#include <optional>

#include "engine/runtime.h"

// One piece of the player's path: its cell and the connector that joins it
// to the piece placed before it.
class PlayerTileInformation : public engine::Component {
public:
    int tileIndex = 0;

    // Colours the connectors and the pulse after the piece (world colour, or
    // the dot-studio style in force).
    void Awake() override;
    // The look of the piece: with a style, the style's shape drawn white and
    // connectors and pulse in the style's colour; without one, the path dot
    // in the world colour. The studio's preview calls it with the tapped style.
    void applyLook(std::optional<int> style);

    void SetIndex(int index) { tileIndex = index; }
    int GetIndex() const { return tileIndex; }
    // Shows the connector of the code: 0 down, 1 up, 2 right, 3 left.
    void EnableChild(int connectorIndex);
    void setupColor() {}

    static const char* connectorName(int connectorIndex);  // null for other codes
    // Sprite of a connector: the plain bar, or the rimmed bar of a style.
    static const char* connectorSprite(int connectorIndex, bool styled);

private:
    engine::SpriteRef plainSprite_;  // the template's own dot
};
