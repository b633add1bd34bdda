#include "engine/errors.h"
#include "puzzle/board/brain_of_game.h"

#include <algorithm>

#include "analytics/events/analytics_tracker.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "puzzle/ads/ads_controller.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/board_sizes.h"
#include "puzzle/board/player_tile_information.h"
#include "puzzle/board/player_touch_effect.h"
#include "puzzle/board/tile_info.h"
#include "puzzle/board/tutorial_steps.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "theme/links/link_target.h"

namespace {
// These values are static and survive the board object, so they need their own reset between runs.
engine::ResetRegistration resetStatics([] {
    BrainOfGame::levelNumber = 0;
    BrainOfGame::levelStartTime = 0;
    BrainOfGame::levelCompletedThisSession = 0;
    BrainOfGame::adAfterNLevel = 5;
});
}  // namespace

BrainOfGame* BrainOfGame::find() {
    if (!engine::Runtime::hasCurrent()) return nullptr;
    engine::GameObject* board = engine::Runtime::current().find("Board");
    return board ? board->getComponent<BrainOfGame>() : nullptr;
}

BrainOfGame* BrainOfGame::find(engine::ObjectRef& cache) {
    // The cached board is used while it still exists and has the component; otherwise a search by
    // name refreshes the cache, or clears it when nothing is found.
    if (engine::GameObject* board = cache.get())
        if (auto* brain = board->getComponent<BrainOfGame>()) return brain;
    BrainOfGame* brain = find();
    cache = brain ? &brain->gameObject() : nullptr;
    return brain;
}

SaveLevelInformation* BrainOfGame::progress() const {
    // The remembered object may have been destroyed, so it is tested before use; then the store is
    // searched for, and having none is an error.
    if (levelStateSaver && !levelStateSaver->isDestroyed())
        if (auto* s = levelStateSaver->getComponent<SaveLevelInformation>()) return s;
    auto* s = SaveLevelInformation::find();
    if (!s) throw engine::NullReferenceException();
    return s;
}

BoardGenerator* BrainOfGame::builder() const { return getComponent<BoardGenerator>(); }
engine::AudioSource* BrainOfGame::audio() const { return getComponent<engine::AudioSource>(); }

void BrainOfGame::Awake() {
    // The journey board is set up in Start instead. On other screens this runs ahead of
    // BoardGenerator's Start, which needs the arrays that init sizes.
    if (Scene::CURRENT_SCENE == Scene::GAMEPLAY) return;
    ensureCurrentLevel();
    showTenthLevelPrompt();
    init();
}

void BrainOfGame::Start() {
    // On the journey board this has to run before BoardGenerator's Start, which writes into the
    // arrays sized by init.
    if (Scene::CURRENT_SCENE != Scene::GAMEPLAY || initialised_) return;
    ensureCurrentLevel();
    showTenthLevelPrompt();
    init();
}

void BrainOfGame::ensureCurrentLevel() {
    // A board screen reached without a level made current (a fresh run has
    // none loaded: 0 rows and columns) would build an empty board and divide
    // by its column count. The endless screen draws its level as its buttons
    // do; the journey board loads the current world and level (0 and 0 in a
    // fresh run). The tutorial builds its own boards.
    SaveLevelInformation* store = progress();
    if (store->numOfRows > 0 && store->numOfColumns > 0) return;
    if (Scene::CURRENT_SCENE == Scene::DOT_INFINITY) store->saveRandomLevel();
    else if (Scene::CURRENT_SCENE == Scene::GAMEPLAY) store->SaveLevel(store->levelNum);
}

void BrainOfGame::showTenthLevelPrompt() {
    SaveLevelInformation* store = progress();
    auto& prefs = runtime().settings();
    // Both numbers count from 0, so this is the tenth level of the first world.
    if (store->worldNum != 0 || store->levelNum != 9) return;
    if (prefs.getInt(Pref::IS_GAME_RATED, 0) != 0 || prefs.getInt("rate10LevelShown", 0) != 0) return;
    if (!link_target::ratingLeadsSomewhere()) return;  // kept for a run that has a store link
    // Marked as shown when the popup opens, not when it is answered, so it will not come up again.
    prefs.setInt("rate10LevelShown", 1);
    runtime().instantiateAt(Provider::getTemplate("RatePopup"), {0, 0, -5}, 0);
}

