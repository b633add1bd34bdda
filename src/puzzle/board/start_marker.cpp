/*
 * Places, sizes and colours a ring at the board's start cell, once, in Start. The colour is kept
 * in pieceColor_, from which applyNight derives the tint for each mode, so it must be filled
 * before control passes to NightAware::Start.
 */
#include "puzzle/board/start_marker.h"

#include "engine/runtime.h"
#include "progress/save_level_information.h"
#include "puzzle/board/board_sizes.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/board/dot_style.h"
#include "scene/scene.h"
#include "theme/board_palette.h"

void StartMarker::Start() {
    BrainOfGame* brain = BrainOfGame::find();
    auto* sr = getComponent<engine::SpriteRenderer>();
    const bool noBoard = Scene::CURRENT_SCENE == Scene::INTERACTIVE_TUTURIAL && brain && brain->tutorialLevelWithoutboard;
    // Also guards the code below: zero columns would divide by zero.
    if (!brain || !sr || noBoard || brain->noOfColumns <= 0 || brain->startPosition < 0 ||
        brain->startPosition >= brain->noOfRows * brain->noOfColumns) {
        gameObject().setActive(false);
        return;
    }
    // Cells are numbered row by row: with 5 columns, start 13 is row 2, column 3.
    const int row = brain->startPosition / brain->noOfColumns, column = brain->startPosition % brain->noOfColumns;
    // The position matrix must already be filled for this cell, or at() throws.
    transform().setPosition(brain->positionMatrix.at(size_t(row)).at(size_t(column)));
    const float piece = board_sizes::sizeFactor(brain->noOfColumns) * board_sizes::kSpriteUnits;
    sr->size = {piece * kRingScale, piece * kRingScale};

    // The same colour as the pieces: the world's, or the chosen studio style's.
    SaveLevelInformation* store = SaveLevelInformation::find();
    pieceColor_ = dot_style::worldColor(store ? store->worldNum : 0);
    if (std::optional<int> style = dot_style::activeStyle(runtime().settings()))
        pieceColor_ = dot_style::studioColor(*style);
    NightAware::Start();
}

void StartMarker::applyNight(bool nightMode) {
    if (auto* sr = getComponent<engine::SpriteRenderer>()) sr->color = board_palette::startRing(pieceColor_, nightMode);
}
