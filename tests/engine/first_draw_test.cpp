// What a component decides on its entry step or first tick (remove its
// object, switch it off, hide a part) holds before the object is first drawn,
// however the object was made: during a tick, by a delayed call, by a
// routine, or with a screen entered at the end of the frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/draw_list.h"
#include "engine/runtime.h"

using namespace engine;

namespace {

SpriteRef box() {
    static auto s = std::make_shared<Sprite>(Sprite{"Box", {1, 1}, [](Canvas&) {}, 16});
    return s;
}

enum class Decision { RemoveSelf, SwitchOff, HidePartOnEntry, HidePartOnFirstTick };

// An object with a sprite and a part with a sprite, whose component decides once.
struct Decider : Component {
    Decision decision;
    bool sawPress = false, sawKey = false;
    float firstDelta = -1;
    explicit Decider(Decision d) : decision(d) {}
    GameObject* part() const { return gameObject().findChild("part"); }
    void Start() override {
        if (decision == Decision::HidePartOnEntry) part()->setActive(false);
    }
    void Update() override {
        if (firstDelta >= 0) return;
        firstDelta = runtime().deltaTime();
        sawPress = runtime().input().pointerPressedThisFrame() || runtime().input().touchCount() > 0;
        sawKey = runtime().input().keyDownThisFrame(Key::Back);
        if (decision == Decision::RemoveSelf) runtime().destroy(gameObject());
        if (decision == Decision::SwitchOff) gameObject().setActive(false);
        if (decision == Decision::HidePartOnFirstTick) part()->setActive(false);
    }
};

int g_made = 0;

GameObject& makeDecider(Runtime& rt, Decision d) {
    ++g_made;
    GameObject& go = rt.createObject("decider");
    go.addComponent<SpriteRenderer>()->sprite = box();
    GameObject& part = rt.createObject("part", &go);
    part.addComponent<SpriteRenderer>()->sprite = box();
    go.addComponent<Decider>(d);
    return go;
}

Decision g_screenDecision = Decision::RemoveSelf;
ScreenRegistration deciderScreen("FirstDrawScreen", [](Runtime& rt) { makeDecider(rt, g_screenDecision); });
ScreenRegistration emptyScreen("FirstDrawEmpty", [](Runtime&) {});

enum class Moment { DuringATick, ByADelayedCall, ByARoutine, WithAScreen };

// Makes the decider at the moment asked for, on the next frame.
struct Maker : Component {
    Moment moment;
    Decision decision;
    bool done = false;
    Maker(Moment m, Decision d) : moment(m), decision(d) {}
    void Update() override {
        if (done) return;
        done = true;
        switch (moment) {
            case Moment::DuringATick: makeDecider(runtime(), decision); break;
            case Moment::ByADelayedCall: invoke([this] { makeDecider(runtime(), decision); }, 0); break;
            case Moment::ByARoutine: startCoroutine(make()); break;
            case Moment::WithAScreen:
                g_screenDecision = decision;
                runtime().loadScreen("FirstDrawScreen");
                break;
        }
    }
    Routine make() {
        co_await NextFrame{};
        makeDecider(runtime(), decision);
    }
};

struct FirstDraw : ::testing::TestWithParam<std::tuple<Moment, Decision>> {
    Runtime rt;
    LogCapture log;

