/*
 * Exports levels or solutions one at a time: each Work call appends the current level's line to a
 * static string, counts it and moves the board on. The text reaches disk only when the 160th line
 * is added, so a run that stops sooner leaves no new file.
 */
#include "devtools/game/level_saver.h"

#include <algorithm>

#include "devtools/catalogue/export_lines.h"
#include "devtools/game/export_file.h"
#include "engine/errors.h"
#include "progress/save_level_information.h"
#include "puzzle/board/brain_of_game.h"

namespace {

// Counter and text must be cleared together, or old lines would end up among the next 160.
engine::ResetRegistration resetExports([] {
    LevelSaver::counter = 0;
    LevelSaver::masterData.clear();
    SolutionSaver::counter = 0;
    SolutionSaver::masterData.clear();
});

constexpr int kLevelsPerFile = 160;

BrainOfGame& board() {
    BrainOfGame* b = BrainOfGame::find();
    if (!b) throw engine::NullReferenceException();
    return *b;
}

// Counts the export, writes the file at the 160th one, and moves the board on.
void finishLine(engine::Runtime& rt, int& counter, const std::string& data, const char* fileName) {
    // Compares the count before the increment, 159 at the 160th call, so later calls do not write
    // again.
    int before = counter++;
    if (before == kLevelsPerFile - 1) {
        export_file::replace(rt, fileName, data);
        engine::Log::info("Complete");
    }
    board().LoadNextLevel();
}

}  // namespace

void LevelSaver::Start() { invoke([this] { Work(); }, 0.5f, "Work"); }

void LevelSaver::Work() {
    engine::Log::info("Solving Level:" + std::to_string(counter));
    SaveLevelInformation* store = SaveLevelInformation::find();
    if (!store) throw engine::NullReferenceException();
    masterData += devtools::levelExportLine(store->numOfRows, store->numOfColumns, store->startingPosition,
                                            store->blockedNodes);
    finishLine(runtime(), counter, masterData, "TessalineLevel_0.txt");
}

void SolutionSaver::Start() { invoke([this] { Work(); }, 0.5f, "Work"); }

void SolutionSaver::Work() {
    engine::Log::info("Solving Level:" + std::to_string(counter));
    BrainOfGame& b = board();
    b.FindPathUsingGraph(b.startPosition);
    // Checked before the loop below, which would otherwise empty the path without meeting the
    // start and export those cells.
    if (std::find(b.path.begin(), b.path.end(), b.startPosition) == b.path.end())
        throw engine::NullReferenceException("The solver found no path from the start cell");
    std::vector<int> cells;
    // Takes cells from the back until the start cell, then reverses them so that the line begins
    // there. With start 3, a path of 7 3 4 5 exports 3 4 5 and leaves 7 on the board's path.
    while (!b.path.empty()) {
        int cell = b.path.back();
        b.path.pop_back();
        cells.push_back(cell);
        if (cell == b.startPosition) break;
    }
    std::reverse(cells.begin(), cells.end());
    masterData += devtools::solutionExportLine(cells);
    finishLine(runtime(), counter, masterData, "TessalineSolution_0.txt");
}
