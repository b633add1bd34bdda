/*
 * Feeds input to the runtime and steps it by whole frames of kFrame. Pointer calls turn a world
 * point into pixels with the camera as it is at that moment, then run one frame, so press, move
 * and release fall in separate frames. The release reuses the pixel kept in last_, so up() belongs
 * after a down() or move().
 */
#include "support/harness.h"

#include <cmath>

#include "scene/scene.h"
#include "startup/run_wide.h"

Harness::Harness() { rt.camera().setViewport(540, 960); }
Harness::~Harness() = default;

void Harness::createRunWide() { createRunWideObjects(rt); }

void Harness::enter(const std::string& screen) {
    Scene::loadLevel(screen);
    frames(1);
}

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) rt.step(kFrame);
}

void Harness::seconds(float s) { frames(int(std::ceil(s / kFrame - 1e-4f))); }

engine::Vec2 Harness::toPixel(engine::Vec3 world) const { return rt.camera().worldToScreen(world); }

void Harness::down(engine::Vec3 world) {
    last_ = toPixel(world);
    rt.input().pointerDown(last_);
    frames(1);
}

void Harness::move(engine::Vec3 world) {
    last_ = toPixel(world);
    rt.input().pointerMove(last_);
    frames(1);
}

void Harness::up() {
    rt.input().pointerUp(last_);
    frames(1);
}

void Harness::tap(engine::Vec3 world) {
    down(world);
    up();
}

bool Harness::tapObject(const std::string& name) {
    engine::GameObject* go = rt.find(name);
    if (!go) return false;
    tap(go->transform().position());
    return true;
}

void Harness::key(engine::Key k, bool ctrl) {
    if (ctrl) rt.input().keyDown(engine::Key::Ctrl);
    rt.input().keyDown(k);
    frames(1);
    rt.input().keyUp(k);
    if (ctrl) rt.input().keyUp(engine::Key::Ctrl);
}

void Harness::back() {
    rt.input().keyDown(engine::Key::Back);
    frames(1);
    rt.input().keyUp(engine::Key::Back);
}
