/*
 * Gives behaviours shortcuts to the components, text, active state, placement and name of their
 * own game object. The component getters pass through cached, each with its own field, and the
 * text helpers build on Text(), so without a text renderer reading gives an empty string and
 * writing does nothing.
 */
#include "corvane/corvane_behaviour.h"

#include "engine/object.h"

namespace Corvane {

// Only compares addresses and never follows c, so it can be asked about a component that may
// already be gone.
bool CorvaneBehaviour::isAttached(const engine::Component* c) const {
    for (engine::Component* live : gameObject().getComponents<engine::Component>())
        if (live == c) return true;
    return false;
}

engine::AudioSource* CorvaneBehaviour::audio() { return cached(_audio); }
engine::Collider2D* CorvaneBehaviour::collider() { return cached(_collider); }
engine::SpriteRenderer* CorvaneBehaviour::renderer() { return cached(_renderer); }
engine::TextRenderer* CorvaneBehaviour::Text() { return cached(_Text); }

engine::Transform* CorvaneBehaviour::rectTransform() {
    if (!_rectTransform) _rectTransform = &gameObject().transform();
    return _rectTransform;
}

std::string CorvaneBehaviour::text() {
    engine::TextRenderer* t = Text();
    return t ? t->text : std::string();
}

void CorvaneBehaviour::setText(const std::string& value) {
    if (engine::TextRenderer* t = Text()) t->text = value;
}

void CorvaneBehaviour::Off() { gameObject().setActive(false); }
void CorvaneBehaviour::On() { gameObject().setActive(true); }

// Takes position and Z rotation only; scale and parent stay as they are.
void CorvaneBehaviour::CopyPositionAndRotatationFrom(const engine::Transform& source) {
    transform().setPosition(source.position());
    transform().setRotationZ(source.rotationZ());
}

std::string CorvaneBehaviour::getFamilyName() const {
    // Runs from the object up to its root: Dot inside Board inside Game gives "Dot: Board: Game".
    std::string family = gameObject().name;
    for (engine::GameObject* p = gameObject().parent(); p; p = p->parent()) family += ": " + p->name;
    return family;
}

float CorvaneBehaviour::timeToTween(bool instantUpdate, float regularTimeToTween) {
    return instantUpdate ? 0.f : regularTimeToTween;
}

std::string CorvaneBehaviour::GetNameWithoutClone() const {
    const std::string& n = gameObject().name;
    // Cuts from the first marker to the end, so "Dot(Clone) 2" becomes "Dot".
    size_t at = n.find("(Clone)");
    return at == std::string::npos ? n : n.substr(0, at);
}

void CorvaneBehaviour::StripCloneFromName() { gameObject().name = GetNameWithoutClone(); }

}  // namespace Corvane
