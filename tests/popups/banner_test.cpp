// The in-house banner: the run-wide request count, the candidates the stored
// flags leave, the draw, the texts by kind and the action on tap.
#include <gtest/gtest.h>

#include <map>

#include "analytics/clients/analytics_client.h"
#include "art/art.h"
#include "screens/banner/banner.h"
#include "screens/banner/banner_card.h"
#include "support/harness.h"

namespace {

// The banner names of the analytics events of that name sent so far.
std::vector<std::string> bannerEvents(const std::string& eventName) {
    // Gathers one entry per matching parameter, in the order the events were recorded, so back()
    // on the result is the latest banner. The value must hold a string: std::get throws on another
    // alternative and fails the test.
    std::vector<std::string> names;
    for (const engine::Event& e : AnalyticsClient::recent()) {
        if (e.name != eventName) continue;
        for (const auto& [key, value] : e.params)
            if (key == "InHouseBannerName") names.push_back(std::get<std::string>(value));
    }
    return names;
}
std::vector<std::string> showed() { return bannerEvents("InHouseBannerShowed"); }
std::vector<std::string> clicked() { return bannerEvents("InHouseBannerClicked"); }

// The preferences that decide which kinds are still on offer: 1 means done, 0 not done. The
// "com.corvane" entries are package ids, each standing for one app to promote. A flag left out of
// this list would keep its kind among the candidates after doneEverything().
const char* const kFlags[] = {"RateStatus",         "IsGameShared", "IsFbLiked",           "IsTwitterFollowed",
                              "IsYouTubeSuscribed", "IsFeedGiven",  "com.corvane.spindra", "com.corvane.hexloom",
                              "com.corvane.lumiflow"};

class BannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        art::registerAll();
        h.createRunWide();
        h.enter("Credits");
        // Every link leads somewhere, so every kind can be offered.
        h.prefs().setString("Link.StoreUrl", "https://store.example/tessaline");
        h.prefs().setString("Link.FacebookPage", "https://social.example/corvane");
        h.prefs().setString("Link.TwitterPage", "https://micro.example/corvane");
        h.prefs().setString("Link.YoutubePage", "https://video.example/corvane");
        h.prefs().setString("Link.SupportEmail", "hello@tessaline.app");
    }
    // The frequency is static and outlives the harness, and some tests set it to 0 or 1. Without
    // this the 25th-request test would depend on what ran before it.
    void TearDown() override { Banner::BANNER_SHOW_FREQUENCY = 25; }
    // Sets all nine flags first and clears the exceptions after, so a second call in the same test
    // starts from a known state and keeps nothing of the previous one.
    void doneEverything(std::initializer_list<const char*> except = {}) {
        for (const char* flag : kFlags) h.prefs().setInt(flag, 1);
        for (const char* flag : except) h.prefs().setInt(flag, 0);
    }
    // One banner request: a banner created and its first tick run. Null
    // when the banner did not stay.
    Banner* request() {
        // The banner decides whether it stays in its first tick, not while it is being made, hence
        // the one frame before the check. Both removal states are tested, since the object may be
        // only marked for removal or already gone by then.
        engine::GameObject& go = banner::makeBanner(h.rt, nullptr, {0, 0, 0}, 0);
        h.frames(1);
        return go.isDestroyed() || go.isPendingDestroy() ? nullptr : go.getComponent<Banner>();
    }
    std::string text(Banner& b, const char* child) {
        return b.gameObject().findChild(child)->getComponent<engine::TextRenderer>()->text;
    }
    Harness h;
};

// Requests that show nothing still count, so the count runs on from 1 to 75 and the banner stays
// at 25, 50 and 75. Banners that stay are destroyed by the test so they don't pile up.
TEST_F(BannerTest, OnlyEvery25thRequestOfARunShowsTheBanner) {
    std::vector<int> shown;
    for (int i = 1; i <= 75; ++i) {
        Banner* b = request();
        if (b) {
            shown.push_back(i);
            h.rt.destroy(b->gameObject());
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{25, 50, 75}));
    EXPECT_EQ(Banner::bannerRequestCounter, 75);
    // Only the three banners that stayed were reported; the 72 that removed themselves sent no
    // event.
    EXPECT_EQ(showed().size(), 3u);
}

TEST_F(BannerTest, TheRequestCountStartsAgainWithEveryRun) {
    for (int i = 0; i < 10; ++i) request();
    EXPECT_EQ(Banner::bannerRequestCounter, 10);
    // Constructing another Harness is enough to bring the static count back to 0; no run-wide
    // objects are created in it and no screen is entered.
    Harness next;
    EXPECT_EQ(Banner::bannerRequestCounter, 0);
}

