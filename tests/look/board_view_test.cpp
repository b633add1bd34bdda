// The board's place in the view: a side margin and room for the bars at
// every column count and window shape, controls that follow the view's edges
// when the window changes shape, the solved board in sight behind the
// popups that end it, and the ring that marks the start cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "art/art.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/board_sizes.h"
#include "puzzle/board/brain_of_game.h"
#include "scene/provider.h"
#include "scene/tags.h"
#include "support/harness.h"
#include "theme/board_palette.h"
#include "theme/constants.h"
#include "theme/contrast.h"
#include "theme/design.h"
#include "theme/flux.h"

using engine::GameObject;
using engine::Vec3;

namespace {

struct Extent {
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    void add(Vec3 centre, float halfW, float halfH) {
        left = std::min(left, centre.x - halfW);
        right = std::max(right, centre.x + halfW);
        top = std::max(top, centre.y + halfH);
        bottom = std::min(bottom, centre.y - halfH);
    }
};

// The two do not overlap: one lies wholly above, below or beside the other.
bool apart(const Extent& a, const Extent& b) {
    return a.bottom >= b.top || b.bottom >= a.top || a.left >= b.right || b.left >= a.right;
}

class BoardView : public ::testing::Test {
public:
    Harness h;
    void SetUp() override {
        art::registerAll();
        h.createRunWide();
    }
    SaveLevelInformation& store() { return *SaveLevelInformation::find(); }
    void play(int world, int level) {
        store().SaveWorld(world);
        store().SaveLevel(level);
        h.enter("GamePlay");
        h.seconds(0.5f);
    }
    // The board as drawn: every cell out to the rim of a piece on it.
    Extent board() {
        const BrainOfGame* brain = BrainOfGame::find();
        const float half = board_sizes::sizeFactor(brain->noOfColumns) * board_sizes::kSpriteUnits / 2;
        Extent e;
        for (const auto& row : brain->positionMatrix)
            for (Vec3 p : row) e.add(p, half, half);
        return e;
    }
    Extent of(const std::string& name) {
        GameObject* go = h.find(name);
        EXPECT_NE(go, nullptr) << name;
        Extent e;
        if (!go) return e;
        const Vec3 scale = go->transform().lossyScale();
        if (auto* text = go->getComponent<engine::TextRenderer>()) {
            e.add(go->transform().position(), 0, text->fontSize / 2);
        } else {
            const engine::Vec2 size = go->transform().rectSize;
            e.add(go->transform().position(), std::abs(scale.x) * size.x / 2, std::abs(scale.y) * size.y / 2);
        }
        return e;
    }
};

// The first level of each column count, and the one with the most rows.
std::map<int, std::pair<int, int>> tallestLevelPerColumnCount(SaveLevelInformation& store) {
    std::map<int, std::pair<int, int>> found;
    std::map<int, int> rows;
    for (int world = 0; world < 8; ++world)
        for (int level = 0; level < 160; ++level) {
            store.SaveWorld(world);
            store.SaveLevel(level);
            if (store.numOfRows > rows[store.numOfColumns]) {
                rows[store.numOfColumns] = store.numOfRows;
                found[store.numOfColumns] = {world, level};
            }
        }
    return found;
}

}  // namespace

TEST_F(BoardView, EveryColumnCountKeepsASideMarginAndClearsTheBarsAtEveryWindowShape) {
    const auto levels = tallestLevelPerColumnCount(store());
    for (int columns = 3; columns <= 12; ++columns) EXPECT_TRUE(levels.count(columns)) << columns << " columns";
    for (auto [w, hgt] : {std::pair{540, 960}, {720, 960}, {540, 1260}}) {
        h.rt.camera().setViewport(w, hgt);
        for (const auto& [columns, level] : levels) {
            SCOPED_TRACE(std::to_string(columns) + " columns at " + std::to_string(w) + "x" + std::to_string(hgt));
            play(level.first, level.second);
            const engine::Camera& cam = h.rt.camera();
            const float halfW = cam.visibleWorldWidth() / 2, halfH = cam.visibleWorldHeight() / 2;
            // The 9:16 play area stays in view.
            EXPECT_GE(halfW, 5.625f / 2 - 1e-4f);
            EXPECT_GE(halfH, 5.f - 1e-4f);
            const Extent b = board();
            const float margin = design::kSpaceM - 1e-3f;
            EXPECT_GE(b.left, cam.position.x - halfW + margin);
            EXPECT_LE(b.right, cam.position.x + halfW - margin);
            EXPECT_LE(b.top, of("LevelName").bottom - margin);
            EXPECT_GE(b.bottom, of("Solver").top + margin);
        }
    }
}

