#pragma once
#include <string>

// Screen names and the two-deep screen history. Every screen change of the
// game goes through loadLevel.
class Scene {
public:
    static inline const std::string SPLASH = "Splash";
    static inline const std::string PREFACE = "Preface";
    static inline const std::string MAIN_MENU = "MainMenu";
    static inline const std::string WORLD_SELECT = "WorldSelect";
    static inline const std::string LEVEL_SELECT = "World";
    static inline const std::string GAMEPLAY = "GamePlay";
    static inline const std::string INTERACTIVE_TUTURIAL = "InteractiveTutorial";
    static inline const std::string TUTORIAL = "HowToPlay";
    static inline const std::string CREDITS = "Credits";
    static inline const std::string DOT_INFINITY_SELECTION = "DotInfinitySelection";
    static inline const std::string DOT_INFINITY = "DotInfinity";
    static inline const std::string DOT_STUDIO = "DotStudio";
    static inline const std::string SPINDRA_DEMO = "SpindraDemo";

    static inline std::string CURRENT_SCENE = "Splash";
    static inline std::string PENULTIMATE_SCENE;

    // Logs "Opening :" + name, shifts the history and asks the runtime to
    // show the screen at the end of the frame.
    static void loadLevel(std::string levelName);  // by value: callers pass the history fields
    // The screen that follows the splash.
    static void loadSceneAfterSplash();
};