void BrainOfGame::init() {
    initialised_ = true;
    levelStartTime = float(runtime().time());
    SaveLevelInformation* store = progress();
    levelStateSaver = &store->gameObject();
    // Numbers levels across worlds at 160 per world: world 2, level 5 gives 5 + 2 × 160 = 325.
    levelNumber = store->levelNum + store->worldNum * 160;
    AnalyticsTracker::levelStarted(levelNumber);

    noOfRows = store->numOfRows;
    noOfColumns = store->numOfColumns;
    startPosition = store->startingPosition;
    numOfSteps = store->numOfSteps;
    worldNum = store->worldNum;

    blockedTilesIndexes.clear();
    if (Scene::CURRENT_SCENE != Scene::INTERACTIVE_TUTURIAL) {
        blockedTilesIndexes.insert(blockedTilesIndexes.end(), store->blockedNodes.begin(), store->blockedNodes.end());
    } else {
        const TutorialStep* step = tutorial_steps::step(BoardGenerator::tutorialLevel);
        // A step without a board leaves the store's sizes in place; the flag then keeps a starting
        // piece from being laid.
        tutorialLevelWithoutboard = step == nullptr;
        if (step) {
            noOfRows = step->rows;
            noOfColumns = step->columns;
            startPosition = step->start;
            numOfSteps = step->openCells;
            blockedTilesIndexes = step->blocked();
        }
    }

    // The arrays below are sized from these counts, so the tutorial's own rows and columns have to
    // be in place by now.
    totalTiles = noOfRows * noOfColumns;
    graphOfTiles.assign(size_t(totalTiles), std::vector<unsigned char>(size_t(totalTiles), 0));
    tileMatrix.assign(size_t(noOfRows), std::vector<int>(size_t(noOfColumns), 0));
    positionMatrix.assign(size_t(noOfRows), std::vector<engine::Vec3>(size_t(noOfColumns)));
    neighbourArray.assign(size_t(totalTiles), {0, 0, 0, 0});
    ctr = 0;

    // Pieces and the win are interface sounds: the "UI" switch, not the
    // combined one (which stays 1 while the music alone plays).
    if (auto* source = audio()) source->setVolume(runtime().settings().getFloat(Pref::UI_VOLUME_STATUS, 1));
}

void BrainOfGame::FillNeighbourArray(int index, int top, int bottom, int left, int right) {
    // The checked access throws when init has not run or the index lies off the board.
    neighbourArray.at(size_t(index)) = {top, bottom, left, right};
}

void BrainOfGame::CopyArray(const std::vector<std::vector<engine::Vec3>>& positions) {
    for (int r = 0; r < noOfRows; ++r)
        for (int c = 0; c < noOfColumns; ++c) positionMatrix[size_t(r)][size_t(c)] = positions.at(size_t(r)).at(size_t(c));
}

void BrainOfGame::CopyArray(const std::vector<std::vector<int>>& states) {
    // The loops follow this object's own size, so states must cover at least as many rows and
    // columns or the checked access throws.
    for (int r = 0; r < noOfRows; ++r)
        for (int c = 0; c < noOfColumns; ++c) tileMatrix[size_t(r)][size_t(c)] = states.at(size_t(r)).at(size_t(c));
    // The start cell is set to its own index even if it came in as closed. With 4 columns, start 9
    // is row 2, column 1.
    if (noOfColumns > 0 && startPosition >= 0 && startPosition < totalTiles)
        tileMatrix[size_t(startPosition / noOfColumns)][size_t(startPosition % noOfColumns)] = startPosition;
}

void BrainOfGame::PlacePlayerOnStartingPosition() {
    if (Scene::CURRENT_SCENE == Scene::INTERACTIVE_TUTURIAL && tutorialLevelWithoutboard) return;
    if (noOfColumns <= 0) return;  // no board to start on
    if (!playerOnPath.empty()) return;  // already placed (an early hint does it)
    playerTileHolder = &runtime().createObject("PlayerTileHolder");
    // -1 means no connector, because the first piece has no earlier one to join.
    CreatePlayerTile(startPosition / noOfColumns, startPosition % noOfColumns, -1);
}

void BrainOfGame::CreatePlayerTile(int x, int y, int connectorDirection) {
    if (auto* source = audio()) source->playOneShot(playerPlaceSound);
    if (!playerTemplate) throw engine::NullReferenceException();
    engine::GameObject& piece =
        runtime().instantiateAt(*playerTemplate, positionMatrix.at(size_t(x)).at(size_t(y)), transform().rotationZ());
    float f = board_sizes::sizeFactor(noOfColumns);
    piece.transform().localScale = {f, f, 1};
    if (auto* info = piece.getComponent<PlayerTileInformation>()) {
        info->SetIndex(y + x * noOfColumns);
        info->EnableChild(connectorDirection);
    }
    if (engine::GameObject* anim = piece.findChild("Anim")) {
        anim->setActive(true);
        startCoroutine(PlayerTouchEffect::StartAnim(anim, 0));
    }
    tileMatrix[size_t(x)][size_t(y)] = 0;
    if (!isSolverUsing && !playerOnPath.empty()) {
        ++playerPlacements_;
        lastStepTookBack_ = false;
    }
    playerOnPath.push_back(&piece);
    playerCells.push_back(y + x * noOfColumns);
    if (!playerTileHolder || playerTileHolder->isDestroyed()) playerTileHolder = &runtime().createObject("PlayerTileHolder");
    piece.setParent(playerTileHolder, true);
    ++movesMadeByPlayer;
    if (auto* b = builder()) b->hideTileAt(y + x * noOfColumns);
}

