// The main menu: the top bar (night mode, title, sound), the game modes and
// the bottom bar (underline and link buttons), brought in by the director
// tree, plus the screen's entry hooks (Generator) and night mode (Flux).
#include <array>
#include <string>

#include "art/art.h"
#include "engine/runtime.h"
#include "motion/choreography/bottom_bar_director.h"
#include "motion/choreography/item_group_directors.h"
#include "motion/choreography/main_menu_screen_director.h"
#include "motion/choreography/underline_controller.h"
#include "motion/choreography/underline_director.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "screens/board/generator.h"
#include "screens/buttons/volume_manager.h"
#include "screens/focus/focus_first.h"
#include "screens/main_menu/main_menu_layout.h"
#include "screens/main_menu/menu_ambience.h"
#include "screens/main_menu/menu_icons.h"
#include "screens/main_menu/path_preview.h"
#include "screens/main_menu/pixel_rect_sprite.h"
#include "screens/main_menu/reflow_on_resize.h"
#include "screens/main_menu/spindra_entry.h"
#include "screens/ui/link_button_state.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"
#include "theme/flux.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using engine::Vec3;
using namespace design;

// A round button: a light disc carrying a tinted glyph. The object named
// `name` is the one tapped (tag "Button", collider); its sprite is the glyph.
GameObject& roundButton(Runtime& rt, const std::string& name, const std::string& glyph, Vec3 position,
                        GameObject* parent) {
    // The object itself shows the glyph, at 0.56 of the disc's width, so a rim of disc stays
    // visible all round it.
    GameObject& button = ui::makeButton(rt, name, "", glyph, position, {kRoundButton * 0.56f, kRoundButton * 0.56f},
                                        parent, ui::kScreenLayer + 2);
    button.getComponent<engine::SpriteRenderer>()->color = kInk;
    // The tap area is the full disc, not the smaller glyph, so a tap on the rim counts too.
    button.getComponent<engine::BoxCollider2D>()->size = {kRoundButton, kRoundButton};
    // The disc is a child one layer below the glyph, so it moves with the button and is drawn
    // under it.
    ui::makePanel(rt, "Disc", "ButtonRound", {0, 0, 0.01f}, {kRoundButton, kRoundButton}, kSurface, &button,
                  ui::kScreenLayer + 1);
    return button;
}

// Puts the top row, title and tagline under one "TopBar" object for its director to bring in. Each
// piece whose height depends on the window is marked with its MenuRow, which is how ReflowOnResize
// finds it later.
GameObject& buildTopBar(Runtime& rt, const MainMenuLayout& l) {
    GameObject& bar = rt.createObject("TopBar");
    MenuRow::place(roundButton(rt, "NightMode", "NightModeOff", {-l.sideX, l.topRowY, 0}, &bar), l,
                   &MainMenuLayout::topRowY);
    GameObject& title = ui::makeText(rt, "GameName", "Tessaline", {0, l.titleY, 0}, kTextTitle, kInk, &bar);
    title.getComponent<engine::TextRenderer>()->bold = true;
    // The title gets a collider of its own, slightly taller than its text, so that a pointer query
    // can hit it.
    title.addComponent<engine::BoxCollider2D>()->size = {4.2f, kTextTitle * 1.2f};
    MenuRow::place(title, l, &MainMenuLayout::titleY);
    MenuRow::place(ui::makeText(rt, "Tagline", "One line through every dot", {0, l.taglineY, 0}, kTextBody, kInk, &bar),
                   l, &MainMenuLayout::taglineY);
    // The picture carries no MenuRow: a new window shape changes its cell size as well as its
    // height, so ReflowOnResize replaces it instead of moving it. A cell of 0 means there is no
    // room for it.
    if (l.previewCell > 0) buildPathPreview(rt, &bar, {0, l.previewY, 0}, l.previewCell);
    GameObject& volume = roundButton(rt, "Volume", "VolumeOn", {l.sideX, l.topRowY, 0}, &bar);
    volume.addComponent<VolumeManager>();
    MenuRow::place(volume, l, &MainMenuLayout::topRowY);
    // The centres are one button width plus kSpaceS apart, which leaves a gap of exactly kSpaceS
    // between this disc and the sound button's.
    MenuRow::place(buildSpindraEntry(rt, {l.sideX - kRoundButton - kSpaceS, l.topRowY, 0}, &bar), l,
                   &MainMenuLayout::topRowY);
    bar.addComponent<TopBarDirector>();
    return bar;
}

// Builds the column of game modes. Only the container is marked with a row; the buttons are placed
// relative to it, so moving the container moves the whole column.
GameObject& buildGameModes(Runtime& rt, const MainMenuLayout& l) {
    struct Mode {
        const char* name;
        const char* label;
        int world;
    };
    // The order here is the order on screen from top to bottom, and the first entry takes the
    // keyboard focus. addMenuAmbience looks up "DotJourney" by name to attach the halo, and
    // `world` is the index of the button's colour.
    const std::array<Mode, 4> modes{{
        {"DotJourney", "Journey", kJourneyWorld},
        {"DotInfinitySelection", "Endless", kEndlessWorld},
        {"DotStudio", "Dot Studio", kStudioWorld},
        {"Tutorial", "How to Play", kTutorialWorld},
    }};
    GameObject& container = rt.createObject("GameModes");
    MenuRow::place(container, l, &MainMenuLayout::modesCenterY);
    float pitch = kWideButton.y + kSpaceM;
    // Centres the column on its container: with four buttons the first sits 1.5 pitches above the
    // centre, and the others follow at 0.5, -0.5 and -1.5.
    float firstY = pitch * (modes.size() - 1) / 2.f;
    for (size_t i = 0; i < modes.size(); ++i) {
        const Mode& m = modes[i];
        GameObject& b = ui::makeButton(rt, m.name, m.label, "ButtonWide", {0, firstY - pitch * i, 0}, kWideButton,
                                       &container);
        engine::Color fill = Constants::dotColor[size_t(m.world)];
        b.getComponent<engine::SpriteRenderer>()->color = fill;
        if (i == 0) b.addComponent<FocusFirst>();  // the keyboard focus starts on the journey
        if (auto* caption = ui::caption(b)) {
            caption->color = inkOn(fill);
            caption->fontSize = kTextButton;
            caption->bold = true;
        }
    }
    container.addComponent<GameModeDirector>();
    return container;
}

