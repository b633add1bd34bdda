#pragma once
#include "engine/runtime.h"

// A pulsing halo behind its object: one second after the screen is entered it
// creates `child` (a template with a sprite and a ZoomInOut) behind the owner,
// in the owner's colour at half alpha, pulsing between the owner's size and
// 1.7 times it. The halo is not parented (so the owner's own scaling does not
// carry it) but it goes with its owner: it stays behind it when the owner is
// moved (a menu laid out again for a new window size), and is switched off
// and removed with it.
class EnableChild : public engine::Component {
public:
    const engine::Template* child = nullptr;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::GameObject* halo() const { return halo_.get(); }

private:
    engine::Routine _enableChild();
    engine::ObjectRef halo_;
};
