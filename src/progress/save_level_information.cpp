/*
 * Keeps the current level, the best level of each world and the audio switches in memory, and
 * mirrors the last two in the settings store. Awake repairs the store, loads from it and marks the
 * object to outlive screen changes. A world is chosen first, then SaveLevel copies that world's
 * level data into the fields the board is built from; LevelCompleted later raises the world's
 * best.
 */
#include "progress/save_level_information.h"

#include "engine/errors.h"
#include "engine/runtime.h"
#include "progress/pref.h"
#include "progress/stored_ranges.h"
#include "puzzle/catalogue/level_pool.h"

namespace {

// Game-side wording of the world tile's name parse: the piece after the first
// blank, read as a decimal int.
int parseWorldIndex(const std::string& name) {
    // "World 3" gives 3 and "World 12 b" gives 12, since only the piece between the first and
    // second blank counts. A name without a blank, or with two blanks in a row, throws.
    auto blank = name.find(' ');
    if (blank == std::string::npos) throw engine::FormatException();
    std::string rest = name.substr(blank + 1);
    auto next = rest.find(' ');
    if (next != std::string::npos) rest = rest.substr(0, next);
    if (rest.empty()) throw engine::FormatException();
    int value = 0;
    for (char ch : rest) {
        // Digits only, so a sign is refused too: "World -1" throws rather than giving a negative
        // index.
        if (ch < '0' || ch > '9') throw engine::FormatException();
        value = value * 10 + (ch - '0');
    }
    return value;
}

// A missing object or audio source is passed over, so this can run on screens that have only some
// of the tagged sources.
void setSourceVolume(engine::Runtime& rt, const std::string& tag, float volume) {
    if (engine::GameObject* go = rt.findWithTag(tag))
        if (auto* source = go->getComponent<engine::AudioSource>()) source->setVolume(volume);
}

}  // namespace

void SaveLevelInformation::Awake() {
    auto& store = runtime().settings();
    clampStoredValues(store);  // before anything reads the store this run
    // -1 stands for no level completed yet; with it CanLevelBeLoaded opens level 0 and nothing
    // beyond.
    for (int i = 0; i < WORLD_KEY_COUNT; ++i) maxLevelCompleted[size_t(i)] = store.getInt(Pref::worldCompletedKey(i), -1);
    initAudio();
    gameObject().markSurvivesScreenChange();
}

void SaveLevelInformation::SaveLevel(int levelIndex) {
    newHighscore = false;
    // The lookup uses worldNum, so the world has to be set before this call.
    LevelInformation level = LevelPool::getLevel(worldNum, levelIndex);
    levelNum = level.GetLevelNum();
    numOfRows = level.GetNumOfRows();
    numOfColumns = level.GetNumOfColumns();
    startingPosition = level.GetStartingPosition();
    blockedNodes.assign(size_t(level.GetBlockedArraySize()), 0);
    level.CopyArray(blockedNodes);
    // Open cells the path has to cover, the start included: a 4 × 4 board with 2 blocked cells
    // gives 14.
    numOfSteps = numOfRows * numOfColumns - int(blockedNodes.size());
}

void SaveLevelInformation::loadNextLevel() { SaveLevel(levelNum + 1); }

void SaveLevelInformation::saveRandomLevel() {
    auto& random = runtime().random();
    // The world is stored before SaveLevel runs, because SaveLevel picks the level from the
    // current world.
    worldNum = random.range(0, LevelPool::WORLD_COUNT);
    SaveLevel(random.range(0, LevelPool::LEVELS_PER_WORLD));
}

void SaveLevelInformation::SaveWorld(const engine::GameObject& world) { worldNum = parseWorldIndex(world.name); }

void SaveLevelInformation::LevelCompleted() {
    int& best = maxLevelCompleted[size_t(worldNum)];
    // Replaying an earlier level leaves the best unchanged: with best 7, finishing level 3 keeps
    // 7.
    if (levelNum > best) best = levelNum;
    auto& store = runtime().settings();
    for (int i = 0; i < WORLD_KEY_COUNT; ++i) store.setInt(Pref::worldCompletedKey(i), maxLevelCompleted[size_t(i)]);
}

bool SaveLevelInformation::CanLevelBeLoaded(const LevelInformation& level) const {
    return CanLevelBeLoaded(level.GetLevelNum());
}

bool SaveLevelInformation::CanLevelBeLoaded(int levelIndex) const {
    // One level past the best is open: with best 4, levels up to 5 can be loaded and level 6
    // cannot.
    return maxLevelCompleted[size_t(worldNum)] + 1 >= levelIndex;
}

void SaveLevelInformation::initAudio() {
    auto& store = runtime().settings();
    uiVolumeStatus = store.getFloat(Pref::UI_VOLUME_STATUS, 1);
    musicVolumeStatus = store.getFloat(Pref::MUSIC_VOLUME_STATUS, 1);
    // The combined status is worked out afresh from the two switches and written back, so whatever
    // was stored for it before has no effect.
    volumeStatus = (uiVolumeStatus == 0 && musicVolumeStatus == 0) ? 0.f : 1.f;
    store.setFloat(Pref::VOLUME_STATUS, volumeStatus);
    applyAudioToSources();
}

void SaveLevelInformation::toggleUiAudio() {
    auto& store = runtime().settings();
    // Any non-zero level counts as on: 0.5 turns to 0, and the next toggle gives 1, not 0.5.
    uiVolumeStatus = uiVolumeStatus == 0 ? 1.f : 0.f;
    store.setFloat(Pref::UI_VOLUME_STATUS, uiVolumeStatus);
    volumeStatus = (uiVolumeStatus != 0 || musicVolumeStatus != 0) ? 1.f : 0.f;
    store.setFloat(Pref::VOLUME_STATUS, volumeStatus);
    applyAudioToSources();
}

void SaveLevelInformation::toggleMusicAudio() {
    auto& store = runtime().settings();
    musicVolumeStatus = musicVolumeStatus == 0 ? 1.f : 0.f;
    store.setFloat(Pref::MUSIC_VOLUME_STATUS, musicVolumeStatus);
    volumeStatus = (uiVolumeStatus != 0 || musicVolumeStatus != 0) ? 1.f : 0.f;
    store.setFloat(Pref::VOLUME_STATUS, volumeStatus);
    applyAudioToSources();
}

void SaveLevelInformation::applyAudioToSources() {
    auto& rt = runtime();
    setSourceVolume(rt, "InputManager", uiVolumeStatus);
    setSourceVolume(rt, "MusicPlayer", musicVolumeStatus);
    // The board's own source follows the interface switch, as its sounds are effects rather than
    // music.
    setSourceVolume(rt, "Brain", uiVolumeStatus);
}

SaveLevelInformation* SaveLevelInformation::find() {
    if (!engine::Runtime::hasCurrent()) return nullptr;
    engine::GameObject* go = engine::Runtime::current().findWithTag("Saver");
    // The name is the fallback for when no object carries the tag.
    if (!go) go = engine::Runtime::current().find("LevelStateSaver");
    return go ? go->getComponent<SaveLevelInformation>() : nullptr;
}