// Builds the underline and the link buttons as two separate branches, so BottomBarDirector can be
// handed each of them. ReflowOnResize finds "Underline" and "BottomButtons" by these names, so a
// rename has to be made there too.
GameObject& buildBottomBar(Runtime& rt, const MainMenuLayout& l) {
    GameObject& bottom = rt.createObject("BottomBar");
    GameObject& underline = rt.createObject("Underline", &bottom);
    MenuRow::place(underline, l, &MainMenuLayout::underlineY);
    auto* line = underline.addComponent<engine::SpriteRenderer>();
    line->sprite = ui::spriteOrNull("Underline");
    line->color = Constants::dotColor[kJourneyWorld];
    // This height is in screen pixels, not world units; PixelRectSprite below converts the
    // rectangle for the current window.
    underline.addComponent<UnderlineController>()->underlineHeight = 10;
    underline.addComponent<UnderlineDirector>();
    underline.addComponent<PixelRectSprite>();

    struct Link {
        const char* name;
        const char* glyph;
        const char* label;
    };
    // addMenuAmbience collects the ripple's buttons by these same names, and skips one it can't
    // find without any message.
    const std::array<Link, 5> links{{
        {"Rate", "MenuIconRate", "Rate"},
        {"Share", "Share", "Share"},
        {"Feedback", "MenuIconFeedback", "Feedback"},
        {"MoreGames", "MenuIconMoreGames", "More"},
        {"Credits", "MenuIconCredits", "Credits"},
    }};
    GameObject& bar = rt.createObject("BottomButtons", &bottom);
    const float spread = l.bottomSpread;
    for (size_t i = 0; i < links.size(); ++i) {
        // Each slot holds the button and its caption below it, so they pop in together.
        GameObject& slot = rt.createObject(std::string(links[i].name) + "Slot", &bar);
        // Spreads the slots evenly about the centre: a spread of 4 puts the five of them at x =
        // -2, -1, 0, 1 and 2. ReflowOnResize repeats this formula, so the two must stay in step.
        slot.transform().localPosition = {-spread / 2 + spread * i / (links.size() - 1), l.bottomRowY, 0};
        // The row marks the slot and not the button, because the ripple moves the button inside
        // it. That keeps the two movements apart and lets the ripple notice when its row has
        // moved.
        MenuRow::place(slot, l, &MainMenuLayout::bottomRowY);
        GameObject& button = roundButton(rt, links[i].name, links[i].glyph, {0, 0, 0}, &slot);
        // The slot already stands at bottomRowY, so the caption's y is only the difference between
        // the two rows.
        GameObject& label =
            ui::makeText(rt, "Label", links[i].label, {0, l.labelY - l.bottomRowY, 0}, kTextCaption, kInk, &slot);
        // The caption hangs from the slot, not from the button, so the button's state has to be
        // told about it separately.
        if (auto* state = button.getComponent<ui::LinkButtonState>()) state->alsoMuted.push_back(&label);
    }
    bar.addComponent<BottonBtnBarDirector>();
    bottom.addComponent<BottomBarDirector>(&underline, &bar);
    return bottom;
}

// Builds the whole screen in one pass. The art and icons are registered first, because the buttons
// name their sprites as they are made.
engine::ScreenRegistration mainMenu(Scene::MAIN_MENU, [](Runtime& rt) {
    art::registerAll();  // idempotent; the menu can be the first screen of a scripted run
    registerMenuIcons();
    // One layout is computed and passed to all three builders, so the groups agree on the same
    // window size.
    MainMenuLayout layout = MainMenuLayout::forCamera(rt.camera());
    GameObject& topBar = buildTopBar(rt, layout);
    GameObject& modes = buildGameModes(rt, layout);
    GameObject& bottomBar = buildBottomBar(rt, layout);

    GameObject& generator = rt.createObject("Generator");
    generator.tag = "Generator";
    generator.addComponent<Generator>();

    GameObject& director = rt.createObject("MainMenuDirector");
    // The director takes pointers to the three groups, so they have to be built before it.
    director.addComponent<MainMenuScreenDirector>(&topBar, &modes, &bottomBar);
    director.addComponent<ReflowOnResize>();
    // The column of game modes is not in this list; its buttons were filled from
    // Constants::dotColor when they were built.
    for (GameObject* root : {&director, &topBar, &bottomBar}) Flux::addToTree(*root);
    // Comes after the builders because it finds the buttons by name, and an effect whose button
    // doesn't exist yet would be left out.
    addMenuAmbience(rt);
});

}  // namespace
