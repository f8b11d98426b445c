#include "IzborNaIgra.h"
#include "MyToolTipCtrl.h"
#include "TestKit.h"

#include <gtest/gtest.h>

TEST(GameSelection, EachButtonGivesItsCodeAndExitCancels) {
    kit::ScriptedUi ui;
    IzborNaIgra dialog;
    struct Case {
        int button;
        int result;
        int code;
    };
    const Case cases[] = {
        {IzborNaIgra::kBelotButton, IDOK, 1},
        {IzborNaIgra::kSantaseButton, IDOK, 2},
        {IzborNaIgra::kBlatoButton, IDOK, 3},
        {IzborNaIgra::kTablaButton, IDOK, 5},
        {IzborNaIgra::kOnlineButton, IDOK, 8},
        {IzborNaIgra::kBridgeButton, IDOK, 6},
        {IzborNaIgra::kPokerButton, IDOK, 7},
        {IzborNaIgra::kExitButton, IDCANCEL, 7},
        {IDCANCEL, IDCANCEL, 7}, // Esc and the close box
    };
    for (const Case& c : cases) {
        ui.dialogScript = [&](CDialog& d) {
            d.OnCommand(UINT(c.button)); // hidden buttons still answer their command
            return IDCANCEL;
        };
        EXPECT_EQ(dialog.DoModal(), c.result) << c.button;
        EXPECT_EQ(dialog.m_choice, c.code) << c.button;
    }
}

TEST(GameSelection, CaptionsTipsAndHiddenButtons) {
    kit::ScriptedUi ui;
    IzborNaIgra dialog;
    for (int opening = 0; opening < 2; ++opening) {
        ui.dialogScript = [](CDialog& d) {
            auto& s = static_cast<IzborNaIgra&>(d);
            EXPECT_EQ(d.GetWindowText(), CString("Select a Game"));
            EXPECT_EQ(d.GetDlgItemText(IzborNaIgra::kSantaseButton), CString("Schnapsen (66)"));
            EXPECT_EQ(d.GetDlgItemText(IzborNaIgra::kBlatoButton), CString("Sergeant Major (3-5-8)"));
            EXPECT_FALSE(d.GetDlgItem(IzborNaIgra::kBridgeButton)->IsWindowVisible());
            EXPECT_FALSE(d.GetDlgItem(IzborNaIgra::kPokerButton)->IsWindowVisible());
            EXPECT_EQ(s.m_toolTip.GetToolCount(), 7) << "tools are added anew at every opening";
            EXPECT_EQ(s.m_toolTip.TextAt(d.GetDlgItem(IzborNaIgra::kBelotButton), {1, 1}),
                      CString("Game Belote"));
            EXPECT_EQ(s.m_toolTip.TextAt(d.GetDlgItem(IzborNaIgra::kExitButton), {1, 1}), CString("Exit"));
            EXPECT_TRUE(s.m_toolTip.TextAt(d.GetDlgItem(IzborNaIgra::kOnlineButton), {1, 1}).IsEmpty());
            return IDCANCEL;
        };
        dialog.DoModal();
    }
}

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
