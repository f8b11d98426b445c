// Schnapsen inside the real window: started from the game selection, driven by the view's
// timers, keys and commands, with pictures of the table (talon, trump card, marriage label,
// closed talon) and of the dialogs.
#include "DlgConnect.h"
#include "GameTable.h"
#include "IgraSantaseDlg.h"
#include "Profile.h"
#include "SantaseDescription.h"
#include "SantaseFixture.h"
#include "TestShell.h"

#include <algorithm>
#include <memory>

namespace {
using namespace santase_test;

class InView : public ::testing::Test {
  protected:
    // Installs a dialog script that lasts for the rest of the test and answers IDOK to every
    // dialog. In the game selection it picks Schnapsen. In the mode dialog it saves one picture,
    // then clicks the given mode. For each result dialog it counts the dialog and saves the first
    // one. F2 then opens the selection, which runs that script.
    void Start(int mode) {
        ui.dialogScript = [this, mode](CDialog& d) {
            if (dynamic_cast<IzborNaIgra*>(&d)) d.ClickButton(SantaseDescription::kButton);
            if (dynamic_cast<IgraSantaseDlg*>(&d)) {
                // An empty path from SaveBuffer counts as no picture. Once one is saved, later
                // mode dialogs are only clicked.
                if (!modeShot) modeShot = !kit::SaveBuffer(&d, "santase_mode").empty();
                d.ClickButton(mode);
            }
            if (dynamic_cast<DlgRezultatSantase*>(&d)) {
                ++results;
                if (!resultShot) resultShot = !kit::SaveBuffer(&d, "santase_result").empty();
            }
            return IDOK;
        };
        shell.view->OnKeyDown(VK_F2, 1, 0);
    }
    Santase& game() { return *shell.view->ActiveGameAs<Santase>(); }
    void Tick(UINT id) { shell.view->OnTimer(id); }
    // Each step fires the fast timer. On steps 0, 8, 16 and so on it also fires the turn timer. On
    // steps 4, 12, 20 and so on it fires the trick-end timer, half a turn period later. The
    // condition is checked right after the fast tick, so no further timer fires once it holds. The
    // loop gives up after 40000 steps and returns whether the condition held.
    template <class Condition> bool TickUntil(Condition done) {
        for (int i = 0; i < 40000 && !done(); ++i) {
            Tick(CTrumvaleView::kTimerFast);
            if (done()) break;
            if (i % 8 == 0) Tick(CTrumvaleView::kTimerTurn);
            if (i % 8 == 4) Tick(CTrumvaleView::kTimerTrickEnd);
        }
        return done();
    }
    // Invalidate and then UpdateWindow force a paint into the view before the picture is saved.
    // Callers treat an empty result as no picture.
    std::string Shot(const std::string& name) {
        shell.view->Invalidate();
        shell.view->UpdateWindow();
        return kit::SaveBuffer(shell.view, name);
    }

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    bool modeShot = false, resultShot = false;
    int results = 0;
};

TEST_F(InView, StartsFromTheSelectionAndPlays) {
    Start(IgraSantaseDlg::kLocalGame);
    ASSERT_EQ(shell.view->m_igra, CString("Santase"));
    ASSERT_NE(shell.view->ActiveGameAs<Santase>(), nullptr);
    EXPECT_TRUE(modeShot);
    // The profile counter counts this start. Its name matches the selection's counter checked in
    // the table test at the end of this file.
    EXPECT_EQ(platform::GetProfileInt("Options", "igrisantase", 0), 1);
    game().Zvuk = 0;
    ASSERT_TRUE(TickUntil([&] { return game().Faza == Santase::kPhaseOpen; }));
    EXPECT_FALSE(Shot("santase_table").empty());
    // Play the first trick: the player's digit key when on lead or on turn.
    ASSERT_TRUE(TickUntil([&] {
        // The digit key plays slot 1 only while it is playable in the first trick. The wait ends
        // when that trick is counted and no arrow, talon draw or card flight is still under way.
        if (game().BrVziatki == 0 && game().CanPlayCard(1)) shell.view->OnKeyDown(UINT('1'), 1, 0);
        return game().BrVziatki == 1 && game().StrelkaKam == 0 && game().m_talonDraw == 0 && !game().MoveFlag;
    }));
    // Nonzero codes in slots 6 and 12 once the first trick is over are taken to show that both
    // players drew from the talon.
    EXPECT_TRUE(game().Karti[6] != 0 && game().Karti[12] != 0) << "both players drew";
}

TEST_F(InView, MarriageLabelAndClosedTalon) {
    Start(IgraSantaseDlg::kLocalGame);
    ASSERT_NE(shell.view->ActiveGameAs<Santase>(), nullptr);
    Santase& g = game();
    g.Zvuk = 0;
    ASSERT_TRUE(TickUntil([&] { return g.Faza == Santase::kPhaseOpen; }));
    // Player 1 leads in the third trick with a marriage in hand.
    const int t = g.Naddavane;
    // The plain suit is clubs unless clubs are trump, in which case it is diamonds. Its queen and
    // king make a 20-point marriage rather than a 40-point one.
    const int plain = t == kClubs ? kDiamonds : kClubs;
    std::vector<int> hand1 = {C(plain, kQueen), C(plain, kKing)}, hand2;
    std::vector<int> rest;
    // Collects the 22 other codes, with the trump suit's cards written as Tr codes.
    for (int s = 1; s <= 4; ++s)
        for (int r = 1; r <= 6; ++r) {
            const int code = s == t ? Tr(r) : C(s, r);
            if (code != hand1[0] && code != hand1[1]) rest.push_back(code);
        }
    // The trump nine goes to the computer, so that the player may close.
    rest.erase(std::find(rest.begin(), rest.end(), Tr(1)));
    rest.insert(rest.begin() + 4, Tr(1));
    hand1.insert(hand1.end(), rest.begin(), rest.begin() + 4);
    hand2.assign(rest.begin() + 4, rest.begin() + 10);
    const std::vector<int> talon(rest.begin() + 10, rest.begin() + 17);
    const int trumpCard = rest[17];
    SetUpPlay(g, t, hand1, hand2, talon, trumpCard, 1, 2);
    // Points every occupied slot at its face picture so the screenshots show the cards that were
    // set up. The picture index is (suit−1)×6 plus kFace's position for the card's strength, minus
    // one.
    for (int j = 1; j <= 24; ++j)
        if (g.Karti[std::size_t(j)]) {
            const int code = g.Karti[std::size_t(j)];
            const int suit = code > 100 ? t : code / 10;
            static constexpr int kFace[7] = {0, 1, 3, 4, 5, 2, 6};
            g.KartiBmp[std::size_t(j)] = &g.BmpLice[std::size_t((suit - 1) * 6 + kFace[code % 10] - 1)];
        }
    bool closedBefore = false;
    // The close is tried only when the trump card can be clicked and player 1 does not hold the
    // trump nine, so the click can only close.
    if (g.CanPlayCard(Santase::kTrumpSlot) && !SantaseTestProbe::HoldsTrumpNine(g, 1)) {
        const POINT at = g.ClickXY[Santase::kTrumpSlot];
        g.OnMouseMove(shell.view, at.x + 5, at.y + 5);
        EXPECT_EQ(SantaseTestProbe::m_statusText(g), Main::LanguageText("Close"));
        EXPECT_FALSE(Shot("santase_close_hint").empty());
        shell.view->OnLButtonDown(0, CPoint(at.x + 5, at.y + 5));
        closedBefore = g.Faza == Santase::kPhaseClosed;
    }
    // This check sits outside the if, so a close that was never tried still fails the test.
    EXPECT_TRUE(closedBefore);
    // PuskCard gives the hand slot holding the queen. Leading it while holding its king declares
    // the marriage: m_marriageBy becomes 1 and player 1 gets 20 deal points.
    const int slot = SantaseTestProbe::PuskCard(g, C(plain, kQueen), 1);
    const POINT card = g.ClickXY[std::size_t(slot)];
    shell.view->OnLButtonDown(0, CPoint(card.x + 5, card.y + 5));
    EXPECT_EQ(SantaseTestProbe::m_marriageBy(g), 1);
    EXPECT_EQ(g.DealPoints[1], 20);
    // Waits for the card flight to end before the picture is taken.
    ASSERT_TRUE(TickUntil([&] { return !g.MoveFlag; }));
    EXPECT_FALSE(Shot("santase_marriage_closed").empty());
}

// A game in the program's view, started against the computer, silent.
class SantaseCursor : public ::testing::Test {
  protected:
    // The reference is taken before ownership moves to the view. InitSp and silencing the sound
    // then act on the game the view now holds.
    void SetUp() override {
        auto owned = std::make_unique<Santase>();
        Santase& started = *owned;
        shell.view->SetActiveGame("Santase", std::move(owned));
        started.InitSp();
        started.Zvuk = 0;
    }
    Santase& Game() { return *shell.view->ActiveGameAs<Santase>(); }

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
};

// Every case rebuilds the same small position and changes only the tricks, the trump card, the
// leader and the leader's points. The Play cursor appears only for the leader in the second to
// fifth trick, with the card present and below 66 points.
TEST_F(SantaseCursor, OverTheTrumpCardOnlyExchangeOrCloseShowsPlay) {
    Santase& game = Game();
    const Main& m = shell.view->m_main;
    struct Case {
        const char* what;
        int tricks, trumpCard, leader, points;
        HCURSOR expected;
    };
    const Case cases[] = {
        {"second trick, leading: close", 1, Tr(5), 1, 0, m.CursorPlay},
        {"fifth trick, leading: close", 4, Tr(5), 1, 0, m.CursorPlay},
        {"before the first trick", 0, Tr(5), 1, 0, m.CursorNo},
        {"after the fifth trick", 5, Tr(5), 1, 0, m.CursorNo},
        {"after the fifth trick, the card gone", 5, 0, 1, 0, m.CursorNo},
        {"the opponent leads", 2, Tr(5), 2, 0, m.CursorNo},
        {"the leader has 66", 2, Tr(5), 1, 70, m.CursorNo},
    };
    const POINT at = game.ClickXY[Santase::kTrumpSlot];
    for (const Case& c : cases) {
        SetUpPlay(game, kHearts, {C(kClubs, kNine), C(kClubs, kAce)},
                  {C(kDiamonds, kNine), C(kDiamonds, kAce)}, {C(kClubs, kJack), C(kClubs, kTen)}, c.trumpCard,
                  c.leader, c.tricks);
        // 70 points puts the leader above 66.
        game.DealPoints[std::size_t(c.leader)] = c.points;
        EXPECT_EQ(shell.view->ChooseCursor({at.x + 5, at.y + 5}), c.expected) << c.what;
    }
}

// A click that changes what a click there would do shows in the cursor at once, before the
// mouse moves: the click on the trump card that closes the talon takes its "Play" cursor away.
TEST_F(SantaseCursor, TheClickThatClosesTheTalonChangesTheCursorAtOnce) {
    Santase& game = Game();
    SetUpPlay(game, kHearts, {C(kClubs, kNine), C(kClubs, kAce)}, {C(kDiamonds, kNine), C(kDiamonds, kAce)},
              {C(kClubs, kJack), C(kClubs, kTen)}, Tr(5), 1, 2);
    const Main& m = shell.view->m_main;
    const POINT trump = game.ClickXY[Santase::kTrumpSlot];
    const CPoint at(trump.x + 5, trump.y + 5);
    kit::PutMouse(shell.view, at);
    // 0x200 is the WM_MOUSEMOVE message number that Windows passes with a set-cursor request.
    shell.view->OnSetCursor(shell.view, 1, 0x200); // the pointer came over the card
    ASSERT_EQ(m.CursorCurrent, m.CursorPlay);
    shell.view->OnLButtonDown(MK_LBUTTON, at);
    shell.view->OnLButtonUp(0, at);
    ASSERT_EQ(game.Faza, Santase::kPhaseClosed);
    // The cursor is already updated after the click, with no further OnSetCursor call or mouse
    // move.
    EXPECT_EQ(m.CursorCurrent, shell.view->ChooseCursor(at));
    EXPECT_NE(m.CursorCurrent, m.CursorPlay);
}

TEST_F(InView, OpenCardsScoringAndOnline) {
    Start(IgraSantaseDlg::kLocalGame);
    ASSERT_NE(shell.view->ActiveGameAs<Santase>(), nullptr);
    // F3 turns OpenCards on and the second F3 turns it off. F4 ends the deal, raising exactly one
    // result dialog through Start's script.
    shell.view->OnKeyDown(VK_F3, 1, 0);
    EXPECT_EQ(game().OpenCards, 1);
    ASSERT_TRUE(TickUntil([&] { return game().Faza == Santase::kPhaseOpen; }));
    EXPECT_FALSE(Shot("santase_open_cards").empty());
    shell.view->OnKeyDown(VK_F3, 1, 0);
    EXPECT_EQ(game().OpenCards, 0);
    shell.view->OnKeyDown(VK_F4, 1, 0);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(resultShot);

    // The online choice opens the connection dialog; cancelling it brings the selection back
    // once, in the same loop, with no game running.
    int selections = 0, connects = 0;
    // The second selection clicks Exit and returns IDCANCEL, which ends the selection loop. The
    // first selection goes through Schnapsen and the online mode to the connection dialog, which
    // is cancelled.
    ui.dialogScript = [&](CDialog& d) {
        if (dynamic_cast<IzborNaIgra*>(&d)) {
            if (++selections > 1) {
                d.ClickButton(IzborNaIgra::kExitButton);
                return IDCANCEL;
            }
            d.ClickButton(SantaseDescription::kButton);
        }
        if (dynamic_cast<IgraSantaseDlg*>(&d)) d.ClickButton(IgraSantaseDlg::kOnlineGame);
        if (dynamic_cast<DlgConnect*>(&d)) {
            ++connects;
            return IDCANCEL;
        }
        return IDOK;
    };
    shell.view->OnKeyDown(VK_F2, 1, 0);
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(shell.view->ActiveGame(), nullptr);
}
} // namespace

namespace {
// The table finds the row by the game's name and the selection by its button code 2. The
// selection's counter is the profile key checked in StartsFromTheSelectionAndPlays.
TEST(SantaseTable, TheRowsNameTheGameAndItsModeDialog) {
    const GameRow* row = game_table::Find("Santase");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->selection, 2) << "the code of the Schnapsen button";
    EXPECT_EQ(row->mode, IgraSantaseDlg::kLocal);
    EXPECT_TRUE(row->automaticRelease);
    const GameDescription* selection = game_table::FindSelection(2);
    ASSERT_NE(selection, nullptr);
    EXPECT_STREQ(selection->counter, "igrisantase");
}
} // namespace
