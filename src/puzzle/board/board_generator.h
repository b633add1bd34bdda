#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime.h"

// The board builder on the object named "Board": creates one tile per cell,
// sizes and places the tiles for the column count, marks blocked cells,
// gives every tile its neighbours and hands cell positions and states to the
// board controller. On "InteractiveTutorial" it builds the tutorial step's
// board with its texts and late cells. While a level is played it hides the
// tile under each piece and spins a random square now and then.
class BoardGenerator : public engine::Component {
public:
    const engine::Template* tileTemplate = nullptr;
    engine::Vec2 tileSize{0.48f, 0.48f};
    float gapBetweenTiles = 0.336f;
    int noOfColumns = 0, noOfRows = 0;
    engine::Vec2 tileSpawnPosition;
    float offset = 0;
    std::vector<int> blockedTilesIndexes;
    std::vector<int> discToHide;
    std::vector<int> destroyTile;
    std::vector<std::vector<engine::Vec3>> tileLocation;
    std::vector<engine::GameObject*> tempTiles;
    std::vector<engine::GameObject*> hiddenTile;
    const engine::Template* level = nullptr;
    std::vector<engine::Vec2> levelLocations;
    int maxLevelCompletedIndex = -1;
    int genIndex = 0;
    float timeInterval = 4;
    static inline int tutorialLevel = -1;
    engine::TextRenderer* tutorialText = nullptr;
    std::string text1, text2;
    std::vector<const engine::Template*> tutorialPopup;
    float diminishFactor = 0.95f;

    // The level-selection screen's layout of level tiles, supplied by the
    // selection screen's code; the builder runs it on "World".
    static inline std::function<void(BoardGenerator&)> levelSelectLayout;

    void Start() override;

    void hideTileAt(int index);
    void showTileAt(int index);
    void generatePopup();
    void unhideDisc();
    void BlockRotator();

    static float getTileSize(int columnCount);
    static float getGapBetweenTiles(int columnCount);
    static float getSizeFactor(int columnCount);

    // Centre of the top-left tile of a c × r grid, centred on x = 0, y = -offset.
    static engine::Vec2 spawnPosition(int columns, int rows, engine::Vec2 size, float gap, float offset);
    // Centre of cell (row, column) from the top-left centre.
    static engine::Vec3 cellCentre(engine::Vec2 spawn, engine::Vec2 size, float gap, int row, int column);

private:
    void buildBoard();
    void buildTutorial();
    void createTiles(bool tutorial);
    engine::GameObject* tileAt(int index) const;
};
