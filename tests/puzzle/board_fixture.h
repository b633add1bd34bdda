#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "art/art.h"
#include "progress/save_level_information.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/board/player_tile_information.h"
#include "support/harness.h"

// A run with its progress store and a board screen entered on a level set
// straight into the store (no catalogue needed), with helpers to press,
// drag over cells and read the path.
struct BoardFixture : ::testing::Test {
    Harness h;
    SaveLevelInformation* store = nullptr;

    void SetUp() override {
        art::registerAll();
        h.createRunWide();
        store = SaveLevelInformation::find();
        ASSERT_NE(store, nullptr);
        setLevel(3, 3, 7, {4});
    }

    void setLevel(int rows, int columns, int start, std::vector<int> blocked) {
        store->numOfRows = rows;
        store->numOfColumns = columns;
        store->startingPosition = start;
        store->blockedNodes = std::move(blocked);
        store->numOfSteps = rows * columns - int(store->blockedNodes.size());
    }

    // Enters the screen and waits until the touch input has placed the start piece.
    void play(const std::string& screen = "GamePlay") {
        h.enter(screen);
        h.seconds(0.25f);
    }

    BrainOfGame& brain() {
        BrainOfGame* b = BrainOfGame::find();
        if (!b) throw std::runtime_error("no board");
        return *b;
    }
    engine::Vec3 cell(int k) {
        auto& b = brain();
        return b.positionMatrix[size_t(k / b.noOfColumns)][size_t(k % b.noOfColumns)];
    }
    // Presses on the first cell, moves over the others one frame each; the
    // pointer stays down.
    void drag(const std::vector<int>& cells) {
        h.down(cell(cells.front()));
        for (size_t i = 1; i < cells.size(); ++i) h.move(cell(cells[i]));
    }
    void dragAndRelease(const std::vector<int>& cells) {
        drag(cells);
        h.up();
    }
    std::vector<int> path() { return brain().pathCells(); }
    int shownConnector(int cellIndex) {
        for (auto* piece : brain().playerOnPath) {
            if (piece->getComponent<PlayerTileInformation>()->tileIndex != cellIndex) continue;
            for (int code = 0; code < 4; ++code)
                if (piece->findChild(PlayerTileInformation::connectorName(code))->activeSelf()) return code;
            return -1;
        }
        return -2;  // no piece on that cell
    }
    int placeSounds() {
        int n = 0;
        for (auto& s : h.rt.soundsPlayed()) n += s.clip == "Place";
        return n;
    }
};
