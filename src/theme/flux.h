#pragma once
#include "engine/component.h"
#include "engine/math.h"

// Night mode on one object. The state lives only in the stored "FluxState"
// (1 = on, anything else = off); each Flux applies it when its screen is
// entered, and toggleFluxState re-applies every Flux of the screen at once.
//
// Applying sets the camera background (68/255 grey at night, white by day),
// gives an object whose name contains "NightMode" the sprite "NightModeOn" /
// "NightModeOff", tints an object named exactly "Blur" or "Back" like the
// background, and colours the object's own text white at night, black by day.
class Flux : public engine::Component {
public:
    bool isNightMode = false;

    static constexpr engine::Color NIGHT_BACKGROUND{0.266666681f, 0.266666681f, 0.266666681f, 1};
    static constexpr engine::Color DAY_BACKGROUND{1, 1, 1, 1};
    static constexpr engine::Color NIGHT_TEXT{1, 1, 1, 1};
    static constexpr engine::Color DAY_TEXT{0, 0, 0, 1};

    void Start() override;
    void applyFlux();

    // Whether the stored state means night mode.
    static bool storedNightMode();
    static engine::Color textColor(bool nightMode) { return nightMode ? NIGHT_TEXT : DAY_TEXT; }
    static engine::Color backgroundColor(bool nightMode) { return nightMode ? NIGHT_BACKGROUND : DAY_BACKGROUND; }

    // Stores "FluxState" = (stored + 1) mod 2 and re-applies every Flux of the
    // current screen, switched-off objects included, so that a panel switched
    // on later shows the new state.
    static void toggleFluxState();
    static void applyAll();

    // Opt-in for a whole screen or template: adds a Flux to `root` (which
    // keeps the camera background in step even when nothing else reacts) and
    // to every object below it that reacts: a name containing "NightMode",
    // a name "Blur" or "Back", or a text that is not the caption of an object
    // tagged "Button" (captions keep the colour of their button) and does not
    // sit on a fixed-colour fill. Objects that already carry a Flux get no
    // second one. applyAll also re-applies every NightAware component.
    static void addToTree(engine::GameObject& root);
    static void addTo(engine::GameObject& go);
};
