#pragma once
#include <string>

// Options of one run, set from the command line before the first screen.
struct RunOptions {
    // Skip the splash animation (the start is still counted).
    static inline bool quickLoad = false;
    // Show the house interstitial card when a level completes.
    static inline bool adsEnabled = false;
    // Developer export walk: "" (off), "levels" or "solutions", into exportDir.
    static inline std::string exportMode;
    static inline std::string exportDir = ".";
};
