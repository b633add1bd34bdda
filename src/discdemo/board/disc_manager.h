#pragma once
#include <array>
#include <queue>

#include "engine/runtime.h"

class ColorConfig;

// One disc of the disc demo: four pie children "Pie:0" … "Pie:3", their
// colours, which pie faces which direction, and the quarter-turn routine.
// Directions are clockwise: 0 top, 1 right, 2 bottom, 3 left; at rotation 0
// pie k faces direction k, and each quarter turn (90 degrees counter-clockwise
// on screen) moves every pie one direction back, so pieIndex[i] =
// (actualRotaion + i) mod 4. The board's set-up and win check are Brain's and
// GridCreator's.
class DiscManager : public engine::Component {
public:
    std::array<engine::ObjectRef, 4> neighbour;  // empty where no disc stands
    std::array<int, 4> pieColor{0, 0, 0, 0};
    std::array<int, 4> pieIndex{0, 1, 2, 3};
    bool discFilled = false;
    int initialRotaion = 0;
    int actualRotaion = 0;
    engine::ObjectRef _brain;  // the board object, empty on a screen without one

    static constexpr float ROTATION_SPEED = 15;
    static constexpr int DIRECTIONS = 4;
    static int facingBack(int direction) { return (direction + 2) % DIRECTIONS; }

    // Finds the screen's Brain; a disc prepared in advance paints itself.
    void Awake() override;

    // Colours the pies during set-up: a pie facing a filled neighbour copies
    // the colour facing back, the others draw a random colour; unfilled
    // neighbours join the queue. Paints each pie at once.
    void AssignColor(std::queue<engine::ObjectRef>& discToColor);
    // Paints the four pie sprites from pieColor.
    void ColorTheDisc();
    void UpdatePieIndex();
    // Every direction with a neighbour shows the colour the neighbour shows back.
    bool DiscSolved() const;
    int RotationToSolve() const { return (4 - initialRotaion) % 4; }

    // numOfRotation quarter turns one after another, then the win check.
    engine::Routine _rotateDisc(int numOfRotation, float rotationSpeed);
    // The turns back to rotation 0 at speed 15.
    engine::Routine RotateDiscToSolve();

    // Colour of the pie facing `direction`.
    int colorFacing(int direction) const { return pieColor[size_t(pieIndex[size_t(direction)])]; }
    DiscManager* neighbourDisc(int direction) const;
    // Quarter-turn routines of this disc still running.
    int turnsRunning() const { return turnsRunning_; }

private:
    void paintPie(int pie, const ColorConfig& colors);
    const ColorConfig& colors() const;
    engine::SpriteRenderer* pieSprite(int pie);
    int turnsRunning_ = 0;
    std::array<engine::SpriteRenderer*, 4> pieSprites_{};  // found once; the pies live as long as the disc
};
