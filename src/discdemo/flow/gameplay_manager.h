#pragma once
#include <string>

#include "engine/audio.h"
#include "engine/runtime.h"
#include "scene/object_names.h"

class Brain;

// The disc demo's flow on the controller object (tagged "Creator", with the
// GridCreator): on entering "SpindraDemo" it shows the tutorial (levelIndex
// -1), the download prompt (3, and again once the list is used up) or builds
// level levelIndex; each frame it turns the tapped disc and answers the
// "ContinueSpindra" and "OpenSpindra" controls. A solved board gets a short
// completion moment (stars, one sound) before the next level loads.
class GameplayManager : public engine::Component {
public:
    // Progress of the run: -1 tutorial, 0 … 2 the first levels, 3 the prompt,
    // then 4, 5, … Kept across visits of the screen, not stored.
    static inline int levelIndex = -1;
    // While true the controller ignores touches (during the tutorial's first taps).
    static inline bool discardInput = false;

    static constexpr int TUTORIAL_INDEX = -1;
    static constexpr int DOWNLOAD_PROMPT_INDEX = 3;
    static constexpr float COMPLETION_TIME = 1.6f;
    static inline const std::string& OPEN_SPINDRA = Name::BTN_OPEN_SPINDRA;  // a link button (links::SPINDRA_STORE)
    static inline const std::string CONTINUE_SPINDRA = "ContinueSpindra";
    static inline const std::string TUTORIAL_TEMPLATE = "SpindraTutorial";
    static inline const std::string DOWNLOAD_TEMPLATE = "SpindraDownload";
    static inline const std::string COMPLETION_TEMPLATE = "SpindraLevelComplete";

    engine::AudioClipRef completionSound;
    engine::AudioClipRef turnSound;  // a soft tick for each disc a tap turns
    static constexpr float TURN_SOUND_VOLUME = 0.45f;
    // Disc taps the controller turned on this board.
    int moveCount = 0;

    void Start() override;
    void Update() override;
    // A key or controller press of the focus ring on that object: a disc
    // turns, the continue and store controls act, exactly as a tap on it
    // would (nothing while discardInput, as for touches).
    void pressFocused(engine::GameObject& target);
    void OnDestroy() override;

    void LoadLevelData();
    // The board reports its completion here, and the continue control comes
    // here: a solved board first plays its completion moment; otherwise the
    // next index is loaded at once.
    void LevelCompleted();

    Brain* brain() const;
    void playTurnSound();
    bool completing() const { return completing_; }
    // Stars the move count earns against the board's budgets (0 … 3).
    int starsEarned() const;
    // Whether the screen shows the download prompt for this index.
    static bool showsDownloadPrompt(int index);
    // The number the player sees for a level: the prompt takes no number,
    // so the levels after it follow on from the third (index 4 is level 4).
    static int levelNumberShown(int index);

private:
    // What a tap on that object does once touches are the controller's.
    void take(engine::GameObject& hit);
    engine::Routine _completionMoment();
    void advance();
    void openStore();
    engine::ObjectRef openSpindra_;
    bool completing_ = false;
    bool advanced_ = false;
};
