/*
 * Turns a button's dispatch name into its effect: a screen change, a popup, a changed setting, a
 * call into the board through game_calls, or a link handed to the platform. performButtonAction
 * walks one chain of name tests and leaves the longer actions to the static methods after it.
 * Those methods keep no state of their own; what must last goes into the runtime's settings, and
 * the captions and the volume sprite are read back from there. A setting is therefore changed
 * first and its button redrawn afterwards.
 */
#include "screens/buttons/button_actions.h"

#include "analytics/clients/statistics_sharing.h"
#include "engine/errors.h"
#include "engine/runtime.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "scene/object_names.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "screens/buttons/game_calls.h"
#include "screens/buttons/share_bridge.h"
#include "screens/input/back_step.h"
#include "screens/popups/first_time_playthrough.h"
#include "screens/ui/ui_kit.h"
#include "theme/links/link_target.h"
#include "theme/links/links.h"

namespace {

// The actions are static, so they have no component whose runtime() they could ask.
engine::Runtime& rt() { return engine::Runtime::current(); }

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// An address without a host has nowhere to go, so nothing is opened.
void openLink(const std::string& url) {
    if (link_target::hasHost(url)) rt().platform().openUrl(link_target::openable(url));
}

void createPopup(const std::string& templateName, engine::Vec3 at) {
    rt().instantiateAt(Provider::getTemplate(templateName), at);
}

// Throws when find() gives no store, so callers use the result unchecked, and the steps after the
// call, such as a scene load, do not run.
SaveLevelInformation& store() {
    SaveLevelInformation* s = SaveLevelInformation::find();
    if (!s) throw engine::NullReferenceException();
    return *s;
}

void setCaption(engine::GameObject& button, const std::string& prefix, const std::string& key) {
    if (engine::TextRenderer* text = ui::caption(button))
        text->text = prefix + (rt().settings().getFloat(key, 1) < 0.5f ? "Off" : "On");
}

// The pressed button is a different one, so the volume button is looked up by name; where there is
// none, nothing is redrawn.
void refreshVolumeButton() {
    if (engine::GameObject* volume = rt().find(Name::BTN_VOLUME)) ButtonActions::showVolumeSprite(*volume);
}

}  // namespace

// A status that was never stored counts as 1 and gives the on sprite; anything below 1 gives the
// off sprite.
std::string ButtonActions::volumeSpriteName() {
    return rt().settings().getFloat(Pref::VOLUME_STATUS, 1) < 1 ? Name::SPRITE_VOLUME_OFF : Name::SPRITE_VOLUME_ON;
}

void ButtonActions::showVolumeSprite(engine::GameObject& go) {
    if (auto* sr = go.getComponent<engine::SpriteRenderer>()) sr->sprite = engine::SpriteLibrary::find(volumeSpriteName());
}