TEST_F(BannerTest, TheCandidatesFollowTheStoredFlagsAndTheLinks) {
    using T = BannerType;
    // Expected lists are compared in order as well as content: HAPPINESS comes first, then the
    // kinds in a fixed order, with RATE entered twice and APP once per app still to be promoted.
    struct Case {
        std::vector<const char*> notDone;
        std::vector<BannerType> expected;
        std::vector<std::string> pendingApps;
    };
    const Case cases[] = {
        {{}, {T::HAPPINESS}, {}},
        {{"RateStatus"}, {T::HAPPINESS, T::RATE, T::RATE}, {}},
        {{"IsFeedGiven", "IsGameShared"}, {T::HAPPINESS, T::SHARE, T::FEEDBACK}, {}},
        {{"com.corvane.lumiflow", "com.corvane.spindra"},
         {T::HAPPINESS, T::APP, T::APP},
         {"com.corvane.spindra", "com.corvane.lumiflow"}},
        {{"RateStatus", "IsGameShared", "IsFbLiked", "IsTwitterFollowed", "IsYouTubeSuscribed", "IsFeedGiven",
          "com.corvane.hexloom"},
         {T::HAPPINESS, T::RATE, T::RATE, T::SHARE, T::FB_PAGE, T::TWITTER_PAGE, T::YOUTUBE_PAGE, T::FEEDBACK, T::APP},
         {"com.corvane.hexloom"}},
    };
    // One banner serves all the cases and no frame is run, so its first tick can't remove it.
    // buildCandidates() is called on it again and again, which also shows that
    // appsPendingForReview is rebuilt each time and doesn't grow.
    engine::GameObject& go = banner::makeBanner(h.rt, nullptr, {0, 0, 0}, 0);
    Banner& b = *go.getComponent<Banner>();
    for (const Case& c : cases) {
        doneEverything({});
        for (const char* flag : c.notDone) h.prefs().setInt(flag, 0);
        EXPECT_EQ(b.buildCandidates(), c.expected) << c.notDone.size();
        // The order of the pending apps is the game's own, not that of the flags: the fourth case
        // clears lumiflow before spindra and still expects spindra first.
        EXPECT_EQ(b.appsPendingForReview, c.pendingApps);
    }
    // A kind whose link has no host is not offered: the built-in store and
    // social links are bare schemes, the support address is empty.
    for (const char* key : {"Link.StoreUrl", "Link.FacebookPage", "Link.SupportEmail"}) h.prefs().setString(key, "");
    // Four kinds are not done, but three of their links are now empty, which drops RATE, FB_PAGE
    // and FEEDBACK. TWITTER_PAGE keeps the link from SetUp, and HAPPINESS needs none.
    doneEverything({"RateStatus", "IsFbLiked", "IsFeedGiven", "IsTwitterFollowed"});
    EXPECT_EQ(b.buildCandidates(), (std::vector<BannerType>{T::HAPPINESS, T::TWITTER_PAGE}));
}

TEST_F(BannerTest, APlayerWhoHasDoneEverythingGetsNoBanner) {
    doneEverything();
    // The next request is the 25th and so due to be shown. That leaves the lack of other
    // candidates as the reason why no banner stays.
    Banner::bannerRequestCounter = 24;
    h.log.clear();
    EXPECT_EQ(request(), nullptr);
    EXPECT_EQ(Banner::bannerRequestCounter, 25);
    EXPECT_TRUE(showed().empty());
    // The log line proves that the draw took place: HAPPINESS was the sole candidate and was
    // drawn, yet the banner removed itself and reported nothing.
    EXPECT_TRUE(h.log.contains("Banner type: HAPPINESS"));
}

// Before rating, RATE stands twice in the list of eight: a seeded draw over
// many shown banners finds it twice as often as any other single kind.
TEST_F(BannerTest, RateIsTwiceAsLikelyBeforeRating) {
    doneEverything({"RateStatus", "IsGameShared", "IsFbLiked", "IsTwitterFollowed", "IsYouTubeSuscribed",
                    "IsFeedGiven"});
    Banner::BANNER_SHOW_FREQUENCY = 1;
    // Seeding makes the run of draws repeatable, so the tolerances below can't fail by chance from
    // one run to the next.
    h.rt.random().seed(20261224);
    std::map<std::string, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        Banner* b = request();
        ASSERT_NE(b, nullptr);
        ++counts[b->getBannerName()];
        h.rt.destroy(b->gameObject());
    }
    // The eight entries are seven kinds, as RATE fills two of them. The apps are all done, so
    // "App" must not turn up.
    ASSERT_EQ(counts.size(), 7u);
    for (const auto& [name, n] : counts) {
        // With 4000 draws "Rate" should come near 1000 and each other kind near 500. The
        // tolerances allow 900 to 1100 and 420 to 580.
        const double share = double(n) / draws;
        if (name == "Rate") EXPECT_NEAR(share, 2.0 / 8, 0.025) << name;
        else EXPECT_NEAR(share, 1.0 / 8, 0.02) << name;
    }
    // Averages the six other kinds, for instance (4000 - 1000) / 6 = 500, so the ratio 1000 / 500
    // is 2.
    const double others = double(draws - counts["Rate"]) / 6;
    EXPECT_NEAR(counts["Rate"] / others, 2.0, 0.25);
}

