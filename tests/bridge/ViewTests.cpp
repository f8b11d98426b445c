// Bridge reached through the game selection, its mode and bidding dialogs, the painted
// table, and a picture of the deal and of the table after the auction.
#include "Bridge.h"
#include "BridgeDescription.h"
#include "BridgeFixture.h"
#include "GameTable.h"
#include "IgraBridge.h"
#include "Profile.h"
#include "Resources.h"
#include "TestShell.h"

#include <vector>

namespace {
using namespace bridge_test;

// The enabled bid buttons for a highest bid (level, strain) given to the dialog.
std::vector<std::pair<int, int>> EnabledBids(int level, int strain) {
    // Each call builds its own scripted UI and dialog, so the script sees only this one dialog
    // with the given highest bid. When DoModal opens it, the script collects the enabled bid
    // buttons and checks that pass, double and redouble stay enabled whatever the highest bid is.
    kit::ScriptedUi ui;
    Bidding_Bridge dialog;
    dialog.m_level = level;
    dialog.m_strain = strain;
    std::vector<std::pair<int, int>> enabled;
    // Levels are scanned outside and strains inside, so the list runs from the lowest-ranking bid
    // upward and enabled.front() is the lowest bid still allowed.
    ui.dialogScript = [&](CDialog& d) {
        for (int l = 1; l <= 7; ++l)
            for (int s = 1; s <= 5; ++s)
                if (d.GetDlgItem(Bidding_Bridge::BidButton(s, l))->IsWindowEnabled())
                    enabled.emplace_back(l, s);
        for (int id : {Bidding_Bridge::kPass, Bidding_Bridge::kDouble, Bidding_Bridge::kRedouble})
            EXPECT_TRUE(d.GetDlgItem(id)->IsWindowEnabled());
        return IDCANCEL;
    };
    dialog.DoModal();
    return enabled;
}

TEST(BiddingDialog, OnlyTheBidsAboveTheHighestAreEnabled) {
    struct Case {
        int level, strain;
        std::size_t count;
        std::pair<int, int> lowestEnabled;
    };
    // Worked numbers: the 35 buttons are 7 levels × 5 strains, and (0, 0) leaves all 35 enabled.
    // With (3, 3) the bids left are strains 4 and 5 at level 3, plus 4 levels × 5 above them: 22
    // in all, the lowest being (3, 4). With (6, 5) only level 7 remains, 5 bids from (7, 1).
    const Case cases[] = {
        {0, 0, 35, {1, 1}}, {1, 1, 34, {1, 2}}, {3, 3, 22, {3, 4}}, {6, 5, 5, {7, 1}}, {7, 4, 1, {7, 5}},
    };
    for (const Case& c : cases) {
        const auto enabled = EnabledBids(c.level, c.strain);
        ASSERT_EQ(enabled.size(), c.count) << c.level << " " << c.strain;
        EXPECT_EQ(enabled.front(), c.lowestEnabled);
    }
    // This case is kept out of the table because the loop calls enabled.front(), which needs at
    // least one enabled bid.
    EXPECT_TRUE(EnabledBids(7, 5).empty()) << "nothing ranks above seven no trump";
}

TEST(BiddingDialog, TheCallComesBackInTheFlagsAndFields) {
    kit::ScriptedUi ui;
    // One dialog object serves every case. Only strain and level are reset before each run, yet
    // the expected flags change from case to case, so each DoModal must set all three flags
    // afresh.
    Bidding_Bridge dialog;
    struct Case {
        // With button 0 the script clicks nothing. The expected row shows that closing without a
        // call counts as a pass and leaves strain 2 and level 3 as they were.
        int button; // 0: Escape
        bool pass, dbl, redbl;
        int strain, level;
    };
    const Case cases[] = {
        {0, true, false, false, 2, 3},
        {Bidding_Bridge::kPass, true, false, false, 2, 3},
        {Bidding_Bridge::kDouble, false, true, false, 2, 3},
        {Bidding_Bridge::kRedouble, false, false, true, 2, 3},
        {Bidding_Bridge::BidButton(3, 4), false, false, false, 3, 4},
    };
    for (const Case& c : cases) {
        dialog.m_strain = 2;
        dialog.m_level = 3;
        ui.dialogScript = [&](CDialog& d) {
            if (c.button) d.ClickButton(c.button);
            return IDCANCEL;
        };
        dialog.DoModal();
        EXPECT_EQ(dialog.m_pass, c.pass) << c.button;
        EXPECT_EQ(dialog.m_double, c.dbl) << c.button;
        EXPECT_EQ(dialog.m_redouble, c.redbl) << c.button;
        EXPECT_EQ(dialog.m_strain, c.strain) << c.button;
        EXPECT_EQ(dialog.m_level, c.level) << c.button;
    }
    EXPECT_EQ(dialog.m_hearts, 3) << "the column keeps the mark of the last bid in it";
    EXPECT_EQ(dialog.m_clubs, -1);
}

TEST(BridgeMode, LocalGameOrExit) {
    kit::ScriptedUi ui;
    IgraBridge dialog;
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), CString("Bridge"));
        EXPECT_FALSE(d.GetDlgItem(IgraBridge::kOnlineGame)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IgraBridge::kNetworkGame)->IsWindowEnabled());
        d.ClickButton(IgraBridge::kOnlineGame); // disabled: nothing happens
        d.ClickButton(IgraBridge::kLocalGame);
        return IDCANCEL;
    };
    // The script returns IDCANCEL, yet DoModal gives IDOK. The local-game click ends the dialog,
    // and its result outweighs the script's return value. The second run shows the same thing the
    // other way round.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_choice, IgraBridge::kLocalMode);
    ui.dialogScript = [](CDialog& d) {
        d.ClickButton(IDCANCEL);
        return IDOK;
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

class BridgeTable : public BridgeTest {};

TEST_F(BridgeTable, OpenCardsTurnsTheOtherHandsFaceUp) {
    // The deal must be over and the hands in place before both pictures are painted.
    ASSERT_TRUE(TickUntil([&] { return game.Faza == Bridge::kBidding; }));
    // Each call sets OpenCards and paints the whole table on a fresh 800 × 560 green canvas. Both
    // canvases are kept so their pixels can be compared.
    auto paint = [&](int open) {
        game.OpenCards = open;
        auto canvas = std::make_unique<kit::Canvas>(800, 560, RGB(0, 128, 0));
        game.Draw(&canvas->dc);
        return canvas;
    };
    const auto closed = paint(0), open = paint(1);
    // The sample is a strip 15 pixels wide and 85 tall, taken 5 pixels inside a card's click
    // point, on every third row. Slots 1 and 13 must look the same either way. Slots 14, 27, 40
    // and 52 must change.
    auto differs = [&](int slot) {
        const POINT at = game.ClickXY[std::size_t(slot)];
        for (int y = at.y + 5; y < at.y + 90; y += 3)
            for (int x = at.x + 5; x < at.x + 20; ++x)
                if (closed->dc.GetPixel(x, y) != open->dc.GetPixel(x, y)) return true;
        return false;
    };
    EXPECT_FALSE(differs(1));
    EXPECT_FALSE(differs(13));
    for (int slot : {14, 27, 40, 52})
        EXPECT_TRUE(differs(slot)) << slot;
    EXPECT_EQ(closed->dc.GetPixel(181 + 30, 179 + 40), RGB(0, 128, 0)) << "no deck once the deal is over";
}

TEST_F(BridgeTable, ThePassBalloonSpans53PixelsAcross) {
    kit::Canvas canvas(800, 560, RGB(0, 128, 0));
    // This draws the balloon for seat 2 at BalonXY[2]. Along row y + 8 the pixels go from white at
    // +51 to the outline at +52 and green at +53, so the balloon spans x + 0 to x + 52.
    BridgeTestProbe::DrawBubble(game, &canvas.dc, 2, 0, 0);
    const POINT at = game.BalonXY[2];
    EXPECT_EQ(canvas.dc.GetPixel(at.x + 51, at.y + 8), RGB(255, 255, 255));
    EXPECT_NE(canvas.dc.GetPixel(at.x + 52, at.y + 8), RGB(0, 128, 0)) << "the outline at d + 4";
    EXPECT_EQ(canvas.dc.GetPixel(at.x + 53, at.y + 8), RGB(0, 128, 0));
    EXPECT_NE(canvas.dc.GetPixel(at.x, at.y + 22), RGB(0, 128, 0)) << "the tail's tip";
    EXPECT_EQ(canvas.dc.GetPixel(at.x, at.y + 23), RGB(0, 128, 0));
}

// --- In the real window

class BridgeInView : public ::testing::Test {
  protected:
    // The test asserts this is non-null before it reaches into the game.
    Bridge* game() { return shell.view->ActiveGameAs<Bridge>(); }
    // This drives the view's own timers: the fast timer on every step and the bidding timer on
    // every eighth, so 20000 steps give 2500 bidding ticks. The condition's last value is returned
    // so that a timeout fails the ASSERT.
    template <class Condition> bool TickUntil(Condition done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            shell.view->OnTimer(CTrumvaleView::kTimerFast);
            if (i % 8 == 0) shell.view->OnTimer(CTrumvaleView::kTimerBidding);
        }
        return done();
    }
    // Members are built top down. The temporary profile and the scripted UI therefore exist before
    // the shell, and the shell is destroyed before either of them.
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
};

