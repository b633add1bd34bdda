// The chosen style on the boards: pieces drawn as the style's shape in white
// with connectors and pulse in its colour; the world colour otherwise; and
// the studio's preview drawn by the same piece code.
#include "progress/pref.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/dot_studio_color.h"
#include "puzzle/board/dot_style.h"
#include "puzzle/board_fixture.h"
#include "scene/scene.h"
#include "screens/dot_studio/style_preview.h"
#include "theme/constants.h"

namespace {

// Enters the board and studio screens through the fixture and reads back the sprites and colours
// of the pieces. The style in force comes from two preferences, an index and an activated flag,
// which choose() writes before a screen is entered; two tests pick the style by tapping in the
// studio instead. A drag then places pieces, pieces() collects them by tag, and expectStyle or
// expectWorldLook checks each one. The last test applies the same two checks to the studio's
// preview.
struct StyledBoard : BoardFixture {
    void choose(int index, int activated) {
        h.prefs().setInt(Pref::DOT_STUDIO_SELECTED_SHAPE_INDEX, index);
        h.prefs().setInt(Pref::IS_DOT_STUDIO_ACTIVATED, activated);
    }
    // Every piece of the path, placed by hand: start 7, then 6, 3, 0.
    std::vector<engine::GameObject*> pieces() {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* go : h.rt.findAllWithTag("Player")) out.push_back(go);
        return out;
    }
};

// A null child means the piece itself. A named child must exist and carry a SpriteRenderer, since
// both pointers are used straight away.
engine::Color colorOf(const engine::GameObject& piece, const char* child) {
    const engine::GameObject* go = child ? piece.findChild(child) : &piece;
    return go->getComponent<engine::SpriteRenderer>()->color;
}
engine::SpriteRef spriteOf(const engine::GameObject& piece, const char* child = nullptr) {
    const engine::GameObject* go = child ? piece.findChild(child) : &piece;
    return go->getComponent<engine::SpriteRenderer>()->sprite;
}

const char* const kConnectors[] = {"DownConnector", "UpConnector", "RightConnector", "LeftConnector"};

// Under a style the piece itself is white and only its connectors and Anim are tinted, whereas
// expectWorldLook wants one colour on all of them. The style must be a valid index, 0 to 59.
void expectStyle(const engine::GameObject& piece, int style) {
    const engine::Color c = Constants::getSotStudioColor(style);
    EXPECT_EQ(spriteOf(piece), engine::SpriteLibrary::find(Constants::spriteNameOfIndex(style)));
    EXPECT_EQ(colorOf(piece, nullptr), engine::Color::white());
    for (const char* connector : kConnectors) EXPECT_EQ(colorOf(piece, connector), c) << connector;
    EXPECT_EQ(colorOf(piece, "Anim"), c.withAlpha(0.5f));
}

void expectWorldLook(const engine::GameObject& piece, int world) {
    const engine::Color c = Constants::dotColor[size_t(world)];
    EXPECT_EQ(spriteOf(piece), engine::SpriteLibrary::find("PathDot"));
    EXPECT_EQ(colorOf(piece, nullptr), c);
    for (const char* connector : kConnectors) {
        EXPECT_EQ(colorOf(piece, connector), c) << connector;
        // The first letter gives the direction: Down and Up use the vertical bar, Right and Left
        // the horizontal one.
        EXPECT_EQ(spriteOf(piece, connector), engine::SpriteLibrary::find(connector[0] == 'D' || connector[0] == 'U'
                                                                              ? "ConnectorV"
                                                                              : "ConnectorH"));
    }
    EXPECT_EQ(colorOf(piece, "Anim"), c.withAlpha(0.5f));
}

