// Texts as the real font draws them: card titles stay on one line with a
// margin from their card's sides, and the studio's closing note wraps evenly,
// at a tall window, the smallest one and a wide one. The text is drawn alone,
// black on white, and its ink measured in pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "art/art.h"
#include "backend/png_reader.h"
#include "engine/backend/sdl/sdl_app.h"
#include "progress/save_level_information.h"
#include "puzzle/board/brain_of_game.h"
#include "scene/provider.h"
#include "screens/ui/ui_kit.h"
#include "screens/dot_studio/dot_studio_manager.h"
#include "support/harness.h"
#include "theme/design.h"

using engine::Color;
using engine::GameObject;

namespace {

struct Ink {
    bool found = false;
    float width = 0, height = 0;  // world units
    float left = 0, right = 0;    // world x of the ink's sides
};

// Renders `text` alone on a white picture of the window's size and returns
// the size of what it inked.
Ink inkOf(Harness& h, GameObject& text, int width, int height) {
    std::vector<std::pair<engine::SpriteRenderer*, Color>> sprites;
    std::vector<std::pair<engine::TextRenderer*, Color>> texts;
    for (GameObject* go : h.rt.allObjects()) {
        for (auto* s : go->getComponents<engine::SpriteRenderer>()) {
            sprites.emplace_back(s, s->color);
            s->color.a = 0;
        }
        for (auto* t : go->getComponents<engine::TextRenderer>()) {
            texts.emplace_back(t, t->color);
            t->color = go == &text ? Color::black() : Color{0, 0, 0, 0};
        }
    }
    const Color background = h.rt.camera().backgroundColor;
    h.rt.camera().backgroundColor = Color::white();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tessaline-ink-" + std::to_string(::getpid()) + ".png")).string();
    const bool drawn = engine::sdl::renderScreenshot(h.rt, width, height, path);
    h.rt.camera().backgroundColor = background;
    for (auto& [s, c] : sprites) s->color = c;
    for (auto& [t, c] : texts) t->color = c;
    Ink ink;
    if (!drawn) return ink;
    DecodedPng png = readPngFile(path);
    std::remove(path.c_str());
    if (!png.ok) return ink;
    int left = png.width, right = -1, top = png.height, bottom = -1;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x)
            if ((png.pixel(x, y) >> 24) < 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return ink;
    const float unitsPerPixel = h.rt.camera().visibleWorldHeight() / float(height);
    ink.found = true;
    ink.width = float(right - left + 1) * unitsPerPixel;
    ink.height = float(bottom - top + 1) * unitsPerPixel;
    const float viewLeft = h.rt.camera().position.x - h.rt.camera().visibleWorldWidth() / 2;
    ink.left = viewLeft + float(left) * unitsPerPixel;
    ink.right = viewLeft + float(right + 1) * unitsPerPixel;
    return ink;
}

// Both paths are looked up from the popup's root, not from the card, because a title need not be
// the card's child: RatePopup has it beside the card.
struct TitleCase {
    const char* popup;
    const char* card;
    const char* title;
};

}  // namespace

