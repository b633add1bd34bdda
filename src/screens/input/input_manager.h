#pragma once
#include "engine/runtime.h"

// The run-wide input object (named and tagged "InputManager"): turns a press
// on a tagged object into its action (level tile, world tile, button, the
// game's title, the banner) and the back key into a per-screen step back.
class InputManager : public engine::Component {
public:
    engine::ObjectRef levelStateSaver;
    engine::ObjectRef brain;  // carried, not used
    engine::AudioClipRef clickSound;
    int gameNameHitCounter = 0;

    static constexpr int STAR_TAPS = 20;

    void Awake() override;
    void Update() override;
    void onBackPressed();
    // A key standing for a tap on that object: the same route as a press.
    void press(engine::GameObject& target) { route(target); }
    // The run-wide input manager, or null.
    static InputManager* find(engine::Runtime& rt);

private:
    void route(engine::GameObject& hit);
    // A press of the keyboard focus on that object.
    void pressFocused(engine::GameObject& target);
    void playClick();
    // Enter: the main button of the popup in view, if there is one.
    void pressPopupMainButton();
};

// The level index a level tile carries in its name ("Level 12" → 12).
int levelIndexFromName(const std::string& name);
