// The runtime's scene revision moves when objects come, go or are switched
// on or off (what the window takes as a busy screen) and not when they only
// move or change colour (ambient motion, which it may show less often).
#include <gtest/gtest.h>

#include <functional>

#include "support/harness.h"

namespace {

TEST(SceneRevision, CountsObjectsComingGoingAndSwitchingButNotMotion) {
    Harness h;
    engine::GameObject& a = h.rt.createObject("A");
    auto* sprite = a.addComponent<engine::SpriteRenderer>();
    engine::GameObject& child = h.rt.createObject("Child", &a);
    h.frames(1);
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool counts;
    };
    const Case cases[] = {
        {"a move", [&] { a.transform().localPosition.x += 1; }, false},
        {"a colour", [&] { sprite->color.r = 0.5f; }, false},
        {"an object made", [&] { h.rt.createObject("B"); }, true},
        {"an object switched off", [&] { a.setActive(false); }, true},
        {"a child switched off under an inactive parent", [&] { child.setActive(false); }, false},
        {"and the parent on again", [&] { a.setActive(true); }, true},
        {"a renderer switched off", [&] { sprite->setEnabled(false); }, true},
        {"switched off again", [&] { sprite->setEnabled(false); }, false},
        {"an object destroyed", [&] { h.rt.destroy(child); }, true},
    };
    for (const Case& c : cases) {
        const auto before = h.rt.sceneRevision();
        c.apply();
        h.frames(1);
        EXPECT_EQ(h.rt.sceneRevision() != before, c.counts) << c.change;
    }
}

}  // namespace
