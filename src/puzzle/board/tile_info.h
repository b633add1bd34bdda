#pragma once
#include <array>

#include "engine/runtime.h"

// One board cell: its index, its neighbours (top, bottom, left, right; -1
// outside the board or blocked) and whether it is a blocked square.
class TileInfo : public engine::Component {
public:
    std::array<engine::SpriteRef, 2> tileGFX;  // [0] open cell, [1] blocked square
    engine::SpriteRef star;                    // blocked cell once stars are on
    int index = 0;
    std::array<int, 4> neighbours{-1, -1, -1, -1};
    bool isBlock = false;
    engine::GameObject* Board = nullptr;

    void Awake() override;

    void SetIndex(int tileIndex) { index = tileIndex; }
    int GetIndex() const { return index; }
    // Stores the four neighbours and links this tile in the board's graph.
    void InitializeNeighbours(int top, int bottom, int left, int right);
    void SetTileAsBlocked();
    // The connector code of a piece placed here after a piece on `index`:
    // 1 top, 0 bottom, 3 left, 2 right, -1 not a neighbour.
    int IsCurrentTileNeighbour(int index) const;

    // Open cells are drawn grey, squares in the board's ink.
    static constexpr engine::Color kOpenColor{0.78f, 0.78f, 0.8f, 1};
    static constexpr engine::Color kBlockedColor{0.3f, 0.32f, 0.36f, 1};
};
