// What each popup does for itself: replacement of other popups, the first-tick
// rules of the exit, world-completed and audio popups, the staged rate
// prompts, the first-time question and the popup texts.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/registry.h"
#include "progress/save_level_information.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "screens/board/generator.h"
#include "screens/popups/popup_manager.h"
#include "screens/popups/rate_us.h"
#include "screens/popups/win_text_manager.h"
#include "screens/ui/ui_kit.h"
#include "startup/splash_screen_manager.h"
#include "support/harness.h"
#include "theme/constants.h"

namespace {

class Popups : public ::testing::Test {
protected:
    // The store link is set before any popup opens, because without one the rate parts are left
    // out even when the game is unrated.
    void SetUp() override {
        h.createRunWide();
        h.prefs().setString("Link.StoreUrl", "https://store.example/tessaline");
        h.enter("Credits");
    }
    // Makes a copy of a named template, which the runtime names with "(Clone)" added; live() and
    // find() need that full name. The place passed in is only a start, as some popups move
    // themselves.
    engine::GameObject& open(const std::string& name, engine::Vec3 at = {0, 0, 0}) {
        return h.rt.instantiateAt(Provider::getTemplate(name), at);
    }
    bool live(const std::string& name) const { return h.find(name) != nullptr; }
    // Finds popups by tag and not by name, so copies of the same popup are listed separately. The
    // cases compare the list in the order the runtime returns it.
    std::vector<std::string> openPopups() const {
        std::vector<std::string> names;
        for (engine::GameObject* p : h.rt.findAllWithTag("Popup")) names.push_back(p->name);
        return names;
    }
    Harness h;
};

TEST_F(Popups, ANewPopupClosesThoseOfOtherNamesOnly) {
    struct Case {
        std::vector<const char*> opened;
        std::vector<std::string> left;
    };
    // Two popups of one name stay side by side, as the second case shows with two PausePopups. In
    // the third the first AudioPopup closes the PausePopup and the second leaves its twin alone.
    const Case cases[] = {
        {{"AudioPopup", "PausePopup"}, {"PausePopup(Clone)"}},
        {{"PausePopup", "PausePopup"}, {"PausePopup(Clone)", "PausePopup(Clone)"}},
        {{"PausePopup", "AudioPopup", "AudioPopup"}, {"AudioPopup(Clone)", "AudioPopup(Clone)"}},
        {{"RatePopup", "WorldCompleted"}, {"WorldCompleted(Clone)"}},
    };
    for (const Case& c : cases) {
        for (const char* name : c.opened) {
            // Opened off centre on purpose: the popup has to put itself at (0, 0, -2) during
            // creation, as the position is checked before a frame has run.
            engine::GameObject& p = open(name, {1, 2, 3});
            EXPECT_EQ(p.transform().position(), (engine::Vec3{0, 0, -2})) << name;
            // Gives the replaced popup a frame to go before the next one opens.
            h.frames(1);
        }
        EXPECT_EQ(openPopups(), c.left) << c.opened.front() << " then " << c.opened.back();
        for (engine::GameObject* p : h.rt.findAllWithTag("Popup")) h.rt.destroy(*p);
        h.frames(1);
    }
}

// Vertical extent of a panel or a text, in world units.
struct Span {
    float bottom, top;
};
Span spanOf(const engine::GameObject& go) {
    const float y = go.transform().position().y;
    float half = go.transform().rectSize.y / 2;
    if (auto* tr = go.getComponent<engine::TextRenderer>()) half = tr->fontSize / 2;
    return {y - half, y + half};
}

// Rated, or with no store link (its "Rate Us First" could only be muted),
// the exit question drops the button and closes the gap with "Stay".
TEST_F(Popups, TheExitPopupDropsItsRateButtonOnceRatedOrWithNoStoreLink) {
    std::vector<std::array<float, 4>> margins;
    for (auto [rated, storeLink] : {std::pair{0, true}, {1, true}, {0, false}}) {
        h.prefs().setInt("RateStatus", rated);
        h.prefs().setString("Link.StoreUrl", storeLink ? "https://store.example/tessaline" : "http://");
        engine::GameObject& p = open("GameExitPopup");
        const engine::Vec3 ratePlace = ui::findDescendant(p, "Rate")->transform().position();
        h.frames(2);
        engine::GameObject* rate = ui::findDescendant(p, "Rate");
        engine::GameObject* kill = ui::findDescendant(p, "KillParent");
        ASSERT_NE(kill, nullptr);
        // The card keeps its margins round what it shows.
        engine::GameObject* card = p.findChild("Card");
        const Span cardSpan = spanOf(*card), edge = spanOf(*p.findChild("CardEdge"));
        const Span title = spanOf(*card->findChild("Title")), last = spanOf(*kill);
        margins.push_back({cardSpan.top - title.top, last.bottom - cardSpan.bottom, edge.top - cardSpan.top,
                           cardSpan.bottom - edge.bottom});
        if (rated || !storeLink) {
            EXPECT_EQ(rate, nullptr);
            EXPECT_NEAR(kill->transform().position().y, ratePlace.y, 0.6f) << "Stay closes the gap";
        } else {
            ASSERT_NE(rate, nullptr);
            EXPECT_NE(kill->transform().position(), ratePlace);
        }
        h.rt.destroy(p);
        h.frames(1);
    }
    ASSERT_EQ(margins.size(), 3u);
    for (size_t i = 1; i < margins.size(); ++i)
        for (size_t m = 0; m < 4; ++m) EXPECT_NEAR(margins[i][m], margins[0][m], 1e-3f) << i << " margin " << m;
}

TEST_F(Popups, TheWorldCompletedPopupNamesTheWorldAndHidesItsRateCardOnceRated) {
    // The popup takes the world from the run-wide store by its zero-based index, so 3 must give
    // worldName[3].
    SaveLevelInformation::find()->worldNum = 3;
    for (int rated : {0, 1}) {
        // Written before the popup opens, because its first tick reads the flag and decides about
        // the card.
        h.prefs().setInt("RateStatus", rated);
        engine::GameObject& p = open("WorldCompleted");
        h.frames(1);
        auto* text = p.findChild("CongCard/WorldCompletedText")->getComponent<engine::TextRenderer>();
        EXPECT_EQ(text->text, "You have successfully completed\n\"" + Constants::worldName[3] +
                                  "\"\n\nI hope you had lots of fun playing\nTessaline.It gives me immense\n"
                                  "satisfaction knowing players are enjoying\nthe game.");
        EXPECT_EQ(p.findChild("RateCard")->activeSelf(), rated == 0);
        // With the rate card hidden the congratulation card shifts from y 0 to -1.27; x and z stay
        // the same.
        EXPECT_EQ(p.findChild("CongCard")->transform().localPosition, (engine::Vec3{0, rated ? -1.27f : 0.f, -4}));
        h.rt.destroy(p);
        h.frames(1);
    }
}

// Once rated, the parts that are left are laid out for themselves: the
// trophy crowns the lowered congratulation card with the gap it has above
// the card when the rate card is shown.
TEST_F(Popups, TheWorldCompletedTrophySitsOnItsCardRatedOrNot) {
    float gaps[2];
    for (int rated : {0, 1}) {
        h.prefs().setInt("RateStatus", rated);
        engine::GameObject& p = open("WorldCompleted");
        h.frames(1);
        const Span trophy = spanOf(*ui::findDescendant(p, "Trophy"));
        const Span card = spanOf(*p.findChild("CongCard"));
        gaps[rated] = trophy.bottom - card.top;
        EXPECT_GE(gaps[rated], 0) << rated;
        h.rt.destroy(p);
        h.frames(1);
    }
    EXPECT_NEAR(gaps[1], gaps[0], 1e-4f);
}

// Once rated, the card past the last level page has only its title and
// stars, and the full-view prompt only its stars and close cross: each card
// is as tall as what it shows needs, not a tall card with a blank half.
TEST_F(Popups, TheRatedRateCardsHugWhatTheyShow) {
    struct Case {
        const char* popup;
        const char* card;
        engine::Vec3 at;
    };
    const Case cases[] = {{"RateLevelSelectPopup", "RateCard", {22.5f, -0.75f, 0}}, {"RatePopup", "Card", {0, 0, 0}}};
    for (const Case& c : cases)
        for (int rated : {0, 1}) {
            h.prefs().setInt("RateStatus", rated);
            engine::GameObject& p = open(c.popup, c.at);
            h.seconds(0.4f);
            const Span card = spanOf(*p.findChild(c.card));
            float lowest = card.top, highest = card.bottom;
            for (engine::GameObject* part : h.rt.allObjects()) {
                bool inside = false;
                for (engine::GameObject* o = part->parent(); o; o = o->parent()) inside = inside || o == &p;
                if (!inside || !part->activeInHierarchy() || part->name == "CardEdge" || part->name == c.card ||
                    part->name == "Blur")
                    continue;
                if (!part->getComponent<engine::TextRenderer>() && !part->getComponent<engine::SpriteRenderer>())
                    continue;
                const Span s = spanOf(*part);
                EXPECT_GE(s.bottom, card.bottom - 1e-4f) << c.popup << " " << rated << " " << part->name;
                EXPECT_LE(s.top, card.top + 1e-4f) << c.popup << " " << rated << " " << part->name;
                lowest = std::min(lowest, s.bottom);
                highest = std::max(highest, s.top);
            }
            // No more than a generous margin of empty card above or below the parts.
            EXPECT_LE(card.top - highest, 0.7f) << c.popup << " " << rated;
            EXPECT_LE(lowest - card.bottom, 0.7f) << c.popup << " " << rated;
            h.rt.destroy(p);
            h.frames(1);
        }
}

TEST_F(Popups, TheAudioPopupCaptionsFollowTheStoredSwitches) {
    // The stored volumes are read as switches with the limit at one half: 0.4 counts as off and
    // 0.5 already as on.
    const std::tuple<float, float, const char*, const char*> cases[] = {
        {1, 1, "UI - On", "Music - On"}, {0, 1, "UI - Off", "Music - On"},
        {1, 0, "UI - On", "Music - Off"}, {0.4f, 0.5f, "UI - Off", "Music - On"}};
    for (auto [ui, music, uiText, musicText] : cases) {
        h.prefs().setFloat("UiVolumeStatus", ui);
        // The key is spelt this way wherever it is stored. Correcting it on one side alone would
        // leave the caption at its default.
        h.prefs().setFloat("MusciVolumeStatus", music);
        engine::GameObject& p = open("AudioPopup");
        h.frames(1);
        EXPECT_EQ(ui::caption(*ui::findDescendant(p, "VolumeUi"))->text, uiText);
        EXPECT_EQ(ui::caption(*ui::findDescendant(p, "VolumeMusic"))->text, musicText);
        h.rt.destroy(p);
        h.frames(1);
    }
}

// A popup whose expected children are missing logs one line naming them,
// and its "KillParent" still closes it; a rate prompt without its parts
// logs one line and builds what it has.
TEST_F(Popups, APopupWithoutItsExpectedChildrenLogsAndStaysUsable) {
    // The name only contains "WorldCompleted", and the popup still looks for the children of that
    // kind, so the rules aren't tied to an exact name. Of the usual parts only "KillParent" is
    // made here.
    engine::Registry::addTemplate("WorldCompletedBare", [](engine::GameObject& root) {
        root.tag = "Popup";
        root.addComponent<PopupManager>();
        ui::makeButton(root.runtime(), "KillParent", "Close", "", {0, 0, 0}, {1, 1}, &root);
    });
    h.log.clear();
    engine::GameObject& p = h.rt.instantiate(*engine::Registry::findTemplate("WorldCompletedBare"));
    h.frames(3);
    // Three frames and still one line: the missing children are reported once, joined into a
    // single message, and not again on every tick.
    EXPECT_EQ(h.log.count("PopupManager: WorldCompletedBare(Clone) has no child CongCard/WorldCompletedText, "
                          "RateCard, CongCard"),
              1);
    EXPECT_FALSE(p.isPendingDestroy());
    ASSERT_TRUE(h.tapObject("KillParent"));
    EXPECT_FALSE(live("WorldCompletedBare(Clone)"));

    engine::Registry::addTemplate("RatePopupBare", [](engine::GameObject& root) {
        // Only the "sure" part is set and all the others stay unset, so the prompt has to skip
        // several stages and still reach this one.
        root.addComponent<RateUs>()->sure = engine::Registry::findTemplate("Rate");
    });
    h.log.clear();
    h.rt.instantiate(*engine::Registry::findTemplate("RatePopupBare"));
    // Waits past 0.3 s, when the last part of a full prompt appears, so a repeated log line would
    // have been counted too.
    h.seconds(0.5f);
    EXPECT_EQ(h.log.count("RateUs: RatePopupBare(Clone) has a part missing; it is left out"), 1);
    EXPECT_TRUE(live("Rate(Clone)"));
}

// The staged rate prompt: which parts exist at each moment, for both
// variants, rated or not.
TEST_F(Popups, TheRatePromptsBuildInStagesUnlessRated) {
    // Each row of partsAt holds the full list of parts, not just the new ones, so a part that
    // vanishes or comes early fails as well.
    struct Case {
        const char* popup;
        int rated;
        std::vector<std::vector<std::string>> partsAt;  // at 0, 0.1, 0.2, 0.3 s
    };
    const std::vector<std::string> none;
    // The full prompt has its backdrop from the start, while the level select card starts empty
    // and never gets one. Once rated, neither builds anything at any stage.
    const Case cases[] = {
        {"RatePopup", 0,
         {{"RateBlur(Clone)"},
          {"RateBlur(Clone)", "RateTitle(Clone)", "RateText(Clone)"},
          {"RateBlur(Clone)", "RateTitle(Clone)", "RateText(Clone)", "Rate(Clone)"},
          {"RateBlur(Clone)", "RateTitle(Clone)", "RateText(Clone)", "Rate(Clone)", "KillParent(Clone)"}}},
        {"RateLevelSelectPopup", 0,
         {none, {"RateCardText(Clone)"}, {"RateCardText(Clone)", "Rate(Clone)"},
          {"RateCardText(Clone)", "Rate(Clone)", "OpenWorldSelect(Clone)"}}},
        {"RatePopup", 1, {none, none, none, none}},
        {"RateLevelSelectPopup", 1, {none, none, none, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popup) + (c.rated ? " rated" : " unrated"));
        h.prefs().setInt("RateStatus", c.rated);
        engine::GameObject& p = open(c.popup, {12, -0.75f, 0});
        for (size_t stage = 0; stage < 4; ++stage) {
            // Stage 0 is checked straight after creation, before time moves, so what it lists was
            // built by the creation step itself. Each later stage adds 0.1 s.
            if (stage > 0) h.seconds(0.1f);
            std::vector<std::string> parts;  // the copies of part templates under the popup
            for (engine::GameObject* ch : p.children())
                if (ch->name.find("(Clone)") != std::string::npos) parts.push_back(ch->name);
            EXPECT_EQ(parts, c.partsAt[stage]) << "stage " << stage;
        }
        // Lets any stage still waiting run out before the prompt is destroyed and the next case
        // starts.
        h.seconds(1);
        h.rt.destroy(p);
        h.frames(1);
    }
}

// The card after the last level page builds on its own page: every part
// stands at the card's x, one page beyond the levels.
TEST_F(Popups, TheLevelSelectRateCardBuildsWhereItStands) {
    // 22.5 lies far from the screen centre, so a part placed in world coordinates instead of
    // relative to the card would miss the expected x.
    engine::GameObject& p = open("RateLevelSelectPopup", {22.5f, -0.75f, 0});
    h.seconds(0.4f);
    for (const char* part : {"RateCardText(Clone)", "Rate(Clone)", "OpenWorldSelect(Clone)"}) {
        engine::GameObject* go = p.findChild(part);
        ASSERT_NE(go, nullptr) << part;
        EXPECT_FLOAT_EQ(go->transform().position().x, 22.5f) << part;
        // The upper limit is the card's y plus 2.3, here 1.55; the parts must stand below it.
        EXPECT_LT(go->transform().position().y, -0.75f + 2.3f) << part;
    }
    // "Rate" from the card acts through its name, "(Clone)" and all.
    ASSERT_TRUE(h.tapObject("Rate(Clone)"));
    EXPECT_EQ(h.prefs().getInt("RateStatus", 0), 1);
}

// The three passes each open a new prompt and wait 0.4 s, as the buttons don't exist until 0.2 s
// and 0.3 s.
TEST_F(Popups, TheFullRatePromptsButtonsRateOrClose) {
    open("RatePopup");
    h.seconds(0.4f);
    ASSERT_TRUE(h.tapObject("KillParent(Clone)"));
    h.frames(1);
    EXPECT_FALSE(live("RatePopup(Clone)"));
    open("RatePopup");
    h.seconds(0.4f);
    ASSERT_TRUE(h.tapObject("Rate(Clone)"));
    EXPECT_EQ(h.prefs().getInt("RateStatus", 0), 1);
    // Enter presses the staged "Rate" as it presses other popups' main button.
    h.prefs().setInt("RateStatus", 0);
    // The flag had to go back to 0 first: a prompt opened after rating builds no parts, so Enter
    // would have no button to press.
    open("RatePopup");
    h.seconds(0.4f);
    // The key is held over one frame, as input is looked at while a frame runs; down and up
    // without a frame between could go unnoticed.
    h.rt.input().keyDown(engine::Key::Enter);
    h.frames(1);
    h.rt.input().keyUp(engine::Key::Enter);
    EXPECT_EQ(h.prefs().getInt("RateStatus", 0), 1);
}

// A fresh install has no store link (the built-in value is a bare scheme):
// then no popup interrupts play to ask for a rating, since its "Rate" could
// only be disabled. (The card past the last level page, which the player
// swipes to, keeps its parts: its "Back to worlds" works.)
TEST_F(Popups, WithNoStoreLinkNothingAsksForARating) {
    h.prefs().setString("Link.StoreUrl", "http://");

    engine::GameObject& world = open("WorldCompleted");
    h.frames(1);
    // RateStatus was never set here, so the missing link alone hides the card. The other card
    // moves to -1.27 just as it does once the game is rated.
    EXPECT_FALSE(world.findChild("RateCard")->activeSelf());
    EXPECT_EQ(world.findChild("CongCard")->transform().localPosition, (engine::Vec3{0, -1.27f, -4}));
    h.rt.destroy(world);
    h.frames(1);

    // The sixth start's main-menu prompt: only with a store link.
    for (bool withLink : {false, true}) {
        SCOPED_TRACE(withLink ? "with a store link" : "without a store link");
        h.prefs().setString("Link.StoreUrl", withLink ? "https://store.example/tessaline" : "http://");
        // A count of 5 stands for the sixth start. This and the flag below are static and keep
        // their values across screens and tests, so both are set in each pass.
        SplashScreenManager::sessionCount = 5;
        Generator::rateShownThisSession = false;
        h.enter("MainMenu");
        h.frames(2);
        EXPECT_EQ(live("RatePopup(Clone)"), withLink);
        // Leaves the menu so that the second pass enters it anew and the prompt is decided again.
        h.enter("Credits");
    }
}

// Replaces the SetUp of Popups without calling it, so these tests start on the main menu and no
// store link is set.
class FirstTime : public Popups {
protected:
    void SetUp() override {
        h.createRunWide();
        h.enter("MainMenu");
        h.seconds(2);
    }
    // An ASSERT in a helper ends only the helper, so after a failed tap the test goes on and its
    // later checks fail as well.
    void tapJourney() {
        ASSERT_TRUE(h.tapObject("DotJourney"));
        h.frames(1);
    }
};

TEST_F(FirstTime, ANewPlayerIsAskedInThreeStages) {
    tapJourney();
    EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
    EXPECT_TRUE(live("FirstTimeBlur(Clone)"));
    EXPECT_TRUE(live("FirstTimeQuestion(Clone)"));
    EXPECT_FALSE(live("FirstTimeYes(Clone)"));
    // Blur and question come with the tap, "Yes" 0.1 s later and "No" at 0.2 s. Checking that the
    // next part is still absent proves the order.
    h.seconds(0.1f);
    EXPECT_TRUE(live("FirstTimeYes(Clone)"));
    EXPECT_FALSE(live("FirstTimeNo(Clone)"));
    h.seconds(0.1f);
    EXPECT_TRUE(live("FirstTimeNo(Clone)"));
    // The parts stand on their own, not under the question's object.
    EXPECT_EQ(h.find("FirstTimeYes(Clone)")->parent(), nullptr);
    // The backdrop takes the taps meant for the menu below it.
    ASSERT_TRUE(h.tapObject("NightMode"));
    // tapObject() succeeds because a tap was made at that place. The unchanged FluxState is what
    // shows that the button under the backdrop didn't get it.
    EXPECT_EQ(h.prefs().getInt("FluxState", 0), 0);
    EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
}

TEST_F(FirstTime, TheBackKeyClosesTheQuestionUnanswered) {
    tapJourney();
    h.seconds(0.3f);
    h.back();
    h.frames(1);
    // The parts have no parent, so destroying the popup wouldn't take them along; each one has to
    // be closed, and each is checked.
    for (const char* part : {"FirstTimeTutorialPopup(Clone)", "FirstTimeBlur(Clone)", "FirstTimeQuestion(Clone)",
                             "FirstTimeYes(Clone)", "FirstTimeNo(Clone)"})
        EXPECT_FALSE(live(part)) << part;
    EXPECT_FALSE(h.rt.quitRequested());
    // Closing isn't an answer: nothing is stored, and therefore the next tap on the journey button
    // asks again.
    EXPECT_EQ(h.prefs().getInt("FirstTimeAsked", 0), 0);
    tapJourney();  // asked again
    EXPECT_TRUE(live("FirstTimeQuestion(Clone)"));
}

TEST_F(FirstTime, EnterPressesTheFilledAnswer) {
    tapJourney();
    h.seconds(0.3f);
    h.rt.input().keyDown(engine::Key::Enter);
    h.frames(1);
    h.rt.input().keyUp(engine::Key::Enter);
    h.frames(1);
    EXPECT_EQ(h.prefs().getInt("FirstTimeAsked", 0), 1);
    // The tutorial is where "Yes" leads, so Enter picked that answer and not "No", which leads to
    // the world select.
    EXPECT_EQ(Scene::CURRENT_SCENE, "InteractiveTutorial");
}

TEST_F(FirstTime, EitherAnswerIsStoredAndLeadsOn) {
    const std::pair<const char*, const char*> answers[] = {{"FirstTimeYes(Clone)", "InteractiveTutorial"},
                                                           {"FirstTimeNo(Clone)", "WorldSelect"}};
    for (auto [answer, screen] : answers) {
        // The first answer is stored as 1, which would keep the question from appearing in the
        // second pass.
        h.prefs().setInt("FirstTimeAsked", 0);
        h.enter("MainMenu");
        h.seconds(2);
        tapJourney();
        h.seconds(0.3f);
        ASSERT_TRUE(h.tapObject(answer));
        h.frames(1);
        EXPECT_EQ(Scene::CURRENT_SCENE, screen) << answer;
        EXPECT_EQ(h.prefs().getInt("FirstTimeAsked", 0), 1) << answer;
    }
}

TEST_F(FirstTime, NoQuestionOnceAnsweredOrOnceALevelIsDone) {
    // Either key is enough alone. A stored 0 means that level 0 of that world is completed,
    // whereas -1 means none is.
    const std::pair<const char*, int> cases[] = {{"FirstTimeAsked", 1}, {"World1Leve5Completed", 0}};
    for (auto [key, value] : cases) {
        h.prefs().setInt("FirstTimeAsked", 0);
        // Must follow the reset above: in the first case both lines write the same key, and the 1
        // has to win.
        h.prefs().setInt(key, value);
        h.enter("MainMenu");
        h.seconds(2);
        tapJourney();
        EXPECT_EQ(Scene::CURRENT_SCENE, "WorldSelect") << key;
        EXPECT_FALSE(live("FirstTimeQuestion(Clone)")) << key;
        // Puts back the value that means "nothing yet", 0 for the answer and -1 for progress. The
        // std::string makes this compare the text and not two pointers.
        h.prefs().setInt(key, key == std::string("FirstTimeAsked") ? 0 : -1);
    }
}

TEST_F(Popups, WinTextsAreDrawnFromTheWholeListAndStateTextsPickTheSecond) {
    // Texts set with the object, as a template sets them before its
    // components' creation steps run.
    engine::Registry::addTemplate("WinTextTest", [](engine::GameObject& root) {
        root.addComponent<engine::TextRenderer>()->text = "own";
        root.addComponent<WinTextManager>()->winTextStr = {"a", "b", "c"};
    });
    engine::Registry::addTemplate("WinTextEmpty", [](engine::GameObject& root) {
        root.addComponent<engine::TextRenderer>()->text = "own";
        root.addComponent<WinTextManager>();
    });
    engine::Registry::addTemplate("StateTextTest", [](engine::GameObject& root) {
        root.addComponent<engine::TextRenderer>()->text = "own";
        root.addComponent<StateTextSetter>()->stateTexts = {"first", "second", "third"};
    });
    // The text is settled when instantiate() returns, so no frame is needed. Destroying only marks
    // the object, which is why its component can still be read in the next line.
    auto textOf = [&](const char* name) {
        engine::GameObject& t = h.rt.instantiate(*engine::Registry::findTemplate(name));
        h.rt.destroy(t);
        return t.getComponent<engine::TextRenderer>()->text;
    };
    std::set<std::string> seen;
    // With three even chances, 200 draws miss one of the texts with practically no probability.
    // The exact set also rules out "own", so a text from the list always replaces it.
    for (int i = 0; i < 200; ++i) seen.insert(textOf("WinTextTest"));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    // With no list to draw from, the text the object came with stays.
    EXPECT_EQ(textOf("WinTextEmpty"), "own");
    EXPECT_EQ(textOf("StateTextTest"), "second");
}

TEST_F(Popups, EveryPopupTemplateTheGameNamesExists) {
    // The popups are looked up by name at run time, so a misspelt or unregistered template gives
    // no compile error; it shows here as a null.
    for (const char* name : {"PausePopup", "AudioPopup", "RatePopup", "RateLevelSelectPopup", "WorldCompleted",
                             "LevelCompletedPopup", "SolverEarned", "Collaborate", "DotInfinityFeedback",
                             "GameExitPopup", "FirstTimeTutorialPopup"})
        EXPECT_NE(engine::Registry::findTemplate(name), nullptr) << name;
}

TEST_F(Popups, TheCreditsCollaborateButtonOpensTheCollaborationCard) {
    h.seconds(0.5f);  // the credits' links appear one after another
    ASSERT_TRUE(h.tapObject("Collaborate"));
    EXPECT_TRUE(live("Collaborate(Clone)"));
    // The link is stored after the card has opened and is still the one followed, so it is read on
    // tap and not when the card is built.
    h.prefs().setString("Link.Collaborate", "mailto:hello@tessaline.app");
    ASSERT_TRUE(h.tapObject("CollaborateContact"));
    ASSERT_FALSE(h.rt.platform().openedUrls.empty());
    EXPECT_EQ(h.rt.platform().openedUrls.back(), "mailto:hello@tessaline.app");
}

}  // namespace
