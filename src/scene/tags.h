#pragma once
#include <string>

// Tags that the input code tests; the other tags objects carry are spelled
// where they are set ("Saver", "InputManager", "MusicPlayer", "Brain",
// "Generator", "Underline", "Tile", "Player", "BlockedTile", "Creator").
class Tags {
public:
    static inline const std::string BUTTON = "Button";
    static inline const std::string LEVEL = "Level";
    static inline const std::string WORLD = "World";
    static inline const std::string POPUP = "Popup";
    static inline const std::string BANNER = "Banner";
    static inline const std::string DOT_COLOR = "DotColor";
    static inline const std::string DOT_SHAPE = "DotShape";
    static inline const std::string DISC = "Disc";  // a turnable disc of the disc demo
};
