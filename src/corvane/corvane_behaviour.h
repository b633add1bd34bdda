#pragma once
#include <string>

#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/component.h"
#include "engine/render.h"
#include "engine/transform.h"

namespace Corvane {

// Base component of the in-house library: accessors for the common sibling
// components, each looked up once and cached while it stays attached, plus
// name helpers.
class CorvaneBehaviour : public engine::Component {
public:
    engine::AudioSource* audio();
    engine::Collider2D* collider();
    engine::SpriteRenderer* renderer();
    engine::TextRenderer* Text();
    // Every object of the runtime is laid out with a rectangle size, so the
    // object's own transform is its rectangle transform.
    engine::Transform* rectTransform();

    // Text of the sibling text renderer; empty / ignored when there is none.
    std::string text();
    void setText(const std::string& value);

    virtual void Off();
    virtual void On();

    void CopyPositionAndRotatationFrom(const engine::Transform& source);
    // "C: B: A" for object C under B under A.
    std::string getFamilyName() const;
    static float timeToTween(bool instantUpdate, float regularTimeToTween);
    std::string GetNameWithoutClone() const;
    void StripCloneFromName();

private:
    template <class T>
    T* cached(T*& slot) {
        if (slot && isAttached(slot)) return slot;
        slot = getComponent<T>();
        return slot;
    }
    bool isAttached(const engine::Component* c) const;

    engine::AudioSource* _audio = nullptr;
    engine::Collider2D* _collider = nullptr;
    engine::SpriteRenderer* _renderer = nullptr;
    engine::TextRenderer* _Text = nullptr;
    engine::Transform* _rectTransform = nullptr;
};

}  // namespace Corvane