TEST_F(BannerTest, BannerNamesByKind) {
    using T = BannerType;
    // A value outside the known kinds gets the same name as YOUTUBE_PAGE, so that name alone
    // doesn't tell the two apart in the events.
    const std::pair<BannerType, const char*> cases[] = {
        {T::APP, "App"},           {T::RATE, "Rate"},         {T::SHARE, "Share"},
        {T::FB_PAGE, "Facebook"},  {T::TWITTER_PAGE, "Twitter"}, {T::YOUTUBE_PAGE, "Out Of This World"},
        {T::FEEDBACK, "Feedback"}, {T::HAPPINESS, "Happiness"}, {BannerType(42), "Out Of This World"}};
    for (auto [type, name] : cases) EXPECT_EQ(Banner::getBannerName(type), name) << int(type);
}

// Each kind fills the card from its row of the texts table and acts on tap:
// its flag stored, its link opened, the click reported, the banner removed.
TEST_F(BannerTest, EachKindShowsItsTextsAndActsOnTap) {
    struct Case {
        const char* left;  // the one thing not done yet
        const char* header;
        const char* title;
        const char* description;
        const char* cta;
        const char* name;
        std::string opened;
    };
    const Case cases[] = {
        {"RateStatus", "Do you have a moment?", "Rate Us", "We read each and every review", "Rate", "Rate",
         "https://store.example/tessaline"},
        {"IsFbLiked", "Lets be friends", "Like On Facebook", "Join us on Fb to connect", "Facebook", "Facebook",
         "https://social.example/corvane"},
        {"IsTwitterFollowed", "Tweet #Corvane", "Follow On Twitter", "Stay updated for new games & features",
         "Twitter", "Twitter", "https://micro.example/corvane"},
        {"IsYouTubeSuscribed", "Videos are the best", "Suscribe On YouTube", "We have only 1 video till date :P",
         "YouTube", "Out Of This World", "https://video.example/corvane"},
        {"IsFeedGiven", "We are listening", "Have a suggestion>", "Write to us, and we'll get it done", "Write",
         "Feedback", "mailto:hello@tessaline.app"},
        {"com.corvane.hexloom", "More games from us", "Hexloom", "Weave hexagon tiles into one calm pattern",
         "Download", "App", "market://details?id=com.corvane.hexloom"},
    };
    Banner::BANNER_SHOW_FREQUENCY = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        doneEverything({c.left});
        Banner* b = nullptr;
        // With one thing left to do the draw is between HAPPINESS and that kind, so it is repeated
        // until the kind comes up. At even odds 50 misses in a row are practically impossible. The
        // rejected banner is destroyed before the next request, because the tap below finds its
        // target by name.
        for (int tries = 0; tries < 50 && !(b && b->bannerType != BannerType::HAPPINESS); ++tries) {
            if (b) h.rt.destroy(b->gameObject());
            b = request();
        }
        ASSERT_TRUE(b && b->bannerType != BannerType::HAPPINESS);
        EXPECT_EQ(text(*b, "BannerHeader"), c.header);
        EXPECT_EQ(text(*b, "BannerTitle"), c.title);
        EXPECT_EQ(text(*b, "BannerDescription"), c.description);
        EXPECT_EQ(text(*b, "BannerCTAText"), c.cta);
        EXPECT_TRUE(b->gameObject().findChild("BannerCTA")->activeSelf());
        EXPECT_NE(b->gameObject().findChild("BannerIcon")->getComponent<engine::SpriteRenderer>()->sprite, nullptr);
        // The object is kept by reference before the tap, since the tap removes the banner and b
        // must not be used after it.
        engine::GameObject& go = b->gameObject();
        ASSERT_TRUE(h.tapObject("Banner"));
        EXPECT_TRUE(go.isPendingDestroy() || go.isDestroyed());
        EXPECT_EQ(h.prefs().getInt(c.left, 0), 1);
        ASSERT_FALSE(h.rt.platform().openedUrls.empty());
        EXPECT_EQ(h.rt.platform().openedUrls.back(), c.opened);
        ASSERT_FALSE(clicked().empty());
        EXPECT_EQ(clicked().back(), c.name);
        EXPECT_EQ(showed().back(), c.name);
        // Lets the removal finish, so the next case can't find this banner under the same name.
        h.frames(1);
    }
}

