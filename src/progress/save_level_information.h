#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"

class LevelInformation;

// The progress store on the run-wide "LevelStateSaver" object (tag "Saver"):
// the current world and level, copied from the level catalogue so that a
// board can be built from it, and the highest completed level of each world,
// kept in memory and in the settings store.
class SaveLevelInformation : public engine::Component {
public:
    static constexpr int WORLD_KEY_COUNT = 12;

    int levelNum = 0;
    std::vector<int> blockedNodes;
    int numOfSteps = 0;
    int numOfRows = 0;
    int numOfColumns = 0;
    int startingPosition = 0;
    int worldNum = 0;
    std::array<int, WORLD_KEY_COUNT> maxLevelCompleted{};
    float volumeStatus = 1, uiVolumeStatus = 1, musicVolumeStatus = 1;
    // Carried with the store; no behaviour reads them.
    std::vector<float> timeLimit;
    int ctr = 0;
    float timeTaken = 0;
    int starsWon = 0, gTime = 0, sTime = 0, bTime = 0;
    bool newHighscore = false;

    // Reads the 12 world keys, applies the audio switches and keeps the
    // object alive across screen changes.
    void Awake() override;

    // Makes level levelIndex of the current world current.
    void SaveLevel(int levelIndex);
    void loadNextLevel();
    // A random world first, then a random level of it.
    void saveRandomLevel();
    // World tiles are named "World N": N becomes the current world.
    void SaveWorld(const engine::GameObject& world);
    void SaveWorld(int world) { worldNum = world; }
    int GetWorldNum() const { return worldNum; }
    // Raises the current world's highest completed level and writes all 12
    // world keys.
    void LevelCompleted();
    bool CanLevelBeLoaded(const LevelInformation& level) const;
    bool CanLevelBeLoaded(int levelIndex) const;
    int GetMaxLevel() const { return maxLevelCompleted[size_t(worldNum)]; }
    bool CanAddSolver() const { return levelNum >= maxLevelCompleted[size_t(worldNum)]; }

    // Audio switches: read from the store, flipped by the audio buttons, and
    // applied to the live sources tagged "InputManager", "MusicPlayer" and
    // "Brain".
    void initAudio();
    void toggleUiAudio();
    void toggleMusicAudio();
    void applyAudioToSources();

    // The store of this run (the object tagged "Saver"), or null.
    static SaveLevelInformation* find();
};
