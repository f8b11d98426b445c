/*
 * Tests MyToolTipCtrl's balloon. BalloonOutline gives 45 points whose right edge grows by 7.8
 * pixels per character at these lengths, from 21 at length 0 to 177 at 20, and whose first point
 * is the tail tip, the lowest point. DrawBalloon fills the balloon and puts back the brush it
 * found.
 */
#include "MyToolTipCtrl.h"
#include "TestKit.h"

#include <gtest/gtest.h>

TEST(Balloon, OutlineGrowsWithTheTextAndScalesHeights) {
    struct Case {
        int length, rightEdge;
    };
    for (Case c : {Case{0, 21}, Case{5, 60}, Case{10, 99}, Case{20, 177}}) {
        auto outline = MyToolTipCtrl::BalloonOutline(c.length, {100, 50});
        ASSERT_EQ(outline.size(), 45u);
        int right = 0, top = 1000, bottom = 0;
        for (POINT p : outline)
            right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        EXPECT_EQ(right, 100 + c.rightEdge) << c.length;
        EXPECT_EQ(top, 50);
        EXPECT_EQ(bottom, 72) << "the tail tip is the lowest point";
        EXPECT_EQ(outline[0].x, 100);
        EXPECT_EQ(outline[0].y, 72);
    }
}

TEST(Balloon, PaintsLightYellowBehindTheText) {
    kit::Canvas canvas(200, 60, RGB(0, 128, 0));
    CDC& dc = canvas.dc;
    MyToolTipCtrl tip;
    CBrush* before = dc.GetCurrentBrush();
    tip.DrawBalloon(&dc, "Hello", {10, 10});
    EXPECT_EQ(dc.GetPixel(60, 25), RGB(255, 255, 231));
    EXPECT_EQ(dc.GetPixel(150, 25), RGB(0, 128, 0));
    EXPECT_EQ(dc.GetCurrentBrush(), before);
}
