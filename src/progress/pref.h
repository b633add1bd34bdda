/*
 * Gives the settings keys one shared spelling, so that the code reading a value and the code
 * writing it meet on the same string. The string is the identity of the stored value, not the
 * constant's name: changing a string makes existing stores read as if the value had never been
 * written.
 */
#pragma once
#include <string>

// Names of the keys the game keeps in the settings store.
class Pref {
public:
    static inline const std::string FIRST_TIME = "FirstTimer";
    static inline const std::string FLUX_STATE = "FluxState";
    static inline const std::string WORLD_1_COMPLETED = "World1LevelCompleted";
    // The strings of worlds 2 to 12 follow another pattern than that of world 1. Keep them letter
    // for letter, since stored progress is found under exactly these names.
    static inline const std::string WORLD_2_COMPLETED = "World1Leve2Completed";
    static inline const std::string WORLD_3_COMPLETED = "World1Leve3Completed";
    static inline const std::string WORLD_4_COMPLETED = "World1Leve4Completed";
    static inline const std::string WORLD_5_COMPLETED = "World1Leve5Completed";
    static inline const std::string WORLD_6_COMPLETED = "World1Leve6Completed";
    static inline const std::string WORLD_7_COMPLETED = "World1Leve7Completed";
    static inline const std::string WORLD_8_COMPLETED = "World1Leve8Completed";
    static inline const std::string WORLD_9_COMPLETED = "World1Leve9Completed";
    static inline const std::string WORLD_10_COMPLETED = "World1Leve10Completed";
    static inline const std::string WORLD_11_COMPLETED = "World1Leve11Completed";
    static inline const std::string WORLD_12_COMPLETED = "World1Leve12Completed";
    // Derived value: SaveLevelInformation writes 1 here when the interface or the music switch is
    // on and 0 when both are off.
    static inline const std::string VOLUME_STATUS = "VolumeStatus";
    static inline const std::string UI_VOLUME_STATUS = "UiVolumeStatus";
    // The stored spelling differs from the constant's name and has to stay as it is for saved
    // music settings to be found.
    static inline const std::string MUSIC_VOLUME_STATUS = "MusciVolumeStatus";
    static inline const std::string NUM_OF_SOLVER = "NumOfSolver";
    static inline const std::string LEVEL_SOLVED_TO_ADD_SOLVER = "CounterSolver";
    static inline const std::string IS_GAME_RATED = "RateStatus";
    static inline const std::string IS_GAME_SHARED = "IsGameShared";
    static inline const std::string IS_STAR_ENABLED = "StarEnabled";
    static inline const std::string IS_FB_LIKED = "IsFbLiked";
    static inline const std::string IS_TWITTER_FOLLWED = "IsTwitterFollowed";
    static inline const std::string IS_YOUTUBE_SUSCRIBED = "IsYouTubeSuscribed";
    static inline const std::string IS_FEEDBACK_GIVEN = "IsFeedGiven";
    static inline const std::string IS_PREFACE_SHOWN = "prefaceShown";
    static inline const std::string IS_DOT_STUDIO_ACTIVATED = "IsDotStudioActivated";
    // Left out of the range repair in clampStoredValues, so a reader must cope with an index that
    // matches no style.
    static inline const std::string DOT_STUDIO_SELECTED_SHAPE_INDEX = "DotStudioSelectedShapeIndex";
    // 1 once the first-time question ("learn the game first?") was answered.
    static inline const std::string FIRST_TIME_ASKED = "FirstTimeAsked";

    // The completion key of world index 0 ... 11, in the stored order.
    static const std::string& worldCompletedKey(int worldIndex);
};