TEST(TextFit, CardTitlesStayOnOneLineInsideTheirCard) {
    const TitleCase cases[] = {
        {"DotInfinityFeedback", "Card", "Card/Title"},       {"Collaborate", "Card", "Card/Title"},
        {"PausePopup", "Card", "Card/Title"},                {"AudioPopup", "Card", "Card/Title"},
        {"LevelCompletedPopup", "Card", "Card/Title"},       {"WorldCompleted", "CongCard", "CongCard/Title"},
        {"RateLevelSelectPopup", "RateCard", "RateCard/Title"}, {"FirstTimeQuestion", "Card", "Card/Title"},
        {"RatePopup", "Card", "RateTitle(Clone)"},           {"SolverEarned", "Card", "Card/Title"},
        {"GameExitPopup", "Card", "Card/Title"},              {"TutorialPopup3", "Card", "Card/Title"},
    };
    for (auto [w, hgt] : {std::pair{540, 960}, {300, 533}, {1100, 500}}) {
        for (const TitleCase& c : cases) {
            SCOPED_TRACE(std::string(c.popup) + " at " + std::to_string(w) + "x" + std::to_string(hgt));
            // A failed ASSERT returns from the enclosing function. The lambda limits that to one
            // popup at one size, so the other cases still run.
            [&] {
                art::registerAll();
                Harness h;
                h.createRunWide();
                h.prefs().setString("Link.StoreUrl", "https://store.example/tessaline");  // the rate prompt builds its parts
                // The same size goes to `inkOf` later. It is set before the scene is entered and
                // the popup made, so both start out with the window under test.
                h.rt.camera().setViewport(w, hgt);
                h.enter("WorldSelect");
                h.seconds(0.5f);
                GameObject& root = h.rt.instantiate(Provider::getTemplate(c.popup));
                h.seconds(1.f);
                GameObject* card = root.findChild(c.card);
                GameObject* title = root.findChild(c.title);
                ASSERT_TRUE(card && title);
                const Ink ink = inkOf(h, *title, w, hgt);
                ASSERT_TRUE(ink.found);
                const auto* tr = title->getComponent<engine::TextRenderer>();
                // `rectSize` is in the card's local units, so the accumulated scale brings it to
                // world units like the ink. `abs` keeps the width positive if the card is
                // mirrored.
                const float cardWidth = card->transform().rectSize.x * std::abs(card->transform().lossyScale().x);
                // Ink of a single line stays near the font size, while a second line adds about
                // another. At font size 0.5 the limit is 0.65.
                EXPECT_LT(ink.height, 1.3f * tr->fontSize) << "the title wraps onto a second line";
                EXPECT_LE(ink.width, cardWidth - 2 * design::kSpaceM) << "the title runs to the card's sides";
            }();
        }
    }
}

