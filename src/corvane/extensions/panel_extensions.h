#pragma once
#include "engine/component.h"
#include "engine/sprite.h"

namespace Corvane {

// A group of on-screen controls shown and hidden together: its opacity and
// whether it takes input and blocks touches from what lies beneath.
class PanelGroup : public engine::Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

namespace Extensions {

class PanelExtensions {
public:
    static void Show(PanelGroup* group);  // nothing for a missing group
    static void Hide(PanelGroup* group);
    // A sprite of the canvas's whole picture, 100 pixels per world unit.
    // The runtime's sprites are always centred, so there is no pivot to set.
    static engine::SpriteRef ToSprite(const engine::Canvas& texture, const std::string& name = "Texture");
};

}  // namespace Extensions
}  // namespace Corvane