TEST_F(BannerTest, TheFriendlyWordHasNoCallToActionAndDoesNothingOnTap) {
    // SHARE has to stay open: with everything done HAPPINESS would be the only candidate and the
    // banner would not stay at all.
    doneEverything({"IsGameShared"});
    Banner::BANNER_SHOW_FREQUENCY = 1;
    Banner* b = nullptr;
    for (int tries = 0; tries < 50 && !(b && b->bannerType == BannerType::HAPPINESS); ++tries) {
        if (b) h.rt.destroy(b->gameObject());
        b = request();
    }
    ASSERT_TRUE(b && b->bannerType == BannerType::HAPPINESS);
    EXPECT_EQ(text(*b, "BannerHeader"), "Let us tell you a secret");
    EXPECT_EQ(text(*b, "BannerTitle"), "Happy To Have You");
    EXPECT_EQ(text(*b, "BannerDescription"), "Your are awesome and we hope\nyou have a wonderdul day.");
    EXPECT_FALSE(b->gameObject().findChild("BannerCTA")->activeSelf());
    EXPECT_FALSE(b->gameObject().findChild("BannerCTAText")->activeSelf());
    // The tap must add no opened link, so the count from before it is compared. The click itself
    // is still reported, under "Happiness".
    const size_t opened = h.rt.platform().openedUrls.size();
    ASSERT_TRUE(h.tapObject("Banner"));
    EXPECT_EQ(h.rt.platform().openedUrls.size(), opened);
    EXPECT_EQ(h.prefs().getInt("IsGameShared", 0), 0);
    EXPECT_EQ(clicked().back(), "Happiness");
}

// On the world select the banner sits under the tiles and inside the view at
// every window shape.
TEST_F(BannerTest, TheWorldSelectBannerFitsUnderTheTilesAtEveryWindowShape) {
    doneEverything({"RateStatus"});
    for (auto [w, hgt] : {std::pair{540, 960}, {720, 960}, {540, 1260}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        h.rt.camera().setViewport(w, hgt);
        // Makes the banner that the world select requests for itself the 25th, so it is shown.
        // This is set again for every shape, as each entry uses up a request.
        Banner::bannerRequestCounter = 24;
        h.enter("WorldSelect");
        h.seconds(0.8f);  // the world tiles appear one after another
        engine::GameObject* b = h.find("Banner");
        ASSERT_NE(b, nullptr);
        // The position is the banner's centre, so half its height leads to each edge. The view is
        // centred on y 0, which puts its lower edge at minus half the visible height.
        const float bottom = b->transform().position().y - banner::kSize.y / 2;
        const float top = b->transform().position().y + banner::kSize.y / 2;
        EXPECT_GE(bottom, -h.rt.camera().visibleWorldHeight() / 2);
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* tile = h.find("World " + std::to_string(i));
            ASSERT_NE(tile, nullptr);
            EXPECT_LT(top, tile->transform().position().y - tile->transform().rectSize.y / 2) << i;
        }
        // Compares half widths and doesn't read the banner's x, so it shows that the banner fits
        // when centred on x 0.
        EXPECT_LE(banner::kSize.x / 2, h.rt.camera().visibleWorldWidth() / 2);
    }
}

TEST_F(BannerTest, AShowFrequencyOfZeroShowsEveryRequestInsteadOfDividingByZero) {
    doneEverything({"RateStatus"});
    Banner::BANNER_SHOW_FREQUENCY = 0;
    EXPECT_NE(request(), nullptr);
}

TEST_F(BannerTest, ABannerWithoutItsChildrenStillCountsAndActs) {
    engine::GameObject& bare = h.rt.createObject("Bare");
    bare.tag = "Banner";
    // Adding the component runs no tick yet, so the frequency and the flags set after it still
    // apply to its first one.
    auto* b = bare.addComponent<Banner>();
    Banner::BANNER_SHOW_FREQUENCY = 1;
    doneEverything({"RateStatus"});
    h.frames(1);
    EXPECT_EQ(Banner::bannerRequestCounter, 1);
    // Called directly, as the bare object has nothing to tap. The click is reported once whichever
    // of the two kinds, HAPPINESS or RATE, was drawn.
    b->performBanerAction();
    EXPECT_EQ(clicked().size(), 1u);
}

}  // namespace