TEST_F(BridgeInView, StartsFromItsSelectionCodeAndPlaysAfterTheAuction) {
    std::vector<CString> captions;
    // One script answers every dialog. It logs each caption and uses dynamic_cast to tell the
    // selection, mode and bidding dialogs apart. The first mode dialog, the second caption logged,
    // is left with Exit. The selection then comes back and picks Bridge again, and the next mode
    // dialog starts a local game.
    ui.dialogScript = [&](CDialog& d) {
        captions.push_back(d.GetWindowText());
        if (dynamic_cast<IzborNaIgra*>(&d)) d.ClickButton(BridgeDescription::kButton);
        if (dynamic_cast<IgraBridge*>(&d))
            d.ClickButton(captions.size() == 2 ? IDCANCEL : IgraBridge::kLocalGame);
        if (dynamic_cast<Bidding_Bridge*>(&d)) {
            // A picture of the bidding dialog is saved before the bid is clicked.
            kit::SaveBuffer(&d, "bridge_bidding_dialog");
            d.ClickButton(Bidding_Bridge::BidButton(4, 3));
        }
        return IDCANCEL;
    };
    // Everything up to the local start happens inside this key press, through the script.
    shell.view->OnKeyDown(VK_F2, 1, 0);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(shell.view->m_igra, CString("Bridge"));
    ASSERT_GE(captions.size(), 4u);
    EXPECT_EQ(captions[1], CString("Bridge"));
    EXPECT_EQ(captions[2], CString("Select a Game")) << "Exit goes back to the selection";
    EXPECT_EQ(platform::GetProfileInt("Options", "igribridge", 0), 1) << "only the confirmed start counts";
    EXPECT_STREQ(shell.view->ActiveRow()->rulesPage, "rules_bridge_online");

    // The first picture is taken partway through the dealing, when DeckDepth reaches 2.
    ASSERT_TRUE(TickUntil([&] { return game()->DeckDepth == 2; }));
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    kit::SaveBuffer(shell.view, "bridge_dealing");
    ASSERT_TRUE(TickUntil(
        [&] { return game()->Faza == Bridge::kBidding && BridgeTestProbe::KoiObiaviava(*game()) != 0; }));
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    kit::SaveBuffer(shell.view, "bridge_deal");
    ASSERT_TRUE(TickUntil([&] { return game()->Faza != Bridge::kBidding; }));
    ASSERT_EQ(game()->Faza, Bridge::kBiddingOver) << "the local bid ends the auction after three passes";
    EXPECT_EQ(game()->Naddavane, 4);
    const int card = game()->Karti[5];
    // The click x is 100 + 4 × 42 + 10 = 278. The expectation ties that point to Karti[5], the
    // fifth slot of the local hand.
    shell.view->OnLButtonDown(0, CPoint(100 + 4 * 42 + 10, 450));
    EXPECT_EQ(game()->MasaKarta[1], card);
    ASSERT_TRUE(TickUntil([&] { return !game()->MoveFlag; }));
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    kit::SaveBuffer(shell.view, "bridge_play");
    // F4 asks for the scoring. With no deal finished, the result is expected only as a message
    // box.
    shell.view->OnKeyDown(VK_F4, 1, 0);
    ASSERT_FALSE(ui.messageBoxes.empty()) << "Scoring says there is no score";
}
} // namespace
