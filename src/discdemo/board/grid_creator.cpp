/*
 * Copies a level's size and cell list, creates the board object and the discs, and then prepares
 * them in a fixed order. Colouring spreads along the neighbour links, so these are set first; the
 * random rotations come after it, because colours are matched on unturned discs. The board
 * collects the discs last, when their starting rotations are known.
 */
#include "discdemo/board/grid_creator.h"

#include <algorithm>
#include <string>

#include "discdemo/board/brain.h"
#include "discdemo/board/disc_manager.h"
#include "discdemo/levels/level_config.h"
#include "engine/errors.h"
#include "motion/utility_class.h"

void GridCreator::copyLevel(const LevelModel& model) {
    rowCount = model.getRowCount();
    columnCount = model.getColumnCount();
    discIndexList = model.GetDiscIndex();
}

void GridCreator::CreateLevel(int levelIndex) {
    copyLevel(LevelConfig::GetLevelData(levelIndex));
    CreateGrid(true);
}

// Shows the discs at full scale at once and hands the container to the caller, which can then
// manage the whole level through one object.
engine::GameObject* GridCreator::CreateTutorialLevel(const LevelModel& levelModel) {
    copyLevel(levelModel);
    CreateGrid(false);
    return gameplayItemContainer.get();
}

void GridCreator::CreateGrid(bool animateDisc) {
    // Tested before anything is created, so a missing template leaves no half-built level behind.
    if (!discTemplate || !brainTemplate) throw engine::NullReferenceException();
    engine::Runtime& rt = runtime();
    engine::GameObject& container = rt.createObject("GameplayItemContainer");
    gameplayItemContainer = &container;
    engine::GameObject& board = rt.instantiateAt(*brainTemplate, {0, 0, 0});
    board.setParent(&container);
    brain = &board;

    // Negative counts are taken as 0 and give an empty grid instead of a huge size after the
    // conversion.
    DiscGrid grid(size_t(std::max(rowCount, 0)), std::vector<engine::GameObject*>(size_t(std::max(columnCount, 0))));
    discSize = UtilityClass::getDiscSize(rowCount, columnCount);
    gapBetweenDisc = UtilityClass::getGapBetweenDisc(rowCount, columnCount);
    const engine::Vec2 topLeft = UtilityClass::GetTopLeftPosition(rowCount, columnCount, discSize, gapBetweenDisc, 0);
    const float pitch = discSize + gapBetweenDisc;
    const float sizeFactor = UtilityClass::getSizeFactor(rowCount, columnCount);

    // The listed cells, for a membership test per cell.
    std::vector<char> listed(size_t(std::max(rowCount * columnCount, 0)), 0);
    // Cells outside the board are ignored, and a cell listed twice still gets one disc.
    for (int cell : discIndexList)
        if (cell >= 0 && cell < int(listed.size())) listed[size_t(cell)] = 1;

    discs_.clear();
    int d = 0;
    for (int row = 0; row < rowCount; ++row) {
        // The cell number advances in the loop header, so it stays equal to row * columnCount +
        // column when an unlisted cell is skipped. On a board 4 wide, row 1, column 2 is cell 6.
        for (int column = 0; column < columnCount; ++column, ++d) {
            if (!listed[size_t(d)]) continue;
            // Rows grow downwards while y grows upwards, hence the minus. With a size of 1.28 and
            // a gap of 0.25 the pitch is 1.53, so column 2 stands 3.06 right of column 0.
            engine::Vec3 at{topLeft.x + pitch * float(column), topLeft.y - pitch * float(row), 0};
            engine::GameObject& disc = rt.instantiateAt(*discTemplate, at);
            grid[size_t(row)][size_t(column)] = &disc;
            disc.name = "Disc " + std::to_string(d);
            disc.setParent(&container);
            // Starting at scale 0 keeps an animated disc out of sight until its random delay is
            // over.
            disc.transform().localScale = {0, 0, 1};
            if (animateDisc) {
                const float delay = rt.random().range(0.f, zoomDelay);
                startCoroutine(UtilityClass::ZoomInOut(&disc, sizeFactor, float(zoomSpeed), delay, ZOOM_OVERSHOOT));
            } else {
                disc.transform().localScale = {1, 1, 1};
            }
            discs_.push_back(&disc);
        }
    }
    AssignNeighbours(grid);
    ColorDisc();
    RandomlyRotateDisc();
}

void GridCreator::AssignNeighbours(const DiscGrid& discGrid) {
    const int rows = int(discGrid.size());
    // Answers null beyond any edge, so border discs need no special case when their four sides are
    // read.
    auto at = [&](int r, int c) -> engine::GameObject* {
        if (r < 0 || r >= rows || c < 0 || c >= int(discGrid[size_t(r)].size())) return nullptr;
        return discGrid[size_t(r)][size_t(c)];
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < int(discGrid[size_t(r)].size()); ++c) {
            engine::GameObject* go = discGrid[size_t(r)][size_t(c)];
            auto* disc = go ? go->getComponent<DiscManager>() : nullptr;
            if (!disc) continue;
            // The order top, right, bottom, left must match DiscManager's directions, since
            // facingBack finds the opposite side by adding 2.
            disc->neighbour = {at(r - 1, c), at(r, c + 1), at(r + 1, c), at(r, c - 1)};
        }
}

void GridCreator::ColorDisc() {
    // Drops entries left from an earlier build before the walk starts.
    discToColor = {};
    if (engine::GameObject* first = runtime().findWithTag("Disc")) discToColor.push(first);
    // Spreads from the first disc through the neighbour links. Discs already filled are not queued
    // again, which lets the queue run empty.
    while (!discToColor.empty()) {
        engine::GameObject* go = discToColor.front().get();
        discToColor.pop();
        if (auto* disc = go ? go->getComponent<DiscManager>() : nullptr) disc->AssignColor(discToColor);
    }
}

void GridCreator::RandomlyRotateDisc() {
    engine::Random& random = runtime().random();
    // Goes in creation order, so the same random state gives each disc the same rotation.
    for (engine::GameObject* go : discs_) {
        auto* disc = go->getComponent<DiscManager>();
        if (!disc) continue;
        const int a = random.range(0, 4);
        go->transform().localEulerAngles.z = float(a) * 90.f;
        // The starting value stays for the star budgets while actualRotaion moves on with each
        // turn. A disc with 3 stands at 270 degrees and needs one turn to be solved.
        disc->initialRotaion = disc->actualRotaion = a;
        disc->UpdatePieIndex();
    }
    // Must follow the loop, because FetechDisc adds up the starting rotations just set.
    if (engine::GameObject* board = brain.get())
        if (auto* b = board->getComponent<Brain>()) b->FetechDisc();
}
