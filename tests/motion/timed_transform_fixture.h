#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime.h"
#include "support/harness.h"

// A host that runs the routines and a separate object they animate, so a
// routine can outlive (or see the removal of) its object.
class TimedTransformTest : public ::testing::Test {
protected:
    struct Host : engine::Component {};

    Harness h;
    engine::GameObject& hostObject = h.rt.createObject("Host");
    Host* host = hostObject.addComponent<Host>();
    engine::GameObject& go = h.rt.createObject("Mover");

    engine::RoutineHandle run(engine::Routine r) { return host->startCoroutine(std::move(r)); }
    // Frames until the routine ends (at most `limit`).
    int framesUntilDone(const engine::RoutineHandle& handle, int limit = 600) {
        int n = 0;
        while (!handle.done() && n < limit) {
            h.frames(1);
            ++n;
        }
        return n;
    }
    // x scale after each frame until the routine ends; [0] is the value at start.
    std::vector<float> scaleTrace(const engine::RoutineHandle& handle, int limit = 600) {
        std::vector<float> trace{go.transform().localScale.x};
        while (!handle.done() && int(trace.size()) <= limit) {
            h.frames(1);
            trace.push_back(go.transform().localScale.x);
        }
        return trace;
    }
    static int firstFrameAt(const std::vector<float>& trace, float v) {
        for (size_t i = 0; i < trace.size(); ++i)
            if (trace[i] == v) return int(i);
        return -1;
    }
    static int lastFrameAt(const std::vector<float>& trace, float v) {
        for (size_t i = trace.size(); i-- > 0;)
            if (trace[i] == v) return int(i);
        return -1;
    }
    engine::Vec3 position() const { return go.transform().position(); }
    engine::Vec3 scale() const { return go.transform().localScale; }
};
