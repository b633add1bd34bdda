#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "puzzle/board/board_layout_receiver.h"

class TileInfo;
class BoardGenerator;
class SaveLevelInformation;

// The board controller of "GamePlay", "DotInfinity" and "InteractiveTutorial"
// on the object named "Board" (tag "Brain"): the board model (cell states,
// neighbours, positions), the player's path as a stack of pieces, what a
// touch does to the path, the win check, the hint and the completion flow.
class BrainOfGame : public engine::Component, public BoardLayoutReceiver {
public:
    const engine::Template* playerTemplate = nullptr;
    const engine::Template* nextLevelTemplate = nullptr;
    engine::GameObject* playerTileHolder = nullptr;
    engine::GameObject* levelStateSaver = nullptr;
    std::vector<std::vector<int>> tileMatrix;            // [row][column]: own index free, 0 covered, -1 blocked
    std::vector<std::vector<engine::Vec3>> positionMatrix;  // [row][column]: cell centres
    std::vector<std::vector<unsigned char>> graphOfTiles;   // [cell][cell]: 1 = open neighbours
    std::vector<int> path;                                // search stack, start cell first
    std::vector<engine::GameObject*> playerOnPath;        // player's path, start piece first
    std::vector<int> playerCells;                         // the cells of playerOnPath, same order
    int ctr = 0;
    bool breakFromAllRecursions = false;
    int noOfRows = 0, noOfColumns = 0;
    int startPosition = 0;
    int worldNum = 0;
    int numOfSteps = 0;
    int totalTiles = 0;
    int movesMadeByPlayer = 0;
    std::vector<int> xco, yco, connection;
    int genIndex = 0;
    std::vector<std::array<int, 4>> neighbourArray;
    bool isInputEnabled = true;
    bool isSolverUsing = false;
    bool playerWonGame = false;
    int touchCounter = 0;
    std::vector<int> blockedTilesIndexes;
    engine::AudioClipRef winSound, playerPlaceSound;
    bool tutorialLevelWithoutboard = true;
    bool cut = false;

    static inline int levelNumber = 0;
    static inline float levelStartTime = 0;
    static inline int levelCompletedThisSession = 0;
    static inline int adAfterNLevel = 5;
    // On "DotInfinity" the solved board stays this long (its "Solved"
    // moment) before the next board is entered.
    static constexpr float kEndlessSolvedSeconds = 0.9f;

    // On "DotInfinity" and "InteractiveTutorial" the prompt and the set-up
    // run at creation; on "GamePlay" when the screen is entered.
    void Awake() override;
    void Start() override;

    // Set-up of the tables from the progress store (or the tutorial step).
    void init();
    // Loads a level into the progress store when none is current.
    void ensureCurrentLevel();
    // The rate prompt on the tenth level of the first world, once.
    void showTenthLevelPrompt();

    // Board builder hooks.
    void FillNeighbourArray(int index, int top, int bottom, int left, int right) override;
    void CopyArray(const std::vector<std::vector<engine::Vec3>>& positions) override;
    void CopyArray(const std::vector<std::vector<int>>& states) override;
    void FillGraph(const TileInfo& tile) override;

    // Path.
    void PlacePlayerOnStartingPosition();
    void CreatePlayerTile(int x, int y, int connectorDirection);  // x row, y column
    void RemovePlayerTilesTillIndex(int index);
    void TouchTile(engine::GameObject& obj);
    bool isDirectlyConnected(int tile0, int tile1) const;
    void TileTouchRemoved();
    void CheckWin();

    // Steps that do not come from the pointer (keys, the undo button); each
    // goes through TouchTile as the matching touch would.
    // Extends from the head to its neighbour in slot 0 top, 1 bottom, 2 left,
    // 3 right, as a drag from the head onto that cell (onto the piece before
    // the head, it steps back).
    void StepFromHead(int neighbourSlot);
    // One piece back: a drag from the head onto the piece before it.
    void UndoLastPiece();
    // Back to the start piece: a press that lands on the start piece. With
    // `joinLastTakeBack`, a clear right after a take-back (the undo button's
    // hold, whose press already took one piece) is part of that take-back.
    void ClearToStart(bool joinLastTakeBack = false);

    // The player's own steps on this board, counted as they happen: each
    // piece placed (the start piece and the hint's pieces are not theirs)
    // and each take-back of one or more pieces.
    int playerPlacements() const { return playerPlacements_; }
    int playerTakeBacks() const { return playerTakeBacks_; }

    // Hint and search.
    void DisplayPath(int percentOfLevelToSolve);
    void PathGenerator();
    void FindPathUsingGraph(int currentNode);

    // Completion.
    void WonLogic();
    void LoadNextLevel();

    // The cells of the player's path, start first.
    const std::vector<int>& pathCells() const { return playerCells; }
    // The piece on that cell, or null.
    engine::GameObject* pieceAt(int cell) const;
    // The board controller of the shown screen, or null.
    static BrainOfGame* find();
    // The same, remembering the board object in `cache` so that components
    // asking every frame skip the search by name.
    static BrainOfGame* find(engine::ObjectRef& cache);

private:
    // The tile or piece a finger would touch on the cell, or null.
    engine::GameObject* touchableAt(int cell) const;
    // TouchTile as the n-th forward of a press (n = 1: the press's first touch).
    void touchAs(engine::GameObject& obj, int forwardOfPress);
    engine::Routine completionRoutine();
    void depthFirst(int currentNode);
    // A covering path of the board as laid out, start cell first (empty when none).
    std::vector<int> shownBoardPath() const;
    SaveLevelInformation* progress() const;
    BoardGenerator* builder() const;
    engine::AudioSource* audio() const;
    bool initialised_ = false;
    int playerPlacements_ = 0, playerTakeBacks_ = 0;
    bool lastStepTookBack_ = false;  // the player's latest step was a take-back
    bool joinTakeBack_ = false;      // the next take-back continues the latest one
};