// The first matching test wins, and a name that matches none does nothing. The main-menu test
// matches part of a name, so a new button whose name contains that part needs its own test above
// it.
void ButtonActions::performButtonAction(engine::GameObject& go) {
    const std::string name = Name::dispatchName(go.name);
    if (name == Name::DOT_JOURNEY) {
        // A new player is first asked whether to learn the game.
        if (FirstTimePlaythrough::shouldAsk(rt())) createPopup(Name::PFB_FIRST_TIME_TUTORIAL, {0, 0, 0});
        else Scene::loadLevel(Scene::WORLD_SELECT);
    } else if (name == Name::DOT_INFINITY_SELECTION) {
        // Saved ahead of the load: without a store this throws and the current screen stays.
        store().saveRandomLevel();
        Scene::loadLevel(Scene::DOT_INFINITY_SELECTION);
    } else if (name == Name::DOT_INFINITY) {
        store().saveRandomLevel();
        Scene::loadLevel(Scene::DOT_INFINITY);
    } else if (name == Name::DOT_STUDIO) {
        Scene::loadLevel(Scene::DOT_STUDIO);
    } else if (name == Name::MORE_GAME_PLAYABLE) {
        openLink(Constants::readLink(links::MORE_GAMES));
    } else if (name == Name::BTN_PAUSE) {
        createPopup(Name::PFB_PAUSE_MENU, {0, 0, 0});
    } else if (contains(name, Name::BTN_OPEN_MAIN_MENU)) {
        // One name can carry both the main-menu part and the marker for leaving a level. The event
        // takes its level number and start time from BrainOfGame's statics, so it is sent before
        // the scene change.
        if (contains(name, Name::GAMEPLAY_TO_MAIN_MENU)) game_calls::sendLevelEnd(rt(), "Exit");
        Scene::loadLevel(Scene::MAIN_MENU);
    } else if (name == Name::BTN_LEVEL_SELECT) {
        Scene::loadLevel(Scene::LEVEL_SELECT);
    } else if (name == Name::BTN_RESTART) {
        game_calls::restartBoard(rt());
    } else if (name == Name::BTN_UP) {
        back_step::stepBack(rt());
    } else if (name == Name::BTN_SOLVER) {
        game_calls::startSolver(rt());
    } else if (name == Name::BTN_UNDO) {
        game_calls::undoLastPiece(rt());
    } else if (name == Name::BTN_NEXT_LEVEL) {
        game_calls::nextLevel(rt());
    } else if (name == Name::BTN_VOLUME) {
        createPopup(Name::PFB_AUDIO, {0, 0, 0});
        showVolumeSprite(go);
    } else if (name == Name::BTN_VOLUME_UI) {
        store().toggleUiAudio();
        // The caption is read from the settings, so it has to follow the toggle.
        setCaption(go, "UI - ", Pref::UI_VOLUME_STATUS);
        refreshVolumeButton();
    } else if (name == Name::BTN_VOLUME_MUSIC) {
        store().toggleMusicAudio();
        setCaption(go, "Music - ", Pref::MUSIC_VOLUME_STATUS);
        refreshVolumeButton();
    } else if (name == Name::BTN_NIGHT_MODE) {
        toggleFlux();
    } else if (name == Name::BTN_TUTORIAL) {
        Scene::loadLevel(Scene::TUTORIAL);
    } else if (name == Name::BTN_MORE_GAMES) {
        openLink(Constants::DEVELOPER_PAGE());
    } else if (name == Name::BTN_PLAY_SPINDRA) {
        Scene::loadLevel(Scene::SPINDRA_DEMO);
    } else if (name == Name::BTN_CREDITS) {
        Scene::loadLevel(Scene::CREDITS);
    } else if (name == Name::BTN_FACEBOOK || name == Name::BTN_TWITTER || name == Name::BTN_YOUTUBE) {
        openSocialChannel(name);
    } else if (name == Name::BTN_LINKEDIN) {
        openLink(Constants::LINKEDIN_PAGE());
    } else if (name == Name::BTN_KILL_PARENT) {
        // Takes away the button's direct parent, so a closing button must sit immediately under
        // the popup's root, not deeper inside it.
        rt().destroy(go.parent());
    } else if (name == Name::BTN_SHARE) {
        openShare();
    } else if (name == Name::BTN_OPEN_RATE_POPUP) {
        createPopup(Name::PFB_RATE, {0, 0, -5});
    } else if (name == Name::BTN_RATE) {
        openRate();
    } else if (name == Name::BTN_FEEDBACK) {
        openFeedback();
    } else if (name == Name::BTN_EXIT) {
        rt().requestQuit();
    } else if (name == Name::BTN_LOAD_TUTORIAL) {
        // The counter moves first because the tutorial screen is entered for whatever step it
        // holds: from step 0 this enters step 1.
        game_calls::advanceTutorial();
        game_calls::enterTutorialStep();
    } else if (name == "Skip") {
        Scene::loadLevel(Scene::MAIN_MENU);
    } else if (name == "OpenWorldSelect") {
        Scene::loadLevel(Scene::WORLD_SELECT);
    } else if (name == Name::PFB_DOT_INFINITY_FEEDBACK) {
        // The button and the popup's template share one name, so the same constant serves for
        // both.
        createPopup(Name::PFB_DOT_INFINITY_FEEDBACK, {0, 0, -5});
    } else if (name == Name::PFB_SHOW_AD_DIALOG) {
        game_calls::postponeAds(rt());
        rt().destroy(go.parent());
    } else if (name == Name::BTN_COLLABORATE) {
        createPopup(Name::PFB_COLLABORATE, {0, 0, -5});
    } else if (name == Name::BTN_PRIVACY_POLICY) {
        // The address when there is one, else the game's own page.
        if (link_target::isUsable(Constants::PRIVACY_POLICY_URL_LINK)) openLink(Constants::PRIVACY_POLICY_URL());
        else back_step::enterPage("Privacy");
    } else if (name == Name::BTN_SHARE_STATISTICS) {
        StatisticsSharing::toggle(rt());
        // Read after the toggle, so the label matches the state just set.
        if (auto* text = ui::caption(go)) text->text = StatisticsSharing::labelFor(StatisticsSharing::isOn(rt().settings()));
    } else if (name == Name::BTN_COLLABORATE_CONTACT) {
        openLink(Constants::readLink(links::COLLABORATE));
    } else if (name == Name::BTN_FIRST_TIME_YES || name == Name::BTN_FIRST_TIME_NO) {
        // Either answer is recorded, before the branch that picks the screen.
        rt().settings().setInt(Pref::FIRST_TIME_ASKED, 1);
        if (name == Name::BTN_FIRST_TIME_YES) {
            // Without this the tutorial would open on the step the counter was left at.
            game_calls::restartTutorial();
            Scene::loadLevel(Scene::INTERACTIVE_TUTURIAL);
        } else {
            Scene::loadLevel(Scene::WORLD_SELECT);
        }
    }
}

