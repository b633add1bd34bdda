/*
 * Keeps the strings by which buttons, popup templates, sprites and scene objects are known, so
 * that code can share one constant instead of repeating a literal. A copy's name has to pass
 * through dispatchName before it can equal one of the button strings, since a trailing "(Clone)"
 * would make the comparison fail. The strings are data as well as code: Provider throws when the
 * engine has no template or sprite of the name it is given, so a value has to change together with
 * the object it names. Being inline, each constant is one object shared by all source files that
 * include the header.
 */
#pragma once
#include <string>

// Fixed object names: the buttons the dispatch knows, the popup templates and
// the named objects other components look for.
class Name {
public:
    // The name a copy is known by when the buttons dispatch on it: every
    // "(Clone)" removed.
    static std::string dispatchName(const std::string& objectName);

    // Buttons.
    static inline const std::string DOT_JOURNEY = "DotJourney";
    static inline const std::string DOT_INFINITY_SELECTION = "DotInfinitySelection";
    // Compare whole strings, not beginnings: "DotInfinitySelection" and the popup name
    // "DotInfinityFeedback" both start with this text, so a prefix test would take them for this
    // button.
    static inline const std::string DOT_INFINITY = "DotInfinity";
    static inline const std::string DOT_STUDIO = "DotStudio";
    // The text differs from the constant's name, and it starts with the whole of BTN_MORE_GAMES,
    // "MoreGames"; only a full comparison keeps the two buttons apart.
    static inline const std::string MORE_GAME_PLAYABLE = "MoreGamesInteractive";
    static inline const std::string BTN_PAUSE = "Pause";
    static inline const std::string BTN_OPEN_MAIN_MENU = "OpenMainMenu";
    static inline const std::string BTN_LEVEL_SELECT = "LevelSelect";
    static inline const std::string BTN_RESTART = "Restart";
    static inline const std::string BTN_UP = "Up";
    static inline const std::string BTN_SOLVER = "Solver";
    static inline const std::string BTN_UNDO = "Undo";
    static inline const std::string BTN_NEXT_LEVEL = "NextLevel";
    // Also the beginning of "VolumeUi" and "VolumeMusic", and of the sprite names "VolumeOn" and
    // "VolumeOff", so it too has to be matched in full.
    static inline const std::string BTN_VOLUME = "Volume";
    static inline const std::string BTN_VOLUME_UI = "VolumeUi";
    static inline const std::string BTN_VOLUME_MUSIC = "VolumeMusic";
    static inline const std::string BTN_NIGHT_MODE = "NightMode";
    static inline const std::string BTN_TUTORIAL = "Tutorial";
    static inline const std::string BTN_MORE_GAMES = "MoreGames";
    static inline const std::string BTN_PLAY_SPINDRA = "PlaySpindra";
    static inline const std::string BTN_OPEN_SPINDRA = "OpenSpindra";
    static inline const std::string BTN_CREDITS = "Credits";
    static inline const std::string BTN_FACEBOOK = "Facebook";
    static inline const std::string BTN_TWITTER = "Twitter";
    static inline const std::string BTN_YOUTUBE = "Youtube";
    static inline const std::string BTN_LINKEDIN = "LinkedIn";
    static inline const std::string BTN_KILL_PARENT = "KillParent";
    // "ShareStatistics" begins with this text and is a button of its own.
    static inline const std::string BTN_SHARE = "Share";
    static inline const std::string BTN_OPEN_RATE_POPUP = "OpenRatePopup";
    static inline const std::string BTN_RATE = "Rate";
    static inline const std::string BTN_FEEDBACK = "Feedback";
    static inline const std::string BTN_EXIT = "Exit";
    static inline const std::string BTN_LOAD_TUTORIAL = "LoadTuturial";
    static inline const std::string BTN_COLLABORATE = "Collaborate";
    static inline const std::string BTN_PRIVACY_POLICY = "PrivacyPolicy";
    static inline const std::string BTN_SHARE_STATISTICS = "ShareStatistics";
    static inline const std::string BTN_RESUME = "Resume";
    // The collaboration card's contact button and the first-time question's
    // two answers.
    static inline const std::string BTN_COLLABORATE_CONTACT = "CollaborateContact";
    static inline const std::string BTN_FIRST_TIME_YES = "FirstTimeYes";
    static inline const std::string BTN_FIRST_TIME_NO = "FirstTimeNo";

    // Popup templates.
    static inline const std::string PFB_PAUSE_MENU = "PausePopup";
    // Template names follow no single pattern: this one ends in "Popup", while "WorldCompleted"
    // and "ShowAd" do not, so a name cannot be worked out from its constant.
    static inline const std::string PFB_LEVEL_COMPLETED = "LevelCompletedPopup";
    static inline const std::string PFB_RATE = "RatePopup";
    static inline const std::string PFB_RATE_LEVEL_SELECT = "RateLevelSelectPopup";
    static inline const std::string PFB_GAME_EXIT = "GameExitPopup";
    static inline const std::string PFB_DOT_INFINITY_FEEDBACK = "DotInfinityFeedback";
    static inline const std::string PFB_AUDIO = "AudioPopup";
    static inline const std::string PFB_WORLD_COMPLETED = "WorldCompleted";
    static inline const std::string PFB_SHOW_AD_DIALOG = "ShowAd";
    static inline const std::string PFB_SOLVER_EARNED = "SolverEarned";
    // The same text as BTN_COLLABORATE. The string alone does not tell the button from the popup;
    // that depends on whether it is compared with an object's name or used to look up a template.
    static inline const std::string PFB_COLLABORATE = "Collaborate";
    static inline const std::string PFB_FIRST_TIME_TUTORIAL = "FirstTimeTutorialPopup";

    // Sprites.
    static inline const std::string SPRITE_NIGHT_MODE_ON = "NightModeOn";
    // The on and off sprites are separate strings that merely begin like the button's "NightMode";
    // changing the button's text leaves them as they are.
    static inline const std::string SPRITE_NIGHT_MODE_OFF = "NightModeOff";
    static inline const std::string SPRITE_VOLUME_ON = "VolumeOn";
    static inline const std::string SPRITE_VOLUME_OFF = "VolumeOff";

    // Banner and its children.
    static inline const std::string IN_HOUSE_BANNER = "InHouseBanner";
    static inline const std::string BANNER_HEADER_TEXT = "BannerHeader";
    static inline const std::string BANNER_TITLE = "BannerTitle";
    static inline const std::string BANNER_DESCRIPTION = "BannerDescription";
    static inline const std::string BANNER_CTA = "BannerCTA";
    // Extends BANNER_CTA, "BannerCTA", so a search for names containing that shorter text would
    // find both objects.
    static inline const std::string BANNER_CTA_TEXT = "BannerCTAText";
    static inline const std::string BANNER_ICON = "BannerIcon";

    // Named objects.
    static inline const std::string INPUT_MANAGER = "InputManager";
    static inline const std::string LEVEL_STATE_SAVER = "LevelStateSaver";
    static inline const std::string BLUR = "Blur";
    static inline const std::string PAGE_COUNTER = "PageCounter";
    // Marker inside a menu button's name: leaving a level for the main menu.
    static inline const std::string GAMEPLAY_TO_MAIN_MENU = "G2MM";
};
