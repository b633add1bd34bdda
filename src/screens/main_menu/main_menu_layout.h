#pragma once
#include "engine/component.h"
#include "engine/math.h"

namespace engine { class Camera; }

// Where the main menu's groups sit for the current window. The play area
// (5.625 x 10) is always visible; on taller windows the top bar moves up and
// the bottom bar down with the window's edges, so the extra height goes to
// the space around the game modes, where a small picture of the game fills
// what would otherwise be an empty band.
struct MainMenuLayout {
    static constexpr int kModeCount = 4;
    float topRowY;       // night-mode and sound buttons
    float titleY;        // the game's name
    float taglineY;
    float modesCenterY;  // centre of the game-mode column
    float underlineY;
    float bottomRowY;    // centre of the bottom buttons
    float labelY;        // their captions below them
    float sideX;         // x of the top row's side buttons
    float previewY;      // the path picture between tagline and game modes,
    float previewCell;   // with its cell pitch; 0 when the window has no room
    float bottomSpread;  // from the first bottom button's centre to the last's

    static MainMenuLayout forCamera(const engine::Camera& camera);
};

// Marks an object of the main menu with the row of the layout its local y
// follows, so a change of window shape can lay the menu out again in place.
class MenuRow : public engine::Component {
public:
    explicit MenuRow(float MainMenuLayout::*rowY) : row(rowY) {}
    float MainMenuLayout::*row;

    // Gives `go` the row's y of `layout` and marks it with that row.
    static engine::GameObject& place(engine::GameObject& go, const MainMenuLayout& layout, float MainMenuLayout::*rowY);
    void apply(const MainMenuLayout& layout);
};
