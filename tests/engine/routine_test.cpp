/*
 * Drives coroutines and delayed calls on a component in steps of 0.1 s and checks in which frame
 * each continues. The tests start work on host, advance with frames(), then compare counters or
 * trace entries of the form what@frame. Routine lambdas capture nothing and take pointers as
 * parameters, because a coroutine keeps copies of its parameters but not of the closure, which is
 * gone once the starting statement ends.
 */
#include <gtest/gtest.h>

#include "engine/runtime.h"

using namespace engine;

namespace {
struct Host : Component {};

class RoutineTest : public ::testing::Test {
public:
    // Must stay declared before go and host, whose initialisers use it.
    Runtime rt;
    LogCapture log;
    GameObject& go = rt.createObject("host");
    Host* host = go.addComponent<Host>();
    std::vector<std::string> trace;
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.step(0.1f);
    }
    std::string at(const char* what) { return std::string(what) + "@" + std::to_string(rt.frameCount()); }
};
}  // namespace

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenResumesPerWaitKind) {
    host->startCoroutine([](RoutineTest* t) -> Routine {
        t->trace.push_back(t->at("start"));
        co_await NextFrame{};
        t->trace.push_back(t->at("next"));
        // This wait begins in frame 1, so 0.3 s at 0.1 s a step ends in frame 4. EndOfFrame then
        // resumes within that same frame.
        co_await WaitForSeconds{0.3f};
        t->trace.push_back(t->at("seconds"));
        co_await EndOfFrame{};
        t->trace.push_back(t->at("eof"));
    }(this));
    EXPECT_EQ(trace, std::vector<std::string>{"start@0"});
    frames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"start@0", "next@1", "seconds@4", "eof@4"}));
    EXPECT_EQ(rt.runningRoutineCount(), 0);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    host->startCoroutine([](RoutineTest* t) -> Routine {
        co_await [](RoutineTest* t2) -> Routine {
            co_await WaitForSeconds{0.2f};
            t2->trace.push_back(t2->at("child"));
        }(t);
        // The child ends in frame 2, and the parent has to go on in that frame, not one later.
        t->trace.push_back(t->at("parent"));
    }(this));
    frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"child@2", "parent@2"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingStopsRoutinesAndDelayedCalls) {
    int ticks = 0, calls = 0;
    host->startCoroutine([](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await NextFrame{};
        }
    }(&ticks));
    host->invokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
    frames(2);
    // One tick runs inside startCoroutine and one in each of the two frames, giving 3. The
    // repeating call first fires after 0.1 s, so it gets 2.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(calls, 2);
    go.setActive(false);
    frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(calls, 2);
    go.setActive(true);
    // The 10 s wait is far from over after one more frame, so done() can only come from the
    // destruction.
    auto h = host->startCoroutine([](int* n) -> Routine {
        co_await WaitForSeconds{10};
        ++*n;
    }(&ticks));
    rt.destroy(go);
    frames(1);
    EXPECT_TRUE(h.done());
    EXPECT_EQ(rt.runningRoutineCount(), 0);
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEndsOnlyItself) {
    auto bad = host->startCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }());
    int n = 0;
    host->startCoroutine([](int* c) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame{};
            ++*c;
        }
    }(&n));
    frames(4);
    EXPECT_TRUE(bad.done());
    EXPECT_TRUE(log.contains("routine broke"));
    EXPECT_EQ(n, 3);
}

TEST_F(RoutineTest, StoppingItselfFromInsideIsSafe) {
    RoutineHandle self;
    int after = 0;
    self = host->startCoroutine([](RoutineTest* t, RoutineHandle* me, int* a) -> Routine {
        co_await NextFrame{};
        // The coroutine is still executing here, so its frame cannot be freed yet; it runs on to
        // the next co_await and must not be resumed after it. The first NextFrame lets
        // startCoroutine return and fill in self before it is read.
        t->host->stopCoroutine(*me);
        co_await NextFrame{};
        ++*a;
    }(this, &self, &after));
    frames(3);
    EXPECT_TRUE(self.done());
    EXPECT_EQ(after, 0);
}

TEST_F(RoutineTest, DelayedCallFiresOnceAfterItsDelay) {
    int calls = 0;
    // After two frames 0.2 s have passed, which is too early; the third reaches 0.3 s and fires
    // the call.
    host->invoke([&] { ++calls; }, 0.25f);
    frames(2);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->isInvoking());
}
