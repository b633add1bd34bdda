/*
 * Checks how camera and window size turn into world sizes, edge positions and font sizes. Tests
 * change the viewport or camera position on the Harness and then ask the static helpers, which
 * read that camera. The default window is 540 x 960 showing 10 units of height, which is where
 * 5.625 and its half, 2.8125, come from.
 */
#include <gtest/gtest.h>

#include "corvane/extensions/screen_extensions.h"
#include "corvane/gui_corrector.h"
#include "corvane/match_camera_to_fit.h"
#include "corvane/screen_utils.h"
#include "support/harness.h"

using Corvane::Extensions::ScreenExtensions;
using Corvane::Extensions::ScreenPosition;

TEST(ScreenUtils, ScreenSizeRoundsHalvesToEven) {
    Harness h;
    // A window wider than 9:16 shows 10 units of height and 10 x aspect of width.
    struct Case {
        int pixelWidth;
        float width;
    };
    // 10.5, 11.5 and 12.5 go to 10, 12 and 12, where rounding halves up would give 11, 12 and 13.
    // The last two rows, 10.4 and 10.6, show ordinary rounding on either side of a half.
    const Case cases[] = {{1050, 10}, {1150, 12}, {1250, 12}, {1000, 10}, {1040, 10}, {1060, 11}};
    for (const Case& c : cases) {
        h.rt.camera().setViewport(c.pixelWidth, 1000);
        engine::Vec2 size = ScreenUtils::getScreenSize();
        EXPECT_EQ(size.x, c.width) << c.pixelWidth;
        EXPECT_EQ(size.y, 10);
    }
    h.rt.camera().setViewport(540, 960);
    EXPECT_EQ(ScreenUtils::getScreenSize(), engine::Vec2(6, 10));  // 5.625 rounds up
}

TEST(ScreenUtils, CornersAndCentreFollowTheCamera) {
    Harness h;
    h.rt.camera().position = {1, 2, -10};
    using L = ScreenUtils::ScreenLocation;
    EXPECT_EQ(ScreenUtils::getScreenCenter(), engine::Vec2(1, 2));
    // Half the width is 2.8125 and half the height is 5, added to or taken from the camera's (1,
    // 2).
    EXPECT_EQ(ScreenUtils::getScreenExtremePoint(L::TopRight), engine::Vec2(1 + 2.8125f, 7));
    EXPECT_EQ(ScreenUtils::getScreenExtremePoint(L::BottomLeft), engine::Vec2(1 - 2.8125f, -3));
    EXPECT_EQ(ScreenUtils::getScreenExtremePoint(L::TopLeft), engine::Vec2(1 - 2.8125f, 7));
    EXPECT_EQ(ScreenUtils::getScreenExtremePoint(L::BottomRight), engine::Vec2(1 + 2.8125f, -3));
    // A value outside the enum gives the origin, not the camera's position.
    EXPECT_EQ(ScreenUtils::getScreenExtremePoint(L(9)), engine::Vec2(0, 0));
}

TEST(ScreenExtensions, SizeIsUnroundedAndPositionsSitInsideTheEdges) {
    Harness h;
    // screenSize is a shared field that stays zero until getScreenSize has filled it, so code that
    // reads the field directly depends on that call coming first.
    EXPECT_EQ(ScreenExtensions::screenSize, engine::Vec3(0, 0, 0));
    EXPECT_EQ(ScreenExtensions::getScreenSize(), engine::Vec3(5.625f, 10, 0));
    EXPECT_EQ(ScreenExtensions::screenSize, engine::Vec3(5.625f, 10, 0));

    h.rt.camera().position = {1, 0, -10};
    engine::Vec2 size{1, 2}, gap{0.25f, 0.5f};
    struct Case {
        ScreenPosition where;
        engine::Vec3 at;
    };
    // An item sits half its size plus the gap inside the edge: 0.5 + 0.25 = 0.75 across and 1 +
    // 0.5 = 1.5 down.
    const float left = 1 - 2.8125f + 0.75f, right = 1 + 2.8125f - 0.75f, top = 5 - 1.5f, bottom = -5 + 1.5f;
    // With the camera at x = 1 the centre and corners move along, while the two MID positions are
    // expected at x = 0. INVALID gives zero for x and y but keeps the depth.
    const Case cases[] = {
        {ScreenPosition::CENTER, {1, 0, 3}},         {ScreenPosition::TOP_LEFT, {left, top, 3}},
        {ScreenPosition::TOP_MID, {0, top, 3}},      {ScreenPosition::TOP_RIGHT, {right, top, 3}},
        {ScreenPosition::BOTTOM_LEFT, {left, bottom, 3}}, {ScreenPosition::BOTTOM_MID, {0, bottom, 3}},
        {ScreenPosition::BOTTOM_RIGHT, {right, bottom, 3}}, {ScreenPosition::INVALID, {0, 0, 3}},
    };
    for (const Case& c : cases) {
        engine::Vec3 p = ScreenExtensions::getScreenPosition(c.where, 3, size, gap);
        EXPECT_NEAR(p.x, c.at.x, 1e-5) << int(c.where);
        EXPECT_NEAR(p.y, c.at.y, 1e-5) << int(c.where);
        EXPECT_EQ(p.z, 3);
    }
    // Pixel (270, 480) is the middle of the window and so maps to the camera's x and y; the second
    // argument becomes z.
    EXPECT_EQ(ScreenExtensions::getWorldPositionFor({270, 480}, -2), engine::Vec3(1, 0, -2));
}

TEST(MatchCameraToFit, KeepsTheAskedWidthAndHeightVisible) {
    Harness h;
    engine::GameObject& cam = h.rt.createObject("Camera");
    cam.addComponent<MatchCameraToFit>(5.f, 5.f, 4.f);
    // Width 4 each side on a 9:16 window needs a half-height of 4 x 16/9.
    EXPECT_NEAR(h.rt.camera().orthographicSize(), 4 * 16 / 9.f, 1e-4);
    // The 4 is a half-width, so 8 units must be visible.
    EXPECT_NEAR(h.rt.camera().visibleWorldWidth(), 8, 1e-4);

    // Now the height wins: half-width 2 needs only 2 x 16/9 = 3.56, less than the 6 asked for. No
    // frame is stepped, so adding the component must already apply the size.
    cam.addComponent<MatchCameraToFit>(5.f, 6.f, 2.f);
    EXPECT_NEAR(h.rt.camera().orthographicSize(), 6, 1e-5);
}

TEST(GuiCorrector, FontFollowsTheScreenWidth) {
    Harness h;
    engine::GameObject& go = h.rt.createObject("Label");
    auto* text = go.addComponent<engine::TextRenderer>();
    auto* corrector = go.addComponent<GuiCorrector>(0.1f);
    h.frames(1);
    EXPECT_EQ(corrector->pixelFontSize, 13);  // 0.025 x 540 = 13.5, cut
    // The world size comes from the cut 13 pixels, not from 13.5; at 96 pixels per unit that is
    // about 0.135.
    EXPECT_NEAR(text->fontSize, 13 / h.rt.camera().pixelsPerUnit(), 1e-6);
}