// Takes the button's dispatch name, not a channel's title. The flag records that the page was
// opened from here, not that the player followed it.
void ButtonActions::openSocialChannel(const std::string& socialChannel) {
    // A channel whose page has no address is not followed, so its flag stays.
    auto& prefs = rt().settings();
    if (!link_target::buttonLeadsSomewhere(socialChannel)) return;
    if (socialChannel == Name::BTN_FACEBOOK) {
        prefs.setInt(Pref::IS_FB_LIKED, 1);
        openLink(Constants::FACEBOOK_PAGE());
    } else if (socialChannel == Name::BTN_TWITTER) {
        prefs.setInt(Pref::IS_TWITTER_FOLLWED, 1);
        openLink(Constants::TWITTER_PAGE());
    } else if (socialChannel == Name::BTN_YOUTUBE) {
        prefs.setInt(Pref::IS_YOUTUBE_SUSCRIBED, 1);
        openLink(Constants::YOUTUBE_PAGE());
    }
}

void ButtonActions::openRate() {
    // Without a usable store address the method leaves early, so the game is not marked as rated
    // when no page could open.
    if (!link_target::isUsable(Constants::STORE_URL_LINK)) return;
    rt().settings().setInt(Pref::IS_GAME_RATED, 1);
    openLink(Constants::STORE_URL());
}

void ButtonActions::openFeedback() {
    if (!link_target::isUsable(Constants::SUPPORT_EMAIL_LINK)) return;
    rt().settings().setInt(Pref::IS_FEEDBACK_GIVEN, 1);
    openLink(links::feedback());
}

// The package name is itself the settings key. The market scheme is Android's way into its store
// app; this address goes straight to the platform, without openLink's host check.
void ButtonActions::openAppRate(const std::string& appPackageName) {
    rt().settings().setInt(appPackageName, 1);
    rt().platform().openUrl("market://details?id=" + appPackageName);
}

// The flag is set before the share intent starts, so it stays set even if the player backs out.
void ButtonActions::openShare() {
    rt().settings().setInt(Pref::IS_GAME_SHARED, 1);
    ShareIntent intent = ShareBridge::makeShareIntent(SHARE_SUBJECT, Constants::readLink(links::SHARE), SHARE_TITLE);
    ShareBridge::startActivity(rt(), intent);
}

void ButtonActions::toggleFlux() {
    auto& prefs = rt().settings();
    // Flips between 0 and 1, with a missing value counting as 0: (0 + 1) % 2 is 1, then (1 + 1) %
    // 2 is 0. It is stored first because reapplyFlux works from the stored state.
    prefs.setInt(Pref::FLUX_STATE, (prefs.getInt(Pref::FLUX_STATE, 0) + 1) % 2);
    game_calls::reapplyFlux(rt());
}
