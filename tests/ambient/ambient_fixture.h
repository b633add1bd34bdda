#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime.h"
#include "support/harness.h"

// Ambient effects run on their own from the frame loop; the tests step the
// clock by chosen frame lengths and read the objects, measuring time from the
// first frame (the frame in which the effects' entry steps run).
struct AmbientRun {
    Harness h;
    double t0 = -1;

    engine::GameObject& make(const std::string& name) { return h.rt.createObject(name); }
    // One frame of `dt` seconds; the first one fixes t0.
    void step(float dt) {
        h.rt.step(dt);
        if (t0 < 0) t0 = h.rt.time();
    }
    double elapsed() const { return h.rt.time() - t0; }
    bool errorsLogged() const {
        for (auto& line : h.log.lines())
            if (line.level == engine::LogLevel::Error) return true;
        return false;
    }
};

class AmbientTest : public ::testing::Test, public AmbientRun {};
