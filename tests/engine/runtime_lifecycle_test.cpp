/*
 * Steps a Runtime frame by frame and checks the order of component callbacks, when objects and
 * screens come and go, and what finds, transforms and point queries return. Recorder components
 * append their id and callback name to one shared list, which the fixture owns and exposes through
 * a global pointer, so a test can compare a whole frame's order at once. Screens are registered by
 * name at static initialisation and built when a test loads them. The camera test at the end needs
 * no Runtime.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/runtime.h"

using namespace engine;

namespace {
// A global because the screen builders below are registered before any fixture exists and have no
// other way to reach its list. Recorder writes through it unchecked, so its callbacks may run only
// between SetUp and TearDown.
std::vector<std::string>* g_events = nullptr;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { g_events->push_back(id + ".awake"); }
    void Start() override { g_events->push_back(id + ".start"); }
    void Update() override { g_events->push_back(id + ".tick"); }
    void OnDestroy() override { g_events->push_back(id + ".destroy"); }
};

// Throws on each tick, to show that one component's failure stays its own.
struct Thrower : Component {
    void Update() override { throw std::runtime_error("tick failed"); }
};

ScreenRegistration screenA("TestA", [](Runtime& rt) {
    rt.createObject("a1").addComponent<Recorder>("a1");
    rt.createObject("a2").addComponent<Recorder>("a2");
});
ScreenRegistration screenB("TestB", [](Runtime& rt) { rt.createObject("b1").addComponent<Recorder>("b1"); });

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
    Runtime rt;
    LogCapture log;
};
}  // namespace

// Two objects are needed to see the phases: with one, running awake, start and tick object by
// object would give the same list.
TEST_F(RuntimeTest, ScreenRunsAllCreationStepsThenAllEntryStepsThenTicks) {
    rt.loadScreenNow("TestA");
    rt.step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"a1.awake", "a2.awake", "a1.start", "a2.start", "a1.tick", "a2.tick"}));
}

TEST_F(RuntimeTest, ObjectCreatedMidFrameAwakesAtOnceAndStartsBeforeItsFirstTick) {
    auto& go = rt.createObject("x");
    go.addComponent<Recorder>("x");
    EXPECT_EQ(events, std::vector<std::string>{"x.awake"});
    rt.step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"x.awake", "x.start", "x.tick"}));
}

TEST_F(RuntimeTest, ScreenChangeTakesEffectAtEndOfFrameAndKeepsSurvivors) {
    rt.loadScreenNow("TestA");
    auto& keeper = rt.createObject("keeper");
    keeper.markSurvivesScreenChange();
    rt.createObject("child", &keeper);
    // Drops the awake and start entries of a1 and a2. loadScreenNow has already run their starts,
    // so the next frame shows only their ticks.
    events.clear();
    // Only asks for the change; the step below carries it out after the old screen's ticks. The
    // child survives because its parent is marked, without a mark of its own.
    rt.loadScreen("TestB");
    EXPECT_NE(rt.find("a1"), nullptr) << "still there until the frame ends";
    rt.step(0.1f);
    EXPECT_EQ(rt.find("a1"), nullptr);
    EXPECT_NE(rt.find("b1"), nullptr);
    EXPECT_NE(rt.find("keeper"), nullptr);
    EXPECT_NE(rt.find("child"), nullptr);
    EXPECT_EQ(rt.screenName(), "TestB");
    // The old screen ticked in that frame, then went, then the new one was
    // built and had its first tick before the frame was drawn.
    EXPECT_EQ(events, (std::vector<std::string>{"a1.tick", "a2.tick", "a1.destroy", "a2.destroy", "b1.awake",
                                                "b1.start", "b1.tick"}));
    events.clear();
    rt.step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"b1.tick"}));
}

TEST_F(RuntimeTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& go = rt.createObject("victim");
    go.addComponent<Recorder>("v");
    rt.destroy(go);
    // Until the frame ends the object is still found, so code later in the same frame can go on
    // using it.
    EXPECT_EQ(rt.find("victim"), &go);
    rt.step(0.1f);
    EXPECT_EQ(rt.find("victim"), nullptr);
    EXPECT_TRUE(go.isDestroyed()) << "memory is kept for one screen so stale pointers can check";
    EXPECT_EQ(events.back(), "v.destroy");
}

TEST_F(RuntimeTest, RemovedComponentIsGoneAtOnceAndEndsAtTheEndOfTheFrame) {
    auto& go = rt.createObject("holder");
    auto* kept = go.addComponent<Recorder>("kept");
    auto* removed = go.addComponent<Recorder>("removed");
    rt.step(0.1f);
    events.clear();
    // Takes effect in two stages. Lookups stop returning the component at once and it gets no
    // further tick, but its OnDestroy waits for the end of the next step, after kept has ticked.
    go.removeComponent(removed);
    EXPECT_EQ(go.getComponents<Recorder>(), std::vector<Recorder*>{kept});
    rt.step(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"kept.tick", "removed.destroy"}));
    rt.step(0.1f);
    EXPECT_EQ(events.back(), "kept.tick");
    EXPECT_EQ(go.components().size(), 1u);
}

TEST_F(RuntimeTest, ThrowingTickIsLoggedAndOtherComponentsStillTick) {
    auto& go = rt.createObject("mixed");
    // Added before the Recorder, so the throw comes first. Two steps give two log lines and two
    // ticks, which shows that a throw neither stops the frame nor switches the thrower off.
    go.addComponent<Thrower>();
    go.addComponent<Recorder>("after");
    rt.step(0.1f);
    rt.step(0.1f);
    EXPECT_EQ(log.count("tick failed"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "after.tick"), 2);
}

TEST_F(RuntimeTest, FindsSeeActiveObjectsOnly) {
    auto& parent = rt.createObject("parent");
    auto& kid = rt.createObject("kid", &parent);
    kid.tag = "T";
    kid.addComponent<Recorder>("kid");
    // Only the parent is switched off. The kid keeps its own setting, yet all three finds must
    // skip it because an ancestor is inactive.
    parent.setActive(false);
    EXPECT_EQ(rt.find("kid"), nullptr);
    EXPECT_EQ(rt.findWithTag("T"), nullptr);
    EXPECT_EQ(rt.findObjectOfType<Recorder>(), nullptr);
    parent.setActive(true);
    EXPECT_EQ(rt.findWithTag("T"), &kid);
    EXPECT_NE(rt.findObjectOfType<Recorder>(), nullptr);
}

TEST_F(RuntimeTest, TemplateCopiesAreNamedCloneAndAwakeWhole) {
    Template t{"Thing", [](GameObject& root) {
                   root.addComponent<Recorder>("root");
                   // Builds the child through the runtime with root as parent, so it belongs to
                   // the copy and inherits the 90 degrees given to instantiateAt.
                   root.runtime().createObject("part", &root).addComponent<Recorder>("part");
               }};
    auto& go = rt.instantiateAt(t, {1, 2, 0}, 90);
    EXPECT_EQ(go.name, "Thing(Clone)");
    EXPECT_EQ(go.transform().position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"root.awake", "part.awake"}));
    EXPECT_NEAR(go.child(0)->transform().rotationZ(), 90, 1e-4);
}

TEST_F(RuntimeTest, ParentedTransformsCompose) {
    auto& p = rt.createObject("p");
    p.transform().localPosition = {1, 1, 0};
    p.transform().localScale = {2, 2, 1};
    p.transform().localEulerAngles.z = 90;
    auto& c = rt.createObject("c", &p);
    c.transform().localPosition = {1, 0, 0};
    // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves by (1, 1) to (1, 3).
    Vec3 w = c.transform().position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 3, 1e-5);
    // Setting a world position has to undo the parent's transform. Here the local position must
    // become (-0.5, 0.5), which scales to (-1, 1), turns to (-1, -1) and lands on the origin.
    c.transform().setPosition({0, 0, 0});
    EXPECT_NEAR(c.transform().position().x, 0, 1e-5);
    EXPECT_NEAR(c.transform().position().y, 0, 1e-5);
}

TEST_F(RuntimeTest, PointQueryReturnsTopmostCollider) {
    auto make = [&](const char* name, float z, int order) -> GameObject& {
        auto& go = rt.createObject(name);
        go.transform().localPosition = {0, 0, z};
        go.addComponent<BoxCollider2D>()->size = {2, 2};
        go.addComponent<SpriteRenderer>()->sortingOrder = order;
        return go;
    };
    make("back", 0, 0);
    // With equal sorting orders the smaller z wins, so -1 is in front of 0.
    auto& near = make("near", -1, 0);
    EXPECT_EQ(rt.pointQuery({0.5f, 0.5f, 0}).object, &near);
    // Sorting order outranks depth: order 3 wins although z = 5 lies behind both others.
    auto& high = make("high", 5, 3);
    EXPECT_EQ(rt.pointQuery({0.5f, 0.5f, 0}).object, &high);
    high.setActive(false);
    EXPECT_EQ(rt.pointQuery({0.5f, 0.5f, 0}).object, &near);
    EXPECT_FALSE(rt.pointQuery({5, 5, 0}));
    auto& circle = rt.createObject("circle");
    circle.transform().localPosition = {10, 0, 0};
    circle.addComponent<CircleCollider2D>()->radius = 1;
    // The offset (0.7, 0.7) is about 0.99 from the centre, just inside radius 1, while (0.8, 0.8)
    // is about 1.13. The second point is still inside the circle's bounding square, so a box test
    // would wrongly hit.
    EXPECT_EQ(rt.pointQuery({10.7f, 0.7f, 0}).object, &circle);
    EXPECT_FALSE(rt.pointQuery({10.8f, 0.8f, 0}));
    // An object at scale 0 (or under a parent at scale 0) catches nothing,
    // even though it is the newest and highest.
    auto& popping = make("popping", -5, 9);
    popping.transform().localScale = {0, 0, 1};
    EXPECT_EQ(rt.pointQuery({0.5f, 0.5f, 0}).object, &near);
    // Far from every collider, so a collider squashed to scale 0 must not match points everywhere
    // either.
    EXPECT_FALSE(rt.pointQuery({50, 50, 0}));
    popping.transform().localScale = {1, 1, 1};
    near.transform().localScale = {0, 1, 1};
    EXPECT_EQ(rt.pointQuery({0.5f, 0.5f, 0}).object, &popping);
}

TEST(CameraTest, ScreenToWorldHasOriginBottomLeftAndFitsThePlayArea) {
    Camera cam;
    cam.position = {0, 0, -10};
    cam.setViewport(540, 960);
    // This is half the visible height: 10 units over 960 pixels. The width is then 10 * 540 / 960
    // = 5.625, which puts the left edge at -2.8125 with the camera centred on 0.
    EXPECT_NEAR(cam.orthographicSize(), 5, 1e-5);
    Vec3 bl = cam.screenToWorld({0, 0});
    EXPECT_NEAR(bl.x, -2.8125f, 1e-4);
    EXPECT_NEAR(bl.y, -5, 1e-4);
    // A narrower window shows more height, never less width.
    cam.setViewport(540, 1260);
    EXPECT_NEAR(cam.visibleWorldWidth(), 5.625f, 1e-4);
    // Holding the width at 5.625 gives a height of 5.625 * 1260 / 540 = 13.125.
    EXPECT_GT(cam.visibleWorldHeight(), 10);
    // A wider one shows more width, the whole height.
    cam.setViewport(960, 960);
    EXPECT_NEAR(cam.visibleWorldHeight(), 10, 1e-4);
}
