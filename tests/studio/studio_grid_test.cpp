// The studio's tiles: names, places, sprites and pages, at the window shapes
// the look tests use; and the page dots and buttons on entry.
#include "motion/utility_class.h"
#include "scene/tags.h"
#include "screens/dot_studio/dot_shape_grid_creator.h"
#include "screens/selection/page_counter_manager.h"
#include "studio/studio_fixture.h"
#include "theme/constants.h"

namespace {

using Studio = StudioFixture;

// The window shape is set before the screen is entered again, so the tiles checked were built for
// that shape. Expected places are worked out here from n alone and compared to 1e-4 world units.
TEST_F(Studio, SixtyTilesInPageRowColumnOrderOnThreePagesAtEveryWindowShape) {
    for (auto [w, hgt] : {std::pair{540, 960}, {720, 960}, {540, 1260}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        h.rt.camera().setViewport(w, hgt);
        openStudio();
        const float page = viewWidth();
        const float c = DotShapeGridCreator::kShapeSize * DotShapeGridCreator::kTileScale, a = c + 0.5f;
        // The corner is that of a full page, 6 rows by 4 columns or 24 tiles; the third page hangs
        // from the same corner though it fills three rows.
        const engine::Vec2 p = UtilityClass::GetTopLeftPosition(6, 4, c, 0.5f, 0);
        std::vector<engine::GameObject*> tiles = h.rt.findAllWithTag(Tags::DOT_SHAPE);
        ASSERT_EQ(tiles.size(), 60u);
        int perPage[3] = {0, 0, 0};
        for (int n = 0; n < 60; ++n) {
            engine::GameObject& t = *tiles[size_t(n)];
            ASSERT_EQ(t.name, "DotShape " + std::to_string(n));  // creation order is page-row-column order
            // For n = 59: page 59 / 24 = 2, place on the page 59 % 24 = 11, row 11 / 4 = 2, column
            // 59 % 4 = 3. The column can leave out the page because 24 is a multiple of 4.
            const int pg = n / 24, row = n % 24 / 4, column = n % 4;
            const engine::Vec3 at = t.transform().position();
            EXPECT_NEAR(at.x, page * float(pg) + p.x + a * float(column), 1e-4f) << t.name;
            EXPECT_NEAR(at.y, p.y - 0.1f - a * float(row), 1e-4f) << t.name;
            EXPECT_EQ(t.getComponent<engine::SpriteRenderer>()->sprite, Constants::getSpriteOfIndex(n)) << t.name;
            EXPECT_EQ(t.parent()->name, "1");
            EXPECT_EQ(t.parent()->parent()->name, "DotStudioItemContainer");
            ASSERT_NE(t.findChild("Select"), nullptr);
            EXPECT_FALSE(t.findChild("Select")->activeSelf()) << t.name;
            ++perPage[pg];
        }
        EXPECT_EQ(perPage[0], 24);
        EXPECT_EQ(perPage[1], 24);
        EXPECT_EQ(perPage[2], 12);
        // Rows 0 to 2 only on the third page, "More" below them.
        EXPECT_NEAR(tiles[59]->transform().position().y, p.y - 0.1f - 2 * a, 1e-4f);
        engine::Vec3 more = h.find("More")->transform().position();
        EXPECT_NEAR(more.x, 2 * page, 1e-4f);
        EXPECT_NEAR(more.y, -1.25f, 1e-4f);
        // Each page's grid is centred on its page.
        EXPECT_NEAR(tiles[0]->transform().position().x + tiles[3]->transform().position().x, 0, 1e-4f);
        EXPECT_NEAR(tiles[24]->transform().position().x + tiles[27]->transform().position().x, 2 * page, 1e-4f);
        EXPECT_EQ(h.find("DotShape 60"), nullptr);
    }
}

TEST_F(Studio, EntryShowsPageOneDotSaveAndThenResetAndNothingChosen) {
    h.prefs().setFloat(Pref::VOLUME_STATUS, 0.25f);
    h.enter("MainMenu");
    h.enter("DotStudio");  // the entry step shows "Save" at once, "Reset" 0.1 s later
    EXPECT_NE(h.find("SaveDotStudio"), nullptr);
    EXPECT_EQ(h.find("ResetDotStudio"), nullptr);
    // 0.05 s is 3 frames and the 0.06 s below rounds up to 4, so "Reset" is looked for on both
    // sides of its 0.1 s delay: after 0.05 s and after 7 frames, about 0.117 s.
    h.seconds(0.05f);
    EXPECT_EQ(h.find("ResetDotStudio"), nullptr);
    h.seconds(0.06f);
    EXPECT_NE(h.find("ResetDotStudio"), nullptr);

    DotStudioManager& m = manager();
    EXPECT_EQ(m.currentScreen, 0);
    EXPECT_EQ(m.selectDotShapeIndex, -1);
    EXPECT_EQ(m.minSwipeDistX, 100);
    EXPECT_FLOAT_EQ(m.defaultShapeScale, 0.75f);
    EXPECT_FLOAT_EQ(m.screenSize.x, viewWidth());
    EXPECT_FLOAT_EQ(m.gameObject().getComponent<engine::AudioSource>()->volume, 0.25f);
    // Red is above 1, so the match needs the colour kept unclamped. The loop compares two truth
    // values, so a second dot in this colour fails as well.
    const engine::Color current{1.6129032f, 0.4117647f, 0, 1};
    for (int dot = 1; dot <= 3; ++dot) {
        auto* sr = h.find("PageCounter")->findChild(std::to_string(dot))->getComponent<engine::SpriteRenderer>();
        EXPECT_EQ(sr->color == current, dot == 1) << dot;
    }
    for (int n = 0; n < 60; ++n) EXPECT_FALSE(highlighted(n)) << n;
}

}  // namespace

namespace {

// Top and bottom world y of an object's sprite as drawn.
std::pair<float, float> verticalExtent(const engine::GameObject& go) {
    // The half height takes in the scale of the parents, and the result is right for a sprite
    // centred on its object. The object must have a SpriteRenderer, as the pointer is used
    // unchecked.
    const auto* sr = go.getComponent<engine::SpriteRenderer>();
    const float half = sr->drawSize().y * go.transform().lossyScale().y / 2;
    const float y = go.transform().position().y;
    return {y + half, y - half};
}

TEST_F(Studio, ThePartsStackWithoutOverlapBetweenTheBarAndTheViewBottomAtEveryWindowShape) {
    for (auto [w, hgt] : {std::pair{540, 960}, {720, 960}, {540, 1260}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        h.rt.camera().setViewport(w, hgt);
        openStudio();
        const float barBottom = verticalExtent(*h.find("TopBar")).second;
        const float previewTop = verticalExtent(*h.find("PreviewCard")).first;
        const float previewBottom = verticalExtent(*h.find("PreviewCard")).second;
        // The starting values lie far outside the view, so the first card replaces both. Cards of
        // all three pages count, which works because the pages differ in x and share their row
        // heights.
        float gridTop = -1e9f, gridBottom = 1e9f;
        for (engine::GameObject* t : h.rt.findAllWithTag(Tags::DOT_SHAPE)) {
            auto [top, bottom] = verticalExtent(*t->findChild("Card"));
            gridTop = std::max(gridTop, top);
            gridBottom = std::min(gridBottom, bottom);
        }
        const float dotsTop = verticalExtent(*h.find("PageCounter")->findChild("1")).first;
        const float dotsBottom = verticalExtent(*h.find("PageCounter")->findChild("1")).second;
        const float buttonsTop = verticalExtent(*h.find("SaveDotStudio")).first;
        const float buttonsBottom = verticalExtent(*h.find("SaveDotStudio")).second;
        const float viewBottom = -h.rt.camera().visibleWorldHeight() / 2;
        // World y grows upwards, so the top of a part must lie strictly below the bottom of the
        // part above it; touching edges fail too.
        EXPECT_LT(previewTop, barBottom);
        EXPECT_LT(gridTop, previewBottom);
        EXPECT_LT(dotsTop, gridBottom);
        EXPECT_LT(buttonsTop, dotsBottom);
        EXPECT_GT(buttonsBottom, viewBottom + 0.1f);
        // "Reset" and "Save" share one row.
        EXPECT_NEAR(verticalExtent(*h.find("ResetDotStudio")).first, buttonsTop, 1e-4f);
    }
}

}  // namespace

namespace {

// The page turn settles before the resize, and the studio gets one frame to follow the new width.
// Tiles 24 and 27 end the first row of the second page, so their x adds up to 0 when that page is
// centred in the view.
TEST_F(Studio, AfterTheWindowWidensThePageInViewStaysCentredAndTheOthersStayOut) {
    openStudio();
    manager().swipeTo(1);
    h.seconds(0.3f);
    h.rt.camera().setViewport(720, 960);
    h.frames(1);
    const float half = viewWidth() / 2;
    auto x = [&](int n) { return tile(n).transform().position().x; };
    EXPECT_NEAR(x(24) + x(27), 0, 1e-4f);
    EXPECT_NEAR(manager().screenSize.x, viewWidth(), 1e-4f);
    // Tiles 3 and 23 are in the right column of the first page and 48 is in the left column of the
    // third: the columns nearest to the view on either side.
    for (int n : {3, 23, 48}) EXPECT_GT(std::abs(x(n)), half + 0.5f) << n;
    // 150 pixels to the left is beyond the 100 of minSwipeDistX, so the drag turns one page, from
    // 1 to 2.
    swipe(-150);
    EXPECT_EQ(manager().currentScreen, 2);
    EXPECT_NEAR(x(48) + x(51), 0, 1e-4f);
    EXPECT_NEAR(h.find("More")->transform().position().x, 0, 1e-4f);
}

}  // namespace
