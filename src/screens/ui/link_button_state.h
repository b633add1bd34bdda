#pragma once
#include <unordered_map>
#include <vector>

#include "engine/runtime.h"

namespace ui {

// On a button that opens an outgoing link: when the link has no host the
// button is shown disabled. Its sprites and texts (and those of `alsoMuted`,
// e.g. a caption beside it) are drawn faint, and its press feedback is off.
// The colours are re-muted whenever night mode or a tint sets them again.
// Whether a tap acts is decided by the input code (link_target), not here.
class LinkButtonState : public engine::Component {
public:
    static constexpr float kMutedAlpha = 0.35f;

    // Objects that live as long as the button (its screen's parts).
    std::vector<engine::GameObject*> alsoMuted;

    void Start() override;
    void Update() override;
    // A button switched on later (shown in turn) is faint from its first frame.
    void OnEnable() override;
    bool disabled() const { return disabled_; }

private:
    void mute();
    void muteTree(engine::GameObject& go);
    void mute(engine::Color& color);

    bool disabled_ = false;
    // The colour last set here on each renderer (the key is never dereferenced).
    std::unordered_map<const engine::Color*, engine::Color> shown_;
};

}  // namespace ui
