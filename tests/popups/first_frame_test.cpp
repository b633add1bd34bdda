// What a popup or the banner decides on its first tick holds on the first
// frame it is drawn: a banner request that does not show is never drawn, and
// a popup's staged buttons are hidden from its first frame and come in on
// time, counted from the frame the popup is made.
#include <gtest/gtest.h>

#include "art/art.h"
#include "engine/draw_list.h"
#include "screens/banner/banner.h"
#include "scene/scene.h"
#include "support/harness.h"

namespace {

bool within(const engine::GameObject* o, const engine::GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// Whether anything of the object's tree is in this frame's draw list.
bool drawn(const engine::Runtime& rt, const engine::GameObject& root) {
    for (const engine::DrawItem& d : engine::collectDrawList(rt)) {
        const engine::GameObject& o = d.sprite ? d.sprite->gameObject() : d.text->gameObject();
        if (within(&o, root)) return true;
    }
    return false;
}

bool bannerDrawn(const engine::Runtime& rt) {
    for (engine::GameObject* o : rt.allObjects())
        if (o->tag == "Banner" && drawn(rt, *o)) return true;
    return false;
}

struct FirstFrame : ::testing::Test {
    Harness h;
    void SetUp() override {
        art::registerAll();
        h.createRunWide();
        h.prefs().setString("Link.StoreUrl", "https://store.example/tessaline");
        Banner::bannerRequestCounter = 0;
    }
};

TEST_F(FirstFrame, ABannerRequestThatDoesNotShowIsNeverDrawnOnWorldSelect) {
    h.enter("MainMenu");
    for (int visit = 1; visit <= 25; ++visit) {
        Scene::loadLevel("WorldSelect");
        h.frames(1);  // the frame the screen and its banner are made in
        EXPECT_EQ(bannerDrawn(h.rt), visit == 25) << "visit " << visit;
        h.enter("MainMenu");
    }
}

TEST_F(FirstFrame, TheLevelCompletedSheetIsNeverDrawnWithAnEmptyBanner) {
    h.enter("GamePlay");
    h.seconds(0.5f);
    ASSERT_TRUE(h.tapObject("Solver"));
    engine::GameObject* sheet = nullptr;
    for (int i = 0; i < 600 && !sheet; ++i) {
        h.frames(1);
        sheet = h.find("LevelCompletedPopup(Clone)");
    }
    ASSERT_NE(sheet, nullptr);
    // The sheet's own frame: the sheet is there, the banner request (the first of the run) is not.
    EXPECT_TRUE(drawn(h.rt, *sheet));
    EXPECT_FALSE(bannerDrawn(h.rt));
    h.frames(1);
    EXPECT_FALSE(bannerDrawn(h.rt));
}

struct StagedPopup {
    const char* screen;
    const char* opener;  // the button pressed to open it; "" for the back key
    const char* popup;
    std::vector<const char*> buttons;  // in the order they come in
};

class StagedButtons : public FirstFrame, public ::testing::WithParamInterface<StagedPopup> {};

TEST_P(StagedButtons, ComeInAtSixFrameStepsFromTheFrameThePopupIsMade) {
    const StagedPopup& c = GetParam();
    h.enter(c.screen);
    h.seconds(2.5f);
    // The frame the popup is made in: the back key's, or the press's.
    if (*c.opener) {
        engine::GameObject* opener = h.find(c.opener);
        ASSERT_NE(opener, nullptr);
        h.down(opener->transform().position());
    } else {
        h.back();
    }
    engine::GameObject* popup = h.find(std::string(c.popup) + "(Clone)");
    ASSERT_NE(popup, nullptr);
    std::vector<engine::GameObject*> found;
    for (const char* name : c.buttons)
        for (engine::GameObject* o : h.rt.allObjects())
            if (o->name == name && within(o, *popup)) found.push_back(o);
    ASSERT_EQ(found.size(), c.buttons.size());
    // Button i is drawn from frame 6 i on (0.1 s at 60 frames a second), never before.
    for (int frame = 0; frame <= 20; ++frame) {
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(drawn(h.rt, *found[i]), frame >= int(6 * i)) << found[i]->name << " at frame +" << frame;
        if (frame == 0 && *c.opener) h.up();
        else h.frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Popups, StagedButtons,
    ::testing::Values(StagedPopup{"GamePlay", "", "PausePopup", {"KillParent", "Restart", "Volume", "OpenMainMenuG2MM"}},
                      StagedPopup{"MainMenu", "Volume", "AudioPopup", {"VolumeUi", "VolumeMusic", "KillParent"}},
                      StagedPopup{"Credits", "Collaborate", "Collaborate", {"CollaborateContact", "KillParent"}}),
    [](const auto& info) { return std::string(info.param.popup); });

}  // namespace