    std::vector<std::string> drawn() const {
        std::vector<std::string> names;
        for (const DrawItem& d : collectDrawList(rt)) names.push_back(d.sprite->gameObject().name);
        return names;
    }
};

std::string caseName(const ::testing::TestParamInfo<std::tuple<Moment, Decision>>& info) {
    static const char* const moments[] = {"DuringATick", "ByADelayedCall", "ByARoutine", "WithAScreen"};
    static const char* const decisions[] = {"RemoveSelf", "SwitchOff", "HidePartOnEntry", "HidePartOnFirstTick"};
    return std::string(moments[int(std::get<0>(info.param))]) + "_" + decisions[int(std::get<1>(info.param))];
}

TEST_P(FirstDraw, TheDecisionHoldsOnTheFrameTheObjectIsMade) {
    const auto [moment, decision] = GetParam();
    rt.loadScreenNow("FirstDrawEmpty");
    GameObject& maker = rt.createObject("maker");
    maker.markSurvivesScreenChange();
    maker.addComponent<Maker>(moment, decision);
    // Frames until the decider has been made (a routine makes it one frame later).
    g_made = 0;
    for (int i = 0; i < 3 && g_made == 0; ++i) rt.step(0.1f);
    ASSERT_EQ(g_made, 1);
    std::vector<std::string> expected;
    if (decision == Decision::HidePartOnEntry || decision == Decision::HidePartOnFirstTick) expected = {"decider"};
    EXPECT_EQ(drawn(), expected);
    rt.step(0.1f);
    EXPECT_EQ(drawn(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Runtime, FirstDraw,
    ::testing::Combine(::testing::Values(Moment::DuringATick, Moment::ByADelayedCall, Moment::ByARoutine,
                                         Moment::WithAScreen),
                       ::testing::Values(Decision::RemoveSelf, Decision::SwitchOff, Decision::HidePartOnEntry,
                                         Decision::HidePartOnFirstTick)),
    caseName);

// The first tick that runs before the first draw happens in the frame the
// object was made: no time has passed for it, and the frame's press and keys
// were the business of the objects that were there.
TEST(FirstDrawTick, SeesNoTimeAndNoInputOfTheFrameItWasMadeIn) {
    Runtime rt;
    rt.camera().setViewport(100, 100);
    GameObject& maker = rt.createObject("maker");
    maker.addComponent<Maker>(Moment::DuringATick, Decision::HidePartOnFirstTick);
    rt.input().pointerDown({10, 10});
    rt.input().keyDown(Key::Back);
    rt.step(0.1f);
    GameObject* made = rt.find("decider");
    ASSERT_NE(made, nullptr);
    Decider* d = made->getComponent<Decider>();
    EXPECT_EQ(d->firstDelta, 0.f);
    EXPECT_FALSE(d->sawPress);
    EXPECT_FALSE(d->sawKey);
    EXPECT_TRUE(rt.input().pointerPressedThisFrame()) << "the frame's input is unchanged for what comes after";
}

// An object made at the end of a frame by a component's own first tick is
// settled too, in turn.
TEST(FirstDrawTick, ObjectsMadeByFirstTicksAreSettledInTurn) {
    struct Chain : Component {
        int depth;
        explicit Chain(int d) : depth(d) {}
        bool ticked = false;
        void Update() override {
            if (ticked) return;
            ticked = true;
            if (depth > 0) runtime().createObject("link").addComponent<Chain>(depth - 1);
            else makeDecider(runtime(), Decision::RemoveSelf);
        }
    };
    Runtime rt;
    rt.step(0.1f);
    rt.createObject("first");  // made between frames: its first tick is the next frame's
    struct Once : Component {
        bool done = false;
        void Update() override {
            if (!done) runtime().createObject("link").addComponent<Chain>(3);
            done = true;
        }
    };
    rt.find("first")->addComponent<Once>();
    rt.step(0.1f);
    for (const DrawItem& d : collectDrawList(rt)) ADD_FAILURE() << d.sprite->gameObject().name << " drawn";
    int links = 0;
    for (GameObject* o : rt.allObjects()) links += o->name == "link";
    EXPECT_EQ(links, 4);
}

}  // namespace

namespace {

// An object made while another is removed at the end of the frame (in its
// removal step) is settled before the draw as well.
TEST(FirstDrawTick, AnObjectMadeByARemovalIsSettledToo) {
    struct MakesOnRemoval : Component {
        void OnDestroy() override { makeDecider(runtime(), Decision::SwitchOff); }
    };
    Runtime rt;
    GameObject& doomed = rt.createObject("doomed");
    doomed.addComponent<MakesOnRemoval>();
    rt.step(0.1f);
    g_made = 0;
    rt.destroy(doomed);
    rt.step(0.1f);
    ASSERT_EQ(g_made, 1);
    for (const DrawItem& d : collectDrawList(rt)) ADD_FAILURE() << d.sprite->gameObject().name << " drawn";
}

// An object switched off before its first tick and switched on again
// later has that first tick before it is drawn, as if it had been made then.
TEST(FirstDrawTick, AnObjectSwitchedOnBeforeItEverTickedDecidesBeforeTheDraw) {
    struct SwitchOn : Component {
        GameObject* target = nullptr;
        int ticks = 0;
        void Update() override {
            if (++ticks == 2) target->setActive(true);
        }
    };
    Runtime rt;
    GameObject& go = makeDecider(rt, Decision::HidePartOnFirstTick);
    go.setActive(false);
    rt.createObject("switch").addComponent<SwitchOn>()->target = &go;
    rt.step(0.1f);
    ASSERT_TRUE(collectDrawList(rt).empty());
    rt.step(0.1f);  // switched on in this frame's ticks
    std::vector<std::string> drawn;
    for (const DrawItem& d : collectDrawList(rt)) drawn.push_back(d.sprite->gameObject().name);
    EXPECT_EQ(drawn, std::vector<std::string>{"decider"});
}

}  // namespace