TEST_F(BoardView, TheBoardIsAsLargeAsTheMarginAllows) {
    // 12 columns at 9:16: the view is widened only as far as the margin needs.
    play(7, 159);
    ASSERT_EQ(BrainOfGame::find()->noOfColumns, 12);
    const float halfW = h.rt.camera().visibleWorldWidth() / 2;
    EXPECT_NEAR(board().right, halfW - design::kSpaceM, 1e-3f);
    // A small board leaves the play area as it is, and so does leaving the
    // board screen after a large one.
    play(0, 0);
    EXPECT_FLOAT_EQ(h.rt.camera().visibleWorldWidth(), 5.625f);
    EXPECT_FLOAT_EQ(h.rt.camera().visibleWorldHeight(), 10.f);
    play(7, 159);
    h.enter("MainMenu");
    EXPECT_FLOAT_EQ(h.rt.camera().visibleWorldWidth(), 5.625f);
    EXPECT_FLOAT_EQ(h.rt.camera().visibleWorldHeight(), 10.f);
}

// A window made shorter, wider or narrower after the screen was built keeps
// the bar along its top edge, the icons at its sides and the hint button
// along its bottom edge.
TEST_F(BoardView, ControlsFollowTheViewEdgesWhenTheWindowChangesShape) {
    h.rt.camera().setViewport(400, 900);
    play(0, 0);
    for (auto [w, hgt] : {std::pair{900, 600}, {300, 1000}, {540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        h.rt.camera().setViewport(w, hgt);
        h.frames(1);
        const engine::Camera& cam = h.rt.camera();
        const float left = cam.position.x - cam.visibleWorldWidth() / 2, right = left + cam.visibleWorldWidth();
        const float top = cam.position.y + cam.visibleWorldHeight() / 2, bottom = top - cam.visibleWorldHeight();
        for (const char* name : {"Pause", "Restart", "NightMode", "Volume", "Solver", "LevelName"}) {
            const Extent e = of(name);
            EXPECT_GE(e.left, left) << name;
            EXPECT_LE(e.right, right) << name;
            EXPECT_LE(e.top, top) << name;
            EXPECT_GE(e.bottom, bottom) << name;
        }
        // Sideways they keep to the content column (on a wide window it is
        // narrower than the view, so the icons do not sit in the far corners).
        const float columnHalf = cam.columnWorldWidth() / 2;
        EXPECT_NEAR(of("Pause").left, cam.position.x - columnHalf + design::kSpaceS + 0.11f, 0.02f);
        EXPECT_NEAR(of("Volume").right, cam.position.x + columnHalf - design::kSpaceS - 0.11f, 0.02f);
        EXPECT_NEAR(of("Solver").bottom, bottom + design::kSpaceXS, 1e-3f);
    }
}

// The popups that end a board sit along the bottom of the view, clear of a
// solved 3 x 3 board, so it shows through the veil as larger boards do, and
// over the whole hint button (no sliver of it peeks out below). (The
// world-completed popup, the end of a whole world, fills the view.)
TEST_F(BoardView, PopupsThatEndABoardLeaveTheSolvedBoardInSight) {
    for (auto [w, hgt] : {std::pair{540, 960}, {720, 960}, {540, 1260}, {300, 533}, {1100, 500}}) {
        h.rt.camera().setViewport(w, hgt);
        play(0, 0);
        const Extent b = board();
        for (const char* popup : {"LevelCompletedPopup", "TutorialPopup0", "TutorialPopup3"}) {
            SCOPED_TRACE(std::string(popup) + " at " + std::to_string(w) + "x" + std::to_string(hgt));
            GameObject& root = h.rt.instantiateAt(Provider::getTemplate(popup), {0, 0, -2}, 0);
            h.seconds(0.6f);  // the view's glide, where the sheet needs one
            GameObject* edge = root.findChild("CardEdge");
            ASSERT_NE(edge, nullptr);
            const Extent card = of(edge->name);
            EXPECT_TRUE(apart(card, b));
            EXPECT_GE(card.bottom, h.rt.camera().position.y - h.rt.camera().visibleWorldHeight() / 2);
            const Extent hint = of("Solver");
            EXPECT_LE(card.bottom, hint.bottom);
            for (GameObject* button : h.rt.findAllWithTag(Tags::BUTTON)) {
                if (button->root() != &root) continue;
                const Extent e = of(button->name);
                EXPECT_GE(e.bottom, card.bottom) << button->name;
                EXPECT_LE(e.top, card.top) << button->name;
            }
            h.rt.destroy(root);
            h.frames(1);
        }
    }
}

// A board too tall to clear the sheet as laid out (12 x 12, the 3 x 3 for
// comparison) stands whole between the top bar and the sheet once the
// sheet is up, at every window shape (in a landscape window the sheet stands
// beside it): the camera glides only as far as it must, and the bars and
// the sheet follow the view's edges.
TEST_F(BoardView, TheSolvedBoardStandsWholeAboveTheSheetAtEveryWindowShape) {
    for (auto [w, hgt] : {std::pair{1300, 420}, {960, 540}, {540, 960}, {360, 640}, {540, 1260}}) {
        for (auto [world, level] : {std::pair{7, 158}, {0, 0}}) {
            SCOPED_TRACE(std::to_string(world) + "/" + std::to_string(level) + " at " + std::to_string(w) + "x" +
                         std::to_string(hgt));
            h.rt.camera().setViewport(w, hgt);
            play(world, level);
            h.rt.instantiateAt(Provider::getTemplate("LevelCompletedPopup"), {0, 0, -2}, 0);
            h.seconds(0.6f);
            const engine::Camera& cam = h.rt.camera();
            const float top = cam.position.y + cam.visibleWorldHeight() / 2;
            const float bottom = cam.position.y - cam.visibleWorldHeight() / 2;
            const Extent b = board();
            const Extent card = of("CardEdge");
            EXPECT_LE(b.top, of("LevelName").bottom);
            // Above the sheet; in a landscape window beside it.
            if (w > hgt) EXPECT_GE(card.left, b.right);
            else EXPECT_GE(b.bottom, card.top);
            EXPECT_TRUE(apart(card, of("LevelName")));
            EXPECT_TRUE(apart(card, of("Volume")));
            EXPECT_GE(b.bottom, bottom);
            EXPECT_NEAR(card.bottom, bottom + design::kSpaceXS - 0.03f, 0.01f);
            EXPECT_LE(of("Pause").top, top);
            EXPECT_GE(b.left, cam.position.x - cam.visibleWorldWidth() / 2);
            EXPECT_LE(b.right, cam.position.x + cam.visibleWorldWidth() / 2);
        }
    }
    // Leaving the board puts the camera back on the play area.
    h.enter("MainMenu");
    EXPECT_FLOAT_EQ(h.rt.camera().position.y, 0.f);
    EXPECT_FLOAT_EQ(h.rt.camera().visibleWorldHeight(), 10.f * std::max(1.f, (5.625f / 10.f) / (540.f / 1260.f)));
}

// A window that changes shape while the sheet is up lays the sheet and the
// view out again, as if the sheet had opened at the new shape: the board and
// the card stand at the same pixels (portrait to landscape puts the sheet
// beside the board; landscape to portrait puts it back under a board of full
// size), between the bars and clear of each other.
TEST_F(BoardView, AWindowThatChangesShapeUnderTheSheetLaysItOutAgain) {
    struct Shape { int w, h; };
    struct Turn { Shape from, to; };
    const Turn turns[] = {{{540, 960}, {1280, 420}}, {{960, 540}, {540, 960}}, {{540, 960}, {360, 640}},
                          {{1300, 420}, {960, 540}}};
    struct Pixels { float left, right, top, bottom; };
    auto pixels = [&](const Extent& e) {
        const engine::Camera& cam = h.rt.camera();
        const engine::Vec2 a = cam.worldToScreen({e.left, e.bottom, 0}), b = cam.worldToScreen({e.right, e.top, 0});
        return Pixels{a.x, b.x, b.y, a.y};
    };
    auto sheetAt = [&](Shape s) {
        h.rt.camera().setViewport(s.w, s.h);
        play(7, 158);  // 12 x 12: too tall to clear the sheet as laid out
        h.rt.instantiateAt(Provider::getTemplate("LevelCompletedPopup"), {0, 0, -2}, 0);
        h.seconds(0.6f);
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(std::to_string(t.from.w) + "x" + std::to_string(t.from.h) + " to " + std::to_string(t.to.w) + "x" +
                     std::to_string(t.to.h));
        sheetAt(t.to);
        const Pixels boardThere = pixels(board()), cardThere = pixels(of("CardEdge"));
        sheetAt(t.from);
        h.rt.camera().setViewport(t.to.w, t.to.h);
        h.seconds(0.6f);
        const Pixels b = pixels(board()), card = pixels(of("CardEdge"));
        for (auto [now, there, what] : {std::tuple{b, boardThere, "board"}, {card, cardThere, "card"}}) {
            EXPECT_NEAR(now.left, there.left, 2.f) << what;
            EXPECT_NEAR(now.right, there.right, 2.f) << what;
            EXPECT_NEAR(now.top, there.top, 2.f) << what;
            EXPECT_NEAR(now.bottom, there.bottom, 2.f) << what;
        }
        // Whole in the window, under the bar, and beside or above the sheet.
        EXPECT_GE(b.left, 0.f);
        EXPECT_LE(b.right, float(t.to.w));
        EXPECT_GE(b.bottom, 0.f);
        EXPECT_LE(b.top, pixels(of("LevelName")).bottom);
        if (t.to.w > t.to.h) EXPECT_GE(card.left, b.right);
        else EXPECT_GE(b.bottom, card.top);
        EXPECT_TRUE(apart(of("CardEdge"), of("Volume")));
    }
}

// In a landscape window the board takes the height the top bar leaves, a
// margin from the bar and from the bottom edge, with the hint button beside
// it: a 12 x 12 board's dots stand a third farther apart at 1300 x 420 than
// in the portrait column (19.4 px there). A window turned back to portrait
// frames the board as before.
TEST_F(BoardView, InALandscapeWindowTheBoardTakesTheHeightUnderTheBar) {
    for (auto [w, hgt] : {std::pair{1300, 420}, {960, 540}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        h.rt.camera().setViewport(w, hgt);
        play(7, 158);
        const engine::Camera& cam = h.rt.camera();
        const Extent b = board();
        const float bottom = cam.position.y - cam.visibleWorldHeight() / 2;
        EXPECT_NEAR(b.top, of("LevelName").bottom - design::kSpaceM, 0.01f);
        EXPECT_NEAR(b.bottom, bottom + design::kSpaceM, 0.01f);
        EXPECT_GE(of("Solver").left, b.right);
        const auto& cells = BrainOfGame::find()->positionMatrix;
        const float pitchPixels = (cells[0][1].x - cells[0][0].x) * cam.pixelsPerUnit();
        EXPECT_GE(pitchPixels, w == 1300 ? 25.f : 33.f);
    }
    h.rt.camera().setViewport(540, 960);
    h.frames(2);
    EXPECT_FLOAT_EQ(h.rt.camera().position.y, 0.f);
    EXPECT_NEAR(h.find("Solver")->transform().position().x, 0.f, 1e-4f);
}

// The ring round the start cell: on the start cell from the first frame,
// circling the piece, and apart from both backgrounds in greyscale for every
// world colour and dot-studio colour.
TEST_F(BoardView, TheStartCellCarriesARingThatStandsOutInBothModes) {
    play(3, 20);
    GameObject* ring = h.find("StartMarker");
    ASSERT_NE(ring, nullptr);
    const BrainOfGame* brain = BrainOfGame::find();
    const int start = brain->startPosition, columns = brain->noOfColumns;
    const Vec3 cell = brain->positionMatrix[size_t(start / columns)][size_t(start % columns)];
    EXPECT_FLOAT_EQ(ring->transform().position().x, cell.x);
    EXPECT_FLOAT_EQ(ring->transform().position().y, cell.y);
    const float piece = board_sizes::sizeFactor(columns) * board_sizes::kSpriteUnits;
    EXPECT_GT(ring->getComponent<engine::SpriteRenderer>()->size.x, piece);
    // It takes the world's colour and follows night mode.
    const engine::Color world = Constants::dotColor[3];
    EXPECT_EQ(ring->getComponent<engine::SpriteRenderer>()->color, board_palette::startRing(world, false));
    Flux::toggleFluxState();
    EXPECT_EQ(ring->getComponent<engine::SpriteRenderer>()->color, board_palette::startRing(world, true));

    auto grey = [](engine::Color a, engine::Color b) {
        return contrast::ratio(contrast::greyscale(a), contrast::greyscale(b));
    };
    for (bool night : {false, true}) {
        for (size_t i = 0; i < 8; ++i)
            EXPECT_GE(grey(board_palette::startRing(Constants::dotColor[i], night), Flux::backgroundColor(night)), 3.f)
                << "world " << i << (night ? " night" : " day");
        for (size_t i = 0; i < Constants::dotStudioColor.size(); ++i)
            EXPECT_GE(grey(board_palette::startRing(Constants::getSotStudioColor(int(i)), night),
                           Flux::backgroundColor(night)), 3.f)
                << "studio style " << i << (night ? " night" : " day");
    }
}

TEST_F(BoardView, ATutorialStepWithoutABoardShowsNoStartRing) {
    BoardGenerator::tutorialLevel = 4;
    h.enter("InteractiveTutorial");
    h.frames(2);
    EXPECT_EQ(h.find("StartMarker"), nullptr);
    BoardGenerator::tutorialLevel = 1;
    h.enter("InteractiveTutorial");
    h.frames(2);
    EXPECT_NE(h.find("StartMarker"), nullptr);
}
