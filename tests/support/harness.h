#pragma once
#include <string>

#include "engine/runtime.h"

// Drives the game headless for behaviour tests: an in-memory settings store,
// a fixed frame time of 1/60 s, the touch platform kind, and pointer input
// given in world coordinates.
class Harness {
public:
    static constexpr float kFrame = 1.f / 60.f;

    Harness();
    ~Harness();

    engine::Runtime rt;
    engine::LogCapture log;

    // Creates the run-wide objects (progress store, input manager, music).
    void createRunWide();
    // Enters a screen the way the game does (history, log line) and runs the
    // frame in which the change takes effect.
    void enter(const std::string& screen);

    void frames(int n = 1);
    void seconds(float s);  // whole frames covering s

    void down(engine::Vec3 world);
    void move(engine::Vec3 world);
    void up();
    // Press on one frame, release on the next.
    void tap(engine::Vec3 world);
    // Tap at the centre of the active object of that name; false when absent.
    bool tapObject(const std::string& name);
    void back();
    // Presses a key for one frame, with Ctrl held when `ctrl`.
    void key(engine::Key k, bool ctrl = false);

    engine::GameObject* find(const std::string& name) const { return rt.find(name); }
    engine::SettingsStore& prefs() { return rt.settings(); }

private:
    engine::Vec2 toPixel(engine::Vec3 world) const;
    engine::Vec2 last_;
};