void BrainOfGame::RemovePlayerTilesTillIndex(int index) {
    // Only cells on the path are cut back to; any other cell leaves the
    // path as it is (it would otherwise empty the stack).
    bool onPath = std::find(playerCells.begin(), playerCells.end(), index) != playerCells.end();
    bool removed = false;
    while (onPath && !playerOnPath.empty()) {
        engine::GameObject* top = playerOnPath.back();
        int cell = playerCells.back();
        if (cell == index) break;
        playerOnPath.pop_back();
        playerCells.pop_back();
        if (auto* b = builder()) b->showTileAt(cell);
        // Gone for touches at once: a fast drag feeds later cells in this
        // same frame, before the deferred destroy takes the piece away.
        top->setActive(false);
        runtime().destroy(*top);
        tileMatrix[size_t(cell / noOfColumns)][size_t(cell % noOfColumns)] = cell;
        --movesMadeByPlayer;
        removed = true;
    }
    // However many pieces went, this is one take-back of the player's (the
    // hint clearing the way for its solution is none).
    if (removed && !isSolverUsing) {
        if (!(joinTakeBack_ && lastStepTookBack_)) ++playerTakeBacks_;
        lastStepTookBack_ = true;
    }
    if (auto* source = audio()) source->playOneShot(playerPlaceSound);
}

// Handles one touched object during a press or drag: an open tile beside the last piece extends
// the path, and a piece already laid can shorten it.
void BrainOfGame::TouchTile(engine::GameObject& obj) {
    ++touchCounter;
    // The path must hold a piece, because the last cell is read just below.
    if (!isInputEnabled || isSolverUsing || playerOnPath.empty()) return;
    int last = playerCells.back();
    if (obj.tag == "Tile") {
        auto* tile = obj.getComponent<TileInfo>();
        if (!tile) return;
        int k = tile->GetIndex();
        if (tileMatrix[size_t(k / noOfColumns)][size_t(k % noOfColumns)] == -1) return;
        // The result serves both as the test and as the connector direction; -1 means the tile
        // does not border the last piece.
        int d = tile->IsCurrentTileNeighbour(last);
        if (d != -1) CreatePlayerTile(k / noOfColumns, k % noOfColumns, d);
    } else if (obj.tag == "Player") {
        auto* info = obj.getComponent<PlayerTileInformation>();
        if (!info) return;
        int t = info->tileIndex;
        // The first touch of a press may cut back to any piece. Later touches in the same drag go
        // back one step only: on the path 0, 1, 2, dragging from 2 onto 1 removes 2, while
        // reaching 0 directly does nothing.
        if (tileMatrix[size_t(t / noOfColumns)][size_t(t % noOfColumns)] == 0 &&
            (touchCounter == 1 || isDirectlyConnected(t, last)))
            RemovePlayerTilesTillIndex(t);
    }
}

engine::GameObject* BrainOfGame::pieceAt(int cell) const {
    // Counts down from the end, with the decrement inside the test so that the unsigned index
    // stops at 0 and an empty path is never entered.
    for (size_t i = playerCells.size(); i-- > 0;)
        if (playerCells[i] == cell) return playerOnPath[i];
    return nullptr;
}

bool BrainOfGame::isDirectlyConnected(int tile0, int tile1) const {
    // Consecutive pieces, in either order (the stack's order does not matter).
    const std::vector<int>& cells = playerCells;
    // Written as i + 1 < size because size - 1 would wrap round on an empty path.
    for (size_t i = 0; i + 1 < cells.size(); ++i)
        if ((cells[i] == tile0 && cells[i + 1] == tile1) || (cells[i] == tile1 && cells[i + 1] == tile0)) return true;
    return false;
}

void BrainOfGame::TileTouchRemoved() {
    // Makes the next touch count as the first of a new press, which may again cut back to any
    // piece.
    touchCounter = 0;
    CheckWin();
}

void BrainOfGame::CheckWin() {
    // cut is set from the request on, so lifting the finger again while the ad is up does not ask
    // for a second one. With 14 open cells, the win needs exactly 14 pieces.
    if (playerWonGame || movesMadeByPlayer != numOfSteps || cut) return;
    cut = true;
    // The callback holds a reference that can be tested rather than this, since it may run much
    // later; with ads off it runs before ShowInterstitialAd returns.
    engine::ObjectRef self(&gameObject());
    AdsController::instance().ShowInterstitialAd([self] {
        // The board may have gone with its screen while the ad was up.
        if (!self) return;
        if (auto* brain = self->getComponent<BrainOfGame>()) brain->WonLogic();
    });
}
