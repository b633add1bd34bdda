/*
 * Follows menu items as they slide in from outside the view, overshoot their place and settle
 * back. MenuItemInformation carries the direction, distance and speed, and is filled in before the
 * first frame or the direct SlideObject() call that places the item. The main test steps frames
 * and records the extremes of the path; the others look at the choice of column, at a slide whose
 * ticking is held back, at the arrival report to the Generator, and at the tolerance used to
 * compare points.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ambient_fixture.h"
#include "motion/ambient/enable_after_t_seconds.h"
#include "motion/ambient/menu_item_information.h"
#include "motion/ambient/slide_in_out.h"
#include "screens/board/generator.h"

namespace {

using SlideInOutTest = AmbientTest;

// The 540 x 960 view shows x -2.8125 .. 2.8125 and y -5 .. 5.
struct Slide {
    const char* name;
    bool vertical, top, left;
    float units;
    // The view's edge plus the units to move: 5 + 1 = 6 from the top, -2.8125 - 2 = -4.8125 from
    // the left.
    engine::Vec3 start;
    float extreme;  // the furthest point along the sliding axis
    // A vertical slide rests the same units inside the edge, 5 - 1 = 4. A horizontal one rests at
    // x = 0 and keeps the item's y of 1. The extreme lies 0.5 beyond the rest in each case.
    engine::Vec3 rest;
};

TEST_F(SlideInOutTest, ItemsStartOutsidePassTheirPlaceAndSettle) {
    const std::vector<Slide> cases{
        {"from the top", true, true, false, 1, {0, 6, 0}, 3.5f, {0, 4, 0}},
        {"from the bottom", true, false, false, 1, {0, -6, 0}, -3.5f, {0, -4, 0}},
        {"from the left", false, false, true, 2, {-4.8125f, 1, 0}, 0.5f, {0, 1, 0}},
        {"from the right", false, false, false, 2, {4.8125f, 1, 0}, -0.5f, {0, 1, 0}},
    };
    for (const Slide& c : cases) {
        Harness fresh;
        engine::GameObject& item = fresh.rt.createObject("Item");
        // The x of 1.5 differs from every expected x, so an item left in its original column would
        // be noticed.
        item.transform().setPosition({1.5f, 1, 0});
        auto* info = item.addComponent<MenuItemInformation>();
        info->vertical = c.vertical;
        info->top = c.top;
        info->left = c.left;
        info->middle = true;
        info->unitsToMove = c.units;
        info->speed = 2;
        auto* slide = item.addComponent<SlideInOut>();
        fresh.rt.step(0);  // entry: the item is placed outside
        engine::Vec3 start = item.transform().position();
        EXPECT_NEAR(start.x, c.start.x, 1e-4) << c.name;
        EXPECT_NEAR(start.y, c.start.y, 1e-4) << c.name;

        // Frames of 1/8 s: the weight steps by 1/4 going in, by 1/2 settling.
        float lowest = 1e9f, highest = -1e9f;
        int frames = 0;
        // The counter goes up only while the item still moves, so it ends as the number of frames
        // stepped. Four frames of 1/4 and two of 1/2 make six.
        while (slide->movementEnabled && frames++ < 200) {
            fresh.rt.step(0.125f);
            engine::Vec3 p = item.transform().position();
            float along = c.vertical ? p.y : p.x;
            lowest = std::min(lowest, along);
            highest = std::max(highest, along);
        }
        EXPECT_FALSE(slide->movementEnabled) << c.name;
        // Items from the top or the right move towards smaller coordinates, so their overshoot is
        // the lowest point; for the other two it is the highest.
        const bool decreasing = c.vertical ? c.top : !c.left;
        EXPECT_NEAR(decreasing ? lowest : highest, c.extreme, 1e-5) << c.name;
        EXPECT_NEAR((item.transform().position() - c.rest).magnitude(), 0, 1e-5) << c.name;
        EXPECT_EQ(frames, 6) << c.name << ": in at speed 2 (0.5 s), settled at twice the speed (0.25 s)";
    }
}

TEST_F(SlideInOutTest, ColumnFlagsPickTheXOfAVerticalSlideInOrder) {
    struct Column {
        const char* flag;
        float x;
    };
    // 540 px wide: W / 8 = 67 px, W / 2 - W / 7 = 193 px, W / 2 - W / 3.25 = 103.85 px.
    const float px = 5.625f / 540;
    const std::vector<Column> cases{
        {"middle", 0},
        {"extremeLeft", -2.8125f + 67 * px},
        {"extremeRight", -2.8125f + 473 * px},
        {"leftOfMiddle", -2.8125f + 193 * px},
        {"leftLeftOfMiddle", -2.8125f + (270 - 540 / 3.25f) * px},
        {"rightOfMiddle", -2.8125f + 347 * px},
        {"rightRightOfMiddle", -2.8125f + (540 / 3.25f + 270) * px},
        {"useXCoordinate", 1.25f},
        {"none", 0},
    };
    for (const Column& c : cases) {
        engine::GameObject& item = make(std::string("Item ") + c.flag);
        item.transform().setPosition({1.25f, 0, 0});
        auto* info = item.addComponent<MenuItemInformation>();
        info->vertical = true;
        // The case name switches on at most one flag; "none" matches no flag and expects the
        // centre.
        const std::string f = c.flag;
        info->middle = f == "middle";
        info->extremeLeft = f == "extremeLeft";
        info->extremeRight = f == "extremeRight";
        info->leftOfMiddle = f == "leftOfMiddle";
        info->leftLeftOfMiddle = f == "leftLeftOfMiddle";
        info->rightOfMiddle = f == "rightOfMiddle";
        info->rightRightOfMiddle = f == "rightRightOfMiddle";
        info->useXCoordinate = f == "useXCoordinate";
        // Called directly, so the column is set without stepping a frame.
        item.addComponent<SlideInOut>()->SlideObject();
        EXPECT_NEAR(item.transform().position().x, c.x, 1e-4) << c.flag;
    }
}

TEST_F(SlideInOutTest, AHeldBackSlideCoversMuchOfItsWayInItsFirstStep) {
    engine::GameObject& item = make("Late");
    auto* info = item.addComponent<MenuItemInformation>();
    info->left = true;
    info->unitsToMove = 2;
    info->speed = 1;
    auto* slide = item.addComponent<SlideInOut>();
    // Adding this component switches the slide off at once, before a frame has run.
    item.addComponent<EnableAfterTSeconds>(0.6f);
    EXPECT_FALSE(slide->enabled());
    step(0.1f);  // entry at 0.1 s: the slide is set up
    // Read after entry, which has already moved the item outside the view to -2.8125 - 2 =
    // -4.8125.
    const float start = item.transform().position().x;
    while (h.rt.time() < 0.6 - 1e-6) step(0.1f);
    EXPECT_EQ(item.transform().position().x, start) << "held back";
    step(0.1f);  // the tick is back on: w = (0.7 - 0.1) x 1 at once
    EXPECT_TRUE(slide->enabled());
    const float forward = 0.5f, x = item.transform().position().x;
    // The target is the overshoot point 0.5, not the resting place: -4.8125 + 5.3125 x 0.6 =
    // -1.625. The weight counts from entry, so the time spent held back is included.
    EXPECT_NEAR(x, start + (forward - start) * 0.6f, 1e-3);
}

TEST_F(SlideInOutTest, AnItemWithAnUnderlineReportsItsArrivalOnce) {
    engine::GameObject& generatorObject = make("Generator");
    generatorObject.tag = "Generator";
    auto* generator = generatorObject.addComponent<Generator>();
    generator->numOfUnderline = 100;  // keep the reveal itself out of the way
    engine::GameObject& item = make("Title");
    item.tag = "Heading";
    // The child named "UnderLine" gives the item the underline that this test is about.
    h.rt.createObject("UnderLine", &item);
    auto* info = item.addComponent<MenuItemInformation>();
    info->unitsToMove = 1;
    info->speed = 4;
    item.addComponent<SlideInOut>();
    step(0.1f);
    // Taken after entry, so that the difference below covers only what happens during the next
    // three seconds.
    const int before = generator->numOfUnderlineGenerated;
    for (int i = 0; i < 60; ++i) step(0.05f);
    EXPECT_TRUE(h.log.contains("Heading"));
    // The Generator also counts its own 0.5 s reveal.
    EXPECT_EQ(generator->numOfUnderlineGenerated - before, 2);
}

TEST(SlideEquality, PointsCloserThanTheToleranceAreEqual) {
    EXPECT_TRUE(SlideInOut::nearlyEqual({1, 2, 3}, {1, 2, 3}));
    // The two offsets, 9e-6 and 1.1e-5, bracket the tolerance from either side.
    EXPECT_TRUE(SlideInOut::nearlyEqual({0, 0, 0}, {9e-6f, 0, 0}));
    EXPECT_FALSE(SlideInOut::nearlyEqual({0, 0, 0}, {1.1e-5f, 0, 0}));
}

}  // namespace
