#pragma once
#include "engine/runtime.h"

// One piece of the player's path: its cell and the connector that joins it
// to the piece placed before it.
class PlayerTileInformation : public engine::Component {
public:
    int tileIndex = 0;

    // Colours the connectors and the pulse after the piece (world colour, or
    // the dot-studio style when one is chosen).
    void Awake() override;

    void SetIndex(int index) { tileIndex = index; }
    int GetIndex() const { return tileIndex; }
    // Shows the connector of the code: 0 down, 1 up, 2 right, 3 left.
    void EnableChild(int connectorIndex);
    void setupColor() {}

    static const char* connectorName(int connectorIndex);  // null for other codes
};
