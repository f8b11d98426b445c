// The bidding dialog and the declaration dialog, driven by scripts.
#include "BelotFixture.h"

#include "Announcement.h"
#include "DlgNaddavane.h"
#include "Internal.h"

#include <functional>

namespace {
// The bids 1010..1017 and Pass, enabled or not, as the dialog shows them.
struct Enabled {
    // Index i stands for the control 1010 + i.
    std::array<bool, 8> bids{};
    bool pass = false;
    bool operator==(const Enabled&) const = default;
};

// Each enabled state is read from the dialog while it is up, since the script runs inside DoModal.
Enabled EnabledBids(CDialog& dialog) {
    Enabled enabled;
    for (int i = 0; i < 8; ++i)
        enabled.bids[std::size_t(i)] = dialog.GetDlgItem(1010 + i)->IsWindowEnabled();
    enabled.pass = dialog.GetDlgItem(DlgNaddavane::kPass)->IsWindowEnabled();
    return enabled;
}

// The scripted UI calls the script in place of the modal loop. `shown` counts those calls, so a
// test can tell when the dialog never came up.
class Bidding : public ::testing::Test {
  protected:
    void SetUp() override { Main::SetLanguage("English"); }
    // Opens the dialog; the script sees it open and answers.
    int Open(int highest, bool doubleAllowed, bool redoubleAllowed,
             std::function<int(DlgNaddavane&)> script) {
        dialog.m_highest = highest;
        dialog.m_doubleAllowed = BYTE(doubleAllowed);
        dialog.m_redoubleAllowed = BYTE(redoubleAllowed);
        // The script is captured by value because this stored function stays in `ui` after Open's
        // parameter is gone.
        ui.dialogScript = [&, script](CDialog&) {
            ++shown;
            return script(dialog);
        };
        return dialog.DoModal();
    }
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    DlgNaddavane dialog;
    int shown = 0;
};

// Indices 0–5 are contracts 1–6, and only those above `highest` are enabled; with highest 3 that
// is indices 3, 4 and 5. Double needs a contract and the flag; redouble needs its flag. Pass is
// always enabled.
TEST_F(Bidding, OnlyTheBidsStillAllowedAreEnabled) {
    const bool T = true, F = false;
    struct Case {
        int highest;
        bool doubleAllowed, redoubleAllowed;
        std::array<bool, 8> bids;
    };
    const Case cases[] = {
        {0, F, F, {T, T, T, T, T, T, F, F}},
        {0, T, T, {T, T, T, T, T, T, F, F}}, // nothing to double before there is a contract
        {1, F, F, {F, T, T, T, T, T, F, F}},
        {3, F, F, {F, F, F, T, T, T, F, F}},
        {4, T, F, {F, F, F, F, T, T, T, F}},
        {5, F, T, {F, F, F, F, F, T, F, T}},
        {6, T, F, {F, F, F, F, F, F, T, F}},
        {6, F, T, {F, F, F, F, F, F, F, T}},
    };
    for (const Case& c : cases) {
        Enabled seen;
        Open(c.highest, c.doubleAllowed, c.redoubleAllowed, [&](DlgNaddavane& d) {
            seen = EnabledBids(d);
            EXPECT_EQ(d.m_open, 1);
            EXPECT_EQ(d.GetCheckedRadioButton(1010, 1017), 0) << "no bid is checked while it is up";
            return IDCANCEL;
        });
        EXPECT_EQ(seen, (Enabled{c.bids, true})) << "highest " << c.highest << ", double " << c.doubleAllowed
                                                 << ", redouble " << c.redoubleAllowed;
    }
}

// At all trumps with neither double nor redouble there is nothing to choose. DoModal returns IDOK
// at once, the script is never run and the choice is a pass (-1).
TEST_F(Bidding, AllTrumpsWithNothingToDoubleIsAPassWithoutAsking) {
    dialog.m_choice = 4;
    EXPECT_EQ(Open(6, false, false, [](DlgNaddavane&) { return IDCANCEL; }), IDOK);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(dialog.m_choice, -1);
    EXPECT_EQ(dialog.m_open, 0);
}

// The choice starts at 2, so every row also shows the earlier bid is replaced. A disabled click
// gives -1 and leaves the dialog up until the close button.
TEST_F(Bidding, AClickIsTheBid) {
    struct Case {
        int highest;
        int button;
        int choice;
    };
    const Case cases[] = {
        {0, DlgNaddavane::kClub, 0},   {2, DlgNaddavane::kSpade, 3},    {2, DlgNaddavane::kTrumps, 5},
        {2, DlgNaddavane::kDouble, 6}, {2, DlgNaddavane::kRedouble, 7}, {2, DlgNaddavane::kPass, -1},
        {3, DlgNaddavane::kClub, -1}, // disabled: the click does nothing and the dialog stays up
    };
    for (const Case& c : cases) {
        dialog.m_choice = 2; // from an earlier bid
        bool stillOpen = true;
        int openFlag = -1;
        Open(c.highest, true, true, [&](DlgNaddavane& d) {
            d.ClickButton(c.button);
            stillOpen = d.IsModalRunning();
            openFlag = d.m_open;
            return IDCANCEL; // the window's close button, when the click did not end it
        });
        EXPECT_EQ(dialog.m_choice, c.choice) << c.button;
        // Only the click on a disabled bid leaves the dialog running; Pass ends it like any bid.
        EXPECT_EQ(stillOpen, c.choice == -1 && c.button != DlgNaddavane::kPass) << c.button;
        EXPECT_EQ(openFlag, stillOpen ? 1 : 0) << c.button;
        EXPECT_EQ(dialog.m_open, 0) << c.button;
    }
}

// Close ends the dialog as IDCANCEL with no bid, whatever the script returns.
TEST_F(Bidding, ClosedFromOutside) {
    const int result = Open(2, false, false, [](DlgNaddavane& d) {
        d.Close();
        return IDOK;
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_choice, -1);
    EXPECT_EQ(dialog.m_open, 0);
}

// The saved picture of the open dialog is only required not to be empty.
TEST_F(Bidding, TextsAndALookAtIt) {
    Open(3, true, false, [](DlgNaddavane& d) {
        EXPECT_EQ(d.GetWindowText(), "Bidding");
        EXPECT_EQ(d.GetDlgItemText(DlgNaddavane::kClub), "Club");
        EXPECT_EQ(d.GetDlgItemText(DlgNaddavane::kNoTrump), "No Trump");
        EXPECT_EQ(d.GetDlgItemText(DlgNaddavane::kRedouble), "Redouble");
        EXPECT_EQ(d.GetDlgItemText(DlgNaddavane::kPass), "Pass");
        EXPECT_FALSE(kit::SaveBuffer(&d, "belot-bidding").empty());
        return IDCANCEL;
    });
}

// On a 60 × 200 grey canvas the six symbols sit 31 pixels apart from row 18, coloured black, red,
// red, black, black, red. Points left of them and past their right edge keep the background.
TEST(SuitSymbols, ColoursBesideTheContracts) {
    kit::Canvas canvas(60, 200, RGB(200, 200, 200));
    CDC& dc = canvas.dc;
    DlgNaddavane::DrawSuitSymbols(&dc);
    struct Case {
        int x, y;
        COLORREF colour;
    };
    const int x = 13; // the symbols' left edge, clear of the radio buttons
    const Case cases[] = {{x + 7, 18 + 9, RGB(0, 0, 0)},   {x + 6, 49 + 7, RGB(255, 0, 0)},
                          {x + 7, 80 + 7, RGB(255, 0, 0)}, {x + 7, 111 + 8, RGB(0, 0, 0)},
                          {x + 9, 142 + 7, RGB(0, 0, 0)},  {x + 7, 173 + 6, RGB(255, 0, 0)},
                          {5, 5, RGB(200, 200, 200)},      {x + 15, 18 + 9, RGB(200, 200, 200)}};
    for (const Case& c : cases)
        EXPECT_EQ(dc.GetPixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

class Declaration : public ::testing::Test {
  protected:
    void SetUp() override { Main::SetLanguage("English"); }
    struct Box {
        bool shown, enabled, checked;
        bool operator==(const Box&) const = default;
    };
    // Reads whether a control is shown, enabled and checked.
    static Box Look(CDialog& d, int id) {
        CWnd* box = d.GetDlgItem(id);
        // A scripted dialog is never on screen, so ask the control itself whether it is hidden.
        return {!box->Impl()->widget->isHidden(), bool(box->IsWindowEnabled()),
                d.IsDlgButtonChecked(id) != 0};
    }
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    Announcement dialog;
};

// The Belote box starts checked. Clearing it and pressing OK stores 0, while m_open stays 1. The
// next opening checks the box again.
TEST_F(Declaration, ABeloteShowsOnlyItsBoxChecked) {
    dialog.SetData(true, CString(), CString());
    ui.dialogScript = [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Announcement");
        EXPECT_EQ(Look(d, Announcement::kBelote), (Box{true, true, true}));
        EXPECT_EQ(Look(d, Announcement::kAnnounce1).shown, false);
        EXPECT_EQ(Look(d, Announcement::kAnnounce2).enabled, false);
        EXPECT_EQ(dialog.m_open, 1);
        d.ClickButton(Announcement::kBelote); // clears it
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_belote, 0);
    EXPECT_EQ(dialog.m_open, 1) << "the owner clears it after OK";

    // The box is checked again at the next opening.
    ui.dialogScript = [&](CDialog& d) {
        EXPECT_TRUE(Look(d, Announcement::kBelote).checked);
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    dialog.DoModal();
    EXPECT_EQ(dialog.m_belote, 1);
}

// With one text, the first box shows it checked and the second is hidden and disabled. The second
// box's check state is compared with itself, so it is left open.
TEST_F(Declaration, AnnouncementsShowOneBoxPerText) {
    dialog.SetData(false, BelotTestProbe::AnnouncementText(1), CString());
    ui.dialogScript = [&](CDialog& d) {
        EXPECT_EQ(Look(d, Announcement::kBelote).shown, false);
        EXPECT_EQ(Look(d, Announcement::kAnnounce1), (Box{true, true, true}));
        EXPECT_EQ(d.GetDlgItemText(Announcement::kAnnounce1), "Twenty to 9");
        EXPECT_EQ(Look(d, Announcement::kAnnounce2),
                  (Box{false, false, Look(d, Announcement::kAnnounce2).checked}));
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_announce1, 1);
}

// Both the Cancel button and Close end the dialog as IDCANCEL with m_open cleared, even though the
// script returns IDOK.
TEST_F(Declaration, CancelAndCloseEndItAsCancel) {
    dialog.SetData(false, "Four A", "Fifty to K");
    for (int way = 0; way < 2; ++way) {
        ui.dialogScript = [&](CDialog& d) {
            if (way == 0)
                d.ClickButton(IDCANCEL);
            else
                dialog.Close();
            return IDOK;
        };
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << way;
        EXPECT_EQ(dialog.m_open, 0) << way;
    }
}
} // namespace
