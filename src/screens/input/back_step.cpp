#include "screens/input/back_step.h"

#include "scene/object_names.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "scene/tags.h"

namespace {

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

void logLastScene() { engine::Log::info("Last Scene:" + Scene::PENULTIMATE_SCENE); }

// loadLevel shifts the history it is given a reference into, so the earlier
// screen's name is copied first.
void enterPreviousScreen() {
    const std::string previous = Scene::PENULTIMATE_SCENE;
    Scene::loadLevel(previous);
}

// The page entered by enterPage, the screen it was opened from and the
// screen before that one. The history keeps only two screens, so without
// this the opener's back would lead to the page again.
struct OpenedPage {
    std::string page, opener, openerPrevious;
};
OpenedPage openedPage;

// True when the page in view was entered by enterPage and the history still
// says so; the opener was entered again with its own way out.
bool returnFromPage() {
    const OpenedPage opened = openedPage;
    openedPage = {};
    if (opened.page.empty() || opened.page != Scene::CURRENT_SCENE || opened.opener != Scene::PENULTIMATE_SCENE)
        return false;
    Scene::loadLevel(opened.opener);
    Scene::PENULTIMATE_SCENE = opened.openerPrevious;
    return true;
}

}  // namespace

namespace back_step {

void enterPage(const std::string& page) {
    openedPage = {page, Scene::CURRENT_SCENE, Scene::PENULTIMATE_SCENE};
    Scene::loadLevel(page);
}

void stepBack(engine::Runtime& rt) {
    engine::GameObject* popup = rt.findWithTag(Tags::POPUP);
    const std::string& screen = Scene::CURRENT_SCENE;

    if (screen == Scene::GAMEPLAY) {
        if (popup && (contains(popup->name, Name::PFB_LEVEL_COMPLETED) || contains(popup->name, Name::PFB_SHOW_AD_DIALOG)))
            return;  // the level end and the ad dialog must be answered
        logLastScene();
        if (!popup) rt.instantiateAt(Provider::getTemplate(Name::PFB_PAUSE_MENU), {0, 0, 0});
        else if (contains(popup->name, Name::PFB_PAUSE_MENU)) rt.destroy(*popup);
        return;
    }
    logLastScene();
    if (screen == Scene::WORLD_SELECT || screen == Scene::DOT_INFINITY || screen == Scene::SPINDRA_DEMO ||
        screen == Scene::TUTORIAL) {
        Scene::loadLevel(Scene::MAIN_MENU);
    } else if (screen == Scene::LEVEL_SELECT) {
        Scene::loadLevel(Scene::WORLD_SELECT);
    } else if (screen == Scene::DOT_STUDIO) {
        if (popup) rt.destroy(*popup);
        else Scene::loadLevel(Scene::PENULTIMATE_SCENE == Scene::GAMEPLAY ? Scene::GAMEPLAY : Scene::MAIN_MENU);
    } else if (screen == Scene::MAIN_MENU) {
        // An open popup (audio switches, the rate prompt, the first-time
        // question, the exit question itself) is closed first. Otherwise the
        // game asks before it closes: on a desktop or in a browser the back
        // key is too easily pressed to end the game at once, so only the
        // question's "Exit" (or the window's own close) quits.
        if (popup) rt.destroy(*popup);
        else rt.instantiateAt(Provider::getTemplate(Name::PFB_GAME_EXIT), {0, 0, 0});
    } else if (screen == Scene::CREDITS) {
        if (popup) rt.destroy(*popup);
        else enterPreviousScreen();
    } else if (returnFromPage()) {
        return;
    } else if (!Scene::PENULTIMATE_SCENE.empty()) {
        // With no earlier screen (the very first one of a run) there is
        // nowhere to step back to, so the key does nothing.
        enterPreviousScreen();
    }
}

}  // namespace back_step