// The dot studio's closing note on its last page wraps into two even lines,
// not two lines and a lone last word.
TEST(TextFit, TheStudioClosingNoteTakesTwoLines) {
    // There is no lambda here, so a failed ASSERT at one size ends the whole test and skips the
    // sizes after it.
    for (auto [w, hgt] : {std::pair{540, 960}, {390, 844}, {300, 533}, {1100, 500}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        art::registerAll();
        Harness h;
        h.createRunWide();
        h.rt.camera().setViewport(w, hgt);
        h.enter("DotStudio");
        h.seconds(0.5f);
        GameObject* manager = h.find("DotStudioManager");
        ASSERT_NE(manager, nullptr);
        manager->getComponent<DotStudioManager>()->swipeTo(2);
        h.seconds(1.5f);
        GameObject* note = h.find("MoreText");
        ASSERT_NE(note, nullptr);
        const Ink ink = inkOf(h, *note, w, hgt);
        ASSERT_TRUE(ink.found);
        const float line = note->getComponent<engine::TextRenderer>()->fontSize;
        // The limit leaves room for two lines with their spacing but not for a third: at font size
        // 0.3 it is 0.78.
        EXPECT_LT(ink.height, 2.6f * line);
        // The width is held to the camera's column rather than the whole picture, less one
        // `kSpaceM` for each side.
        EXPECT_LE(ink.width, h.rt.camera().columnWorldWidth() - 2 * design::kSpaceM);
    }
}

// The main menu's bottom captions, drawn no smaller than the readable floor,
// keep clear of each other at every window shape: on a short window the
// row spreads wider.
TEST(TextFit, TheMainMenuCaptionsKeepApartAtEveryWindowShape) {
    for (auto [w, hgt] : {std::pair{1300, 420}, {960, 540}, {540, 960}, {360, 640}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        art::registerAll();
        Harness h;
        h.createRunWide();
        h.rt.camera().setViewport(w, hgt);
        h.enter("MainMenu");
        h.seconds(5.f);
        GameObject* bar = h.find("BottomButtons");
        ASSERT_NE(bar, nullptr);
        float lastRight = -1e9f;
        for (GameObject* slot : bar->children()) {
            GameObject* label = slot->findChild("Label");
            ASSERT_NE(label, nullptr);
            const Ink ink = inkOf(h, *label, w, hgt);
            ASSERT_TRUE(ink.found) << slot->name;
            EXPECT_GT(ink.left, lastRight + design::kSpaceXS) << slot->name << " runs into the caption before it";
            lastRight = ink.right;
        }
    }
}

// The completion sheet's figures, with the longest move counts a player
// makes on the first level, stay inside their half of the card at a tall
// window and at the smallest one.
TEST(TextFit, TheSheetsFiguresStayInsideTheirColumns) {
    struct Play {
        int rounds;       // times a line of five pieces is drawn and cleared by the undo button's hold
        bool extraPiece;  // the last round draws six pieces
        const char* moves;
    };
    const Play plays[] = {{2, true, "20"}, {8, true, "56"}};
    for (auto [w, hgt] : {std::pair{540, 960}, {360, 640}}) {
        for (const Play& p : plays) {
            SCOPED_TRACE(std::string(p.moves) + " moves at " + std::to_string(w) + "x" + std::to_string(hgt));
            art::registerAll();
            Harness h;
            h.createRunWide();
            h.rt.camera().setViewport(w, hgt);
            SaveLevelInformation::find()->SaveWorld(0);
            SaveLevelInformation::find()->SaveLevel(0);  // 3 x 3, start 7, square 4
            h.enter("GamePlay");
            h.seconds(0.5f);
            BrainOfGame& board = *BrainOfGame::find();
            // Slots: 0 top, 1 bottom, 2 left, 3 right.
            const int line[] = {2, 0, 0, 3, 3, 1};
            for (int r = 0; r < p.rounds; ++r) {
                const int pieces = r + 1 == p.rounds && p.extraPiece ? 6 : 5;
                for (int i = 0; i < pieces; ++i) board.StepFromHead(line[i]);
                h.frames(1);
                board.ClearToStart();
                h.frames(1);
            }
            for (int slot : {2, 0, 0, 3, 3, 1, 1}) board.StepFromHead(slot);
            h.seconds(3.f);
            GameObject* popup = h.find("LevelCompletedPopup(Clone)");
            ASSERT_TRUE(popup);
            GameObject* card = popup->findChild("Card");
            ASSERT_TRUE(card);
            const float cardX = card->transform().position().x;
            const float half = card->transform().rectSize.x * std::abs(card->transform().lossyScale().x) / 2;
            const std::string undos = std::to_string(p.rounds) + " undos";
            std::string shown;
            for (const char* name : {"SheetMoves", "SheetUndos"})
                if (GameObject* t = ui::findDescendant(*card, name)) shown += t->getComponent<engine::TextRenderer>()->text + "|";
            EXPECT_NE(shown.find(p.moves), std::string::npos) << shown;
            EXPECT_NE(shown.find(undos), std::string::npos) << shown;
            // Each text inside its column: the time on the left half, the
            // moves on the right, a margin from the card's sides and between.
            struct Column { const char* name; float left, right; };
            for (Column c : {Column{"SheetTime", cardX - half + design::kSpaceM, cardX - design::kSpaceS},
                             Column{"SheetMoves", cardX + design::kSpaceS, cardX + half - design::kSpaceM},
                             Column{"SheetUndos", cardX + design::kSpaceS, cardX + half - design::kSpaceM},
                             Column{"SheetMovesBest", cardX + design::kSpaceS, cardX + half - design::kSpaceM}}) {
                GameObject* text = ui::findDescendant(*card, c.name);
                if (!text && std::string(c.name) == "SheetUndos") continue;  // the count on the figure's own line
                ASSERT_TRUE(text) << c.name;
                const Ink ink = inkOf(h, *text, w, hgt);
                ASSERT_TRUE(ink.found) << c.name;
                EXPECT_GE(ink.left, c.left) << c.name << " runs into the other column";
                EXPECT_LE(ink.right, c.right) << c.name << " runs to the card's side";
            }
        }
    }
}
