// Four-player Belote inside the real window: started from the game selection with the mode
// dialog's default (four players on a fresh profile), a whole match played by the digit
// keys through the view's timers, and pictures of the table and the dialogs.
#include "Belot4Players.h"
#include "BelotDescription.h"
#include "BubbleWhileBidding.h"
#include "IgraBelotDlg.h"
#include "Profile.h"
#include "ScoreHistory.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

#include <set>

namespace {
class InView : public ::testing::Test {
  protected:
    void SetUp() override {
        ui.dialogScript = [this](CDialog& d) { return Answer(d); };
        ui.messageBoxAnswer = IDNO; // no new match after the first
        shell.view->OnKeyDown(VK_F2, 1, 0);
    }
    int Answer(CDialog& d) {
        dialogs.insert(d.GetWindowText());
        if (dynamic_cast<IzborNaIgra*>(&d)) d.ClickButton(BelotDescription::kButton);
        if (dynamic_cast<IgraBelotDlg*>(&d)) d.ClickButton(IgraBelotDlg::kLocalGame); // the default count
        if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) {
            if (pictures.insert("belot4_bidding").second) Save(*shell.view, "belot4_bidding");
            const bool canBid = bid->GetDlgItem(DlgNaddavane::kHeart)->IsWindowEnabled();
            d.ClickButton(canBid && bids++ % 3 == 0 ? DlgNaddavane::kHeart : DlgNaddavane::kPass);
        }
        if (auto* result = dynamic_cast<DlgRezultat*>(&d)) {
            ++deals;
            if (pictures.insert("belot4_result").second) {
                kit::SaveBuffer(&d, "belot4_result");
                result->OnDetails(); // the details open from the result
            }
        }
        if (dynamic_cast<DlgDetails*>(&d) && pictures.insert("belot4_details").second)
            kit::SaveBuffer(&d, "belot4_details");
        if (dynamic_cast<DlgORezultat*>(&d) && deals >= 3 && pictures.insert("belot4_sheet").second)
            kit::SaveBuffer(&d, "belot4_sheet");
        return IDOK;
    }
    void Save(CWnd& view, const char* name) {
        view.Invalidate();
        view.UpdateWindow();
        kit::SaveBuffer(&view, name);
    }
    Belot4Players* game() { return shell.view->ActiveGameAs<Belot4Players>(); }
    void Ticks(int n) { shell.Ticks(n); }

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    std::set<CString> dialogs;
    std::set<std::string> pictures;
    int bids = 0, deals = 0;
};

TEST_F(InView, AWholeMatchPlayedByTheDigitKeys) {
    ASSERT_EQ(shell.view->m_igra, CString("Belot4"));
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->BrIgrachi, 4);
    bool sawTrick = false;
    for (long i = 0; i < 2000000 && ui.messageBoxes.empty(); ++i) {
        Belot4Players& g = *game();
        if (g.Faza == 5 && g.KoiENaRed == 1 && !g.MoveFlag && !g.MasaKarta[1] && !g.StrelkaKam &&
            g.BrVziatki < 8) {
            // The player presses the key of its first card that may be played.
            int slot = 1;
            while (slot < 8 && !g.CanPlayCard(slot))
                ++slot;
            ASSERT_TRUE(g.CanPlayCard(slot));
            const int card = g.Karti[std::size_t(slot)];
            shell.view->OnKeyDown(UINT('0' + slot), 1, 0);
            ASSERT_EQ(g.MasaKarta[1], card) << "key " << slot << " plays hand card " << slot;
        }
        if (!sawTrick && g.Faza == 5 && g.BrVziatki == 0 && g.MasaKarta[1] && g.MasaKarta[2] &&
            g.MasaKarta[3] && g.MasaKarta[4] && !g.MoveFlag) {
            sawTrick = true;
            Save(*shell.view, "belot4_trick");
        }
        Ticks(1);
    }
    ASSERT_FALSE(ui.messageBoxes.empty()) << "the match ended";
    EXPECT_GE(deals, 1);
    EXPECT_TRUE(dialogs.count("Scoring"));
    const auto history = score_history::Read(platform::GetProfileString("Options", "Belot4", ""));
    EXPECT_EQ(history.lines.size(), 1u);
    EXPECT_EQ(history.wins + history.losses, 1);
    EXPECT_EQ(ui.messageBoxes.back(), CString("New Game?"));
}

TEST_F(InView, TheLastBidStaysPaintedWhileThePlayerBids) {
    bubble_check::ExpectBubbleWhileDialogOpen(shell, ui, 4);
}

// The announcement balloons of the first trick go whole when the trick is collected: where
// they stood, the table looks as a full repaint shows it. A "Run of three" balloon is wider
// than the shorter ones, and a pair of runs shows as one wider still.
TEST_F(InView, AnnouncementBalloonsGoWholeWithTheFirstTrick) {
    ASSERT_TRUE(shell.TickUntil([&] {
        Belot4Players& g = *game();
        return g.Faza == Belot::kPhasePlay && !g.MoveFlag && g.BrVziatki == 0 && g.KoiENaRed == 1;
    }));
    Belot4Players& g = *game();
    struct Declared {
        int seat, first, second;
    };
    const Declared declared[] = {{1, 1, 0}, {2, 11, 0}, {3, 2, 0}, {4, 3, 4}};
    auto area = [&](CDC& dc, POINT at) {
        std::vector<COLORREF> pixels;
        for (int y = at.y - 2; y < at.y + 30; ++y)
            for (int x = at.x - 2; x < at.x + 170; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    };
    for (const Declared& d : declared) {
        BelotTestProbe::Obiava1(g)[std::size_t(d.seat)] = d.first;
        BelotTestProbe::Obiava2(g)[std::size_t(d.seat)] = d.second;
        BelotTestProbe::ObiavaKazana(g)[std::size_t(d.seat)] = {1, BYTE(d.second ? 1 : 0)};
    }
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    {
        CClientDC dc(shell.view);
        for (const Declared& d : declared)
            BelotTestProbe::ShowAnnouncements(g, d.seat, &dc);
    }
    // The trick is complete and counted; its end collects it.
    g.BrVziatki = 1;
    g.StrelkaKam = 1;
    g.OnTimer4(shell.view);
    shell.view->UpdateWindow();
    std::vector<std::vector<COLORREF>> after;
    {
        CClientDC dc(shell.view);
        for (const Declared& d : declared)
            after.push_back(area(dc, BelotTestProbe::ObiavaXY(g)[std::size_t(d.seat)][0]));
    }
    kit::SaveBuffer(shell.view, "belot4_after_first_trick");
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    CClientDC dc(shell.view);
    for (std::size_t i = 0; i < std::size(declared); ++i)
        EXPECT_TRUE(after[i] == area(dc, BelotTestProbe::ObiavaXY(g)[std::size_t(declared[i].seat)][0]))
            << "seat " << declared[i].seat << "'s balloon is erased whole";
}
} // namespace
