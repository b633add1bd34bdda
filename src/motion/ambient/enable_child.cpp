/*
 * Start launches a routine that builds the halo after a second and keeps it in halo_. The other
 * callbacks work through that reference and do nothing until it is set or once the halo is gone.
 */
#include "motion/ambient/enable_child.h"

#include "motion/ambient/zoom_in_out.h"

void EnableChild::Start() { startCoroutine(_enableChild()); }

engine::Routine EnableChild::_enableChild() {
    co_await engine::WaitForSeconds{1};
    if (!child) co_return;
    engine::Transform& owner = transform();
    engine::GameObject& made =
        runtime().instantiateAt(*child, owner.position() + engine::Vec3{0, 0, 10}, owner.rotationZ());
    made.name = gameObject().name + "Fade";
    if (auto* sprite = made.getComponent<engine::SpriteRenderer>())
        if (auto* own = getComponent<engine::SpriteRenderer>()) sprite->color = own->color.withAlpha(0.5019608f);
    if (auto* zoom = made.getComponent<ZoomInOut>()) {
        // An owner with scale 2 gets a halo that grows to 3.4 and shrinks back to 2; x alone is
        // read because ZoomInOut scales x and y alike.
        zoom->destinationScaleForward = 1.7f * owner.localScale.x;
        zoom->destinationScaleBackward = owner.localScale.x;
    }
    halo_ = &made;
}

void EnableChild::Update() {
    engine::GameObject* h = halo_.get();
    if (!h) return;
    const engine::Vec3 behind = transform().position() + engine::Vec3{0, 0, 10};
    // Writes the position only when it differs from the wanted one.
    if (!(h->transform().position() == behind)) h->transform().setPosition(behind);
}

void EnableChild::OnEnable() {
    if (engine::GameObject* h = halo_.get()) h->setActive(true);
}

void EnableChild::OnDisable() {
    if (engine::GameObject* h = halo_.get()) h->setActive(false);
}

void EnableChild::OnDestroy() {
    if (engine::GameObject* h = halo_.get()) runtime().destroy(*h);
}
