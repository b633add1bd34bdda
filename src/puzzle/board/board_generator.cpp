/*
 * Lays out the tiles of the current screen's board and answers tile requests afterwards. Start
 * picks the route by screen; the played level and the tutorial step fill the same fields (size,
 * blocked cells, spawn point) and then share createTiles, which passes neighbours, centres and
 * states to the BoardLayoutReceiver on the same object. That receiver has to be set up for the
 * same board first: BrainOfGame sizes its tables in init and writes neighbours through a checked
 * index that throws when out of range. Cells are numbered row × columns + column throughout, and
 * tempTiles keeps each tile under that number for later hiding and showing.
 */
#include "engine/errors.h"
#include "puzzle/board/board_generator.h"

#include <algorithm>

#include "motion/ambient/random_rotator.h"
#include "progress/save_level_information.h"
#include "puzzle/board/board_layout_receiver.h"
#include "puzzle/board/board_sizes.h"
#include "puzzle/board/tile_info.h"
#include "puzzle/board/tutorial_steps.h"
#include "scene/scene.h"

namespace {
// The step number is static and so outlives any single board; a reset puts it back to -1, which
// generatePopup treats as no step.
engine::ResetRegistration resetTutorial([] { BoardGenerator::tutorialLevel = -1; });

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

float BoardGenerator::getTileSize(int columnCount) { return board_sizes::tileSize(columnCount); }
float BoardGenerator::getGapBetweenTiles(int columnCount) { return board_sizes::gapBetweenTiles(columnCount); }
float BoardGenerator::getSizeFactor(int columnCount) { return board_sizes::sizeFactor(columnCount); }

// Half the grid's extent, measured to the centre of the first tile. With s = 1, g = 0.5 and 4
// columns, x = -(1.5 × 2 - 0.25 - 0.5) = -2.25, so the columns sit at -2.25, -0.75, 0.75 and 2.25.
// With 3 columns the half-tile terms cancel and x = -1.5, which puts the middle column on 0.
engine::Vec2 BoardGenerator::spawnPosition(int c, int r, engine::Vec2 s, float g, float o) {
    float x = -((s.x + g) * float(c / 2) + (c % 2 == 1 ? s.x : -g) * 0.5f - s.x * 0.5f);
    float y = (s.y + g) * float(r / 2) + (r % 2 == 1 ? s.y : -g) * 0.5f - s.y * 0.5f - o;
    return {x, y};
}

engine::Vec3 BoardGenerator::cellCentre(engine::Vec2 spawn, engine::Vec2 s, float g, int row, int column) {
    return {spawn.x + (s.x + g) * float(column), spawn.y - (s.y + g) * float(row), 0};
}

void BoardGenerator::Start() {
    const std::string& screen = Scene::CURRENT_SCENE;
    if (screen == Scene::GAMEPLAY || screen == Scene::DOT_INFINITY) {
        buildBoard();
    } else if (screen == Scene::INTERACTIVE_TUTURIAL) {
        buildTutorial();
    } else if (screen == Scene::LEVEL_SELECT && levelSelectLayout) {
        levelSelectLayout(*this);
    }
}

void BoardGenerator::buildBoard() {
    SaveLevelInformation* store = SaveLevelInformation::find();
    if (!store) throw engine::NullReferenceException();
    noOfRows = store->numOfRows;
    noOfColumns = store->numOfColumns;
    // Appended, not assigned: indexes already in the list stay blocked as well.
    blockedTilesIndexes.insert(blockedTilesIndexes.end(), store->blockedNodes.begin(), store->blockedNodes.end());
    float t = getTileSize(noOfColumns);
    tileSize = {t, t};
    gapBetweenTiles = getGapBetweenTiles(noOfColumns);
    tileSpawnPosition = spawnPosition(noOfColumns, noOfRows, tileSize, gapBetweenTiles, offset);
    createTiles(false);
    invokeRepeating([this] { BlockRotator(); }, 0, timeInterval, "BlockRotator");
}

void BoardGenerator::buildTutorial() {
    auto& rt = runtime();
    if (engine::GameObject* counter = rt.find("Counter"))
        if (auto* text = counter->getComponent<engine::TextRenderer>())
            text->text = std::to_string(tutorialLevel + 1) + "/4";
    if (engine::GameObject* textObject = rt.find("TutorialText"))
        tutorialText = textObject->getComponent<engine::TextRenderer>();

    // The fields below are overwritten from the step, so text1 still holds its earlier value when
    // there is no step.
    const TutorialStep* step = tutorial_steps::step(tutorialLevel);
    if (!step) {  // no board for this step number: nothing is laid out
        if (tutorialText) tutorialText->text = text1;
        return;
    }
    noOfRows = step->rows;
    noOfColumns = step->columns;
    blockedTilesIndexes = step->squares;
    destroyTile = step->removed;
    discToHide = step->hidden;
    text1 = step->text1;
    text2 = step->text2;
    // Only scheduled here; unhideDisc reads hiddenTile when it fires, so the tiles collected at
    // the end of this method are the ones it shows.
    invoke([this] { unhideDisc(); }, step->revealDelay, "unhideDisc");

    float t = getTileSize(noOfColumns);
    tileSize = {t, t};
    gapBetweenTiles = getGapBetweenTiles(noOfColumns);
    if (tutorialText) tutorialText->text = text1;
    tileSpawnPosition = spawnPosition(noOfColumns, noOfRows, tileSize, gapBetweenTiles, offset);
    createTiles(true);
    // Has to follow createTiles, which fills the table tileAt reads. These cells are only out of
    // sight: they keep their open state and stay in their neighbours' links, unlike the removed
    // cells.
    for (int index : discToHide) {
        if (engine::GameObject* tile = tileAt(index)) {
            tile->setActive(false);
            hiddenTile.push_back(tile);
        }
    }
}

// Works in two passes, because a cell's bottom and right neighbours have no state until the whole
// grid has been visited. A state is the cell's own index when open and -1 when blocked or removed.
void BoardGenerator::createTiles(bool tutorial) {
    if (!tileTemplate) throw engine::NullReferenceException();
    auto& rt = runtime();
    auto* brain = getComponent<BoardLayoutReceiver>();
    const int cells = noOfRows * noOfColumns;
    tempTiles.assign(size_t(cells), nullptr);
    std::vector<std::vector<int>> state(size_t(noOfRows), std::vector<int>(size_t(noOfColumns), 0));
    tileLocation.assign(size_t(noOfRows), std::vector<engine::Vec3>(size_t(noOfColumns)));
    // Shrinks the tile only, not the spacing; path pieces use the undiminished size factor and so
    // come out slightly larger than the tiles they replace.
    const float f = getSizeFactor(noOfColumns) * diminishFactor;

    for (int i = 0; i < noOfRows; ++i) {
        for (int j = 0; j < noOfColumns; ++j) {
            int k = i * noOfColumns + j;
            engine::Vec3 centre = cellCentre(tileSpawnPosition, tileSize, gapBetweenTiles, i, j);
            engine::GameObject& tile = rt.instantiateAt(*tileTemplate, centre, transform().rotationZ());
            tile.setParent(&gameObject(), false);
            // Set again after parenting, so that the centre counts from the board object.
            tile.transform().localPosition = centre;
            tile.transform().localScale = {f, f, 1};
            bool square = contains(blockedTilesIndexes, k);
            // A removed cell is closed like a square but keeps the "Tile" tag and is switched off,
            // so it leaves a hole in the board.
            bool removed = tutorial && contains(destroyTile, k);
            tile.tag = square ? "BlockedTile" : "Tile";
            tileLocation[size_t(i)][size_t(j)] = centre;
            auto* info = tile.getComponent<TileInfo>();
            if (square || removed) {
                if (info) info->SetTileAsBlocked();
                state[size_t(i)][size_t(j)] = -1;
            } else {
                state[size_t(i)][size_t(j)] = k;
            }
            if (info) info->index = k;
            if (removed) tile.setActive(false);
            tempTiles[size_t(k)] = &tile;
        }
    }

    for (int i = 0; i < noOfRows; ++i) {
        for (int j = 0; j < noOfColumns; ++j) {
            int k = i * noOfColumns + j;
            // Edges and closed cells both read as -1. On a board 4 columns wide with 3 rows, cell
            // 6 (row 1, column 2) gets top 2, bottom 10, left 5 and right 7; if cell 5 is blocked,
            // left becomes -1.
            int top = i > 0 ? state[size_t(i - 1)][size_t(j)] : -1;
            int bottom = i < noOfRows - 1 ? state[size_t(i + 1)][size_t(j)] : -1;
            int left = j > 0 ? state[size_t(i)][size_t(j - 1)] : -1;
            int right = j < noOfColumns - 1 ? state[size_t(i)][size_t(j + 1)] : -1;
            if (auto* info = tempTiles[size_t(k)]->getComponent<TileInfo>()) info->InitializeNeighbours(top, bottom, left, right);
            if (brain) brain->FillNeighbourArray(k, top, bottom, left, right);
        }
    }
    if (brain) {
        brain->CopyArray(tileLocation);
        brain->CopyArray(state);
    }
}

// Gives null for an index outside the board, and for any index before createTiles has run, so
// hiding and showing quietly do nothing then.
engine::GameObject* BoardGenerator::tileAt(int index) const {
    if (index < 0 || index >= int(tempTiles.size())) return nullptr;
    return tempTiles[size_t(index)];
}

void BoardGenerator::hideTileAt(int index) {
    if (engine::GameObject* tile = tileAt(index)) tile->setActive(false);
}

void BoardGenerator::showTileAt(int index) {
    if (engine::GameObject* tile = tileAt(index)) tile->setActive(true);
}

void BoardGenerator::generatePopup() {
    if (tutorialLevel < 0 || tutorialLevel >= int(tutorialPopup.size())) return;
    if (const engine::Template* popup = tutorialPopup[size_t(tutorialLevel)])
        runtime().instantiateAt(*popup, {0, 0, -5}, 0);
}

void BoardGenerator::unhideDisc() {
    if (tutorialText) tutorialText->text = text2;
    for (engine::GameObject* tile : hiddenTile) tile->setActive(true);
}

void BoardGenerator::BlockRotator() {
    auto squares = runtime().findAllWithTag("BlockedTile");
    // A board without squares has nothing to pick from, and indexing the empty list below would be
    // invalid.
    if (squares.empty()) return;
    engine::GameObject* square = squares[size_t(runtime().random().range(0, int(squares.size())))];
    if (auto* rotator = square->getComponent<RandomRotator>()) rotator->RotateSquare();
}