TEST_F(StyledBoard, EveryBoardScreenDrawsTheChosenStyleOnEveryPiece) {
    for (const char* screen : {"GamePlay", "DotInfinity", "InteractiveTutorial"}) {
        SCOPED_TRACE(screen);
        BoardGenerator::tutorialLevel = 3;
        choose(17, 1);
        play(screen);
        // One step from the start piece onto its first free neighbour.
        const int start = path().front();
        int next = -1;
        // Negative entries mean there is no neighbour on that side. The first other entry is kept,
        // so {-1, 8, 6} would give 8; if there is none, next stays -1 and the assertion stops the
        // test.
        for (int n : brain().neighbourArray[size_t(start)])
            if (n >= 0 && next < 0) next = n;
        ASSERT_GE(next, 0);
        dragAndRelease({start, next});
        ASSERT_GE(pieces().size(), 2u);
        for (engine::GameObject* piece : pieces()) expectStyle(*piece, 17);
        // Studio colour 17 comes from the screen's palette object.
        ASSERT_NE(DotStudioColor::instance, nullptr);
        EXPECT_EQ(DotStudioColor::instance->dotStudioColor.size(), 60u);
        EXPECT_EQ(dot_style::studioColor(17), Constants::getSotStudioColor(17));
        // The connectors of a style are the rimmed bars.
        EXPECT_EQ(spriteOf(*pieces()[1], "LeftConnector"), engine::SpriteLibrary::find("ConnectorHRim"));
        EXPECT_EQ(spriteOf(*pieces()[1], "UpConnector"), engine::SpriteLibrary::find("ConnectorVRim"));
    }
}

TEST_F(StyledBoard, StyleSeventeenChosenInTheStudioIsDrawnOnTheBoardItReturnsTo) {
    play();
    h.enter("DotStudio");
    h.seconds(0.3f);
    // choose() isn't used here: the style gets to the board only through the tile tap and the save
    // button, which covers the whole way from studio to board.
    ASSERT_TRUE(h.tapObject("DotShape 17"));
    ASSERT_TRUE(h.tapObject("SaveDotStudio"));
    h.frames(1);
    ASSERT_EQ(Scene::CURRENT_SCENE, "GamePlay");
    h.seconds(0.25f);
    // The drag begins on the start dot 7 and each stop is one step from the last, so three cells
    // give three pieces.
    dragAndRelease({7, 8, 5});
    ASSERT_EQ(pieces().size(), 3u);
    for (engine::GameObject* piece : pieces()) expectStyle(*piece, 17);
}

// One stored pair that must leave the world colour in place; what names the test, and logged says
// whether the board must report the index as unusable.
struct PlainCase {
    const char* what;
    int index, activated;
    bool logged;
};

class PlainBoard : public StyledBoard, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainBoard, PiecesKeepTheWorldColourWithoutAStyleInForce) {
    const PlainCase& c = GetParam();
    store->worldNum = 4;
    choose(c.index, c.activated);
    // Cleared after the setup and before the board opens, so the count below covers this board
    // alone.
    h.log.clear();
    play();
    dragAndRelease({7, 6, 3});
    ASSERT_EQ(pieces().size(), 3u);
    for (engine::GameObject* piece : pieces()) expectWorldLook(*piece, 4);
    const std::string line = "DotStudio: stored style " + std::to_string(c.index) +
                             " is not one of the 60 styles; pieces keep the world colour";
    // The message comes once per board, not once per piece, although three pieces are drawn. A
    // valid index with the flag at 0 is an ordinary state and logs nothing.
    EXPECT_EQ(h.log.count(line), c.logged ? 1 : 0);
}

// 60 is the first index past the last style, 75 lies well beyond it and -1 lies below the first;
// all three have the flag at 1, so only the range check can reject them.
INSTANTIATE_TEST_SUITE_P(Studio, PlainBoard,
                         ::testing::Values(PlainCase{"not_activated", 17, 0, false},
                                           PlainCase{"index_60", 60, 1, true},
                                           PlainCase{"index_75", 75, 1, true},
                                           PlainCase{"index_negative", -1, 1, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(StyledBoard, TheStudioPreviewTakesATappedStyleAtOnce) {
    store->worldNum = 2;
    h.enter("MainMenu");
    h.enter("DotStudio");
    h.seconds(0.3f);
    auto* preview = h.find("StylePreview")->getComponent<StylePreview>();
    ASSERT_EQ(preview->pieces().size(), 5u);
    // No style has been stored, so the preview starts in the colour of world 2.
    for (const engine::ObjectRef& piece : preview->pieces()) expectWorldLook(*piece.get(), 2);
    ASSERT_TRUE(h.tapObject("DotShape 17"));
    // The tap alone changes the preview; nothing has been saved at this point.
    for (const engine::ObjectRef& piece : preview->pieces()) expectStyle(*piece.get(), 17);
    // Each piece but the first joins the one on its left, as on the board.
    for (size_t i = 0; i < preview->pieces().size(); ++i)
        EXPECT_EQ(preview->pieces()[i]->findChild("LeftConnector")->activeSelf(), i > 0) << i;
}

}  // namespace
