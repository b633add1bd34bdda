#pragma once
#include <string>
#include <vector>

#include "engine/component.h"

// On every popup: when created it moves to (0, 0, -2) and closes every other
// popup of another name (a second copy of the same popup stays); at its first
// tick it fills in what depends on the stored state, by the popup's name: the
// exit popup drops its "Rate" button once the game is rated, the
// world-completed popup writes its congratulation and shows or hides its rate
// card, the audio popup captions its two switches. Children it expects and
// does not find are named in one log line; the popup stays usable.
class PopupManager : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    // The world-completed popup's congratulation for the world named `worldName`.
    static std::string congratulation(const std::string& worldName);

private:
    void gameExitRules();
    void shortenCard(float by, const engine::GameObject& removed, engine::GameObject* moved);
    void worldCompletedRules();
    void audioRules();
    engine::GameObject* child(const std::string& name);

    std::vector<std::string> missing_;
    bool firstTickDone_ = false;
};
