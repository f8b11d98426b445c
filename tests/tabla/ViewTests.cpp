// Backgammon inside the real window: started from the game selection and its mode dialog,
// pictures of the board, a drag, the hints and the winner message.
#include "DlgConnect.h"
#include "IgraTabla.h"
#include "IzborNaIgra.h"
#include "Profile.h"
#include "Tabla.h"
#include "TablaDescription.h"
#include "TablaTestProbe.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

namespace {
// Each test runs the real shell with a temporary profile and a scripted UI, so every dialog and
// message box is answered by the script. The selections and dialogShot fields record what the
// script saw.
class InView : public ::testing::Test {
  protected:
    // F2 opens the game selection. The script picks backgammon there and clicks the given mode
    // button in the mode dialog. A second appearance of the selection is answered with cancel, so
    // the script never picks a game twice.
    void Start(int button) {
        ui.dialogScript = [this, button](CDialog& d) {
            if (dynamic_cast<IzborNaIgra*>(&d)) {
                if (++selections > 1) return IDCANCEL;
                d.ClickButton(TablaDescription::kButton);
            }
            if (dynamic_cast<IgraTabla*>(&d)) {
                // A non-empty result counts as a saved picture. Because of that, only the first
                // mode dialog is captured.
                if (!dialogShot) dialogShot = !kit::SaveBuffer(&d, "tabla_mode").empty();
                d.ClickButton(button);
            }
            return IDOK;
        };
        shell.view->OnKeyDown(VK_F2, 1, 0);
    }
    // This can be null, so each test asserts that it is not before using it.
    Tabla* game() { return shell.view->ActiveGameAs<Tabla>(); }
    // The window is updated first, so the saved picture includes any pending painting.
    std::string Shot(const std::string& name) {
        shell.view->UpdateWindow();
        return kit::SaveBuffer(shell.view, name);
    }

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    int selections = 0;
    bool dialogShot = false;
};

TEST_F(InView, LocalGameStartsAndPaintsTheBoard) {
    Start(IgraTabla::kLocalGame);
    ASSERT_EQ(shell.view->m_igra, CString("Tabla"));
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(dialogShot);
    // Choosing the local mode stores 1 under igritabla in the profile.
    EXPECT_EQ(platform::GetProfileInt("Options", "igritabla", 0), 1);
    game()->KoiENaRed = 1;
    shell.view->OnTimer(CTrumvaleView::kTimerFast);
    EXPECT_FALSE(Shot("tabla_board").empty());
    CClientDC dc(shell.view);
    // A dark checker of player 1 on point 0 and a light one of player 2 on point 23.
    EXPECT_EQ(dc.GetPixel(164 - 10, 42), RGB(40, 40, 40));
    EXPECT_EQ(dc.GetPixel(164 - 10, 476), RGB(225, 230, 235));
    EXPECT_EQ(dc.GetPixel(200, 258), RGB(110, 80, 0));

    // Roll by clicking a die, drag a checker half way, and look.
    game()->KoiENaRed = 1;
    // Clearing m_rolled makes the click on a die roll the dice for player 1.
    game()->m_rolled = false;
    shell.view->OnLButtonDown(0, CPoint(game()->m_dicePos[0].x, game()->m_dicePos[0].y));
    ASSERT_TRUE(game()->m_rolled);
    // Pools 0 to 14 belong to player 1, so pool 14 is one of the local side's checkers.
    const POINT c = game()->m_poolPos[14];
    shell.view->OnLButtonDown(0, CPoint(c.x, c.y));
    ASSERT_GE(TablaTestProbe::m_dragPool(*game()), 0);
    shell.view->OnMouseMove(0, CPoint(c.x + 60, c.y - 80));
    EXPECT_FALSE(Shot("tabla_drag").empty());
    // Released outside the window: back to its point, no die used.
    const auto moves = game()->m_moves;
    // A release outside the window puts the checker back at its rest position. The unchanged
    // m_moves shows that no die was spent.
    shell.view->OnLButtonUp(0, CPoint(-50, -50));
    EXPECT_EQ(TablaTestProbe::m_dragPool(*game()), -1);
    EXPECT_EQ(game()->m_poolPos[std::size_t(14)].x, TablaTestProbe::m_poolRest(*game())[std::size_t(14)].x);
    EXPECT_EQ(game()->m_moves, moves);

    // Hints: a right click rings the movable checkers.
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    shell.view->OnRButtonDown(0, CPoint(10, 10));
    EXPECT_FALSE(kit::SaveBuffer(shell.view, "tabla_hints").empty());
    // A ring is detected by one pixel three to the left of a checker's centre, checked only for
    // player 1's pools. There can be no more rings than movable checkers.
    int rings = 0;
    for (int pool = 0; pool < 15; ++pool) {
        const POINT p = game()->m_poolPos[std::size_t(pool)];
        rings += dc.GetPixel(p.x - 3, p.y) == RGB(80, 65, 30);
    }
    int movable = 0;
    for (int pool = 0; pool < 15; ++pool)
        movable += game()->CanMovePool(pool);
    EXPECT_GT(rings, 0);
    EXPECT_LE(rings, movable);
}

// Cancelling the connection dialog returns to the game selection, which the script then cancels.
// As a result, no game becomes active and m_igra stays empty.
TEST_F(InView, TheOnlineChoiceGoesToTheConnectionAndBackToTheSelection) {
    int connects = 0;
    ui.dialogScript = [&](CDialog& d) {
        if (dynamic_cast<IzborNaIgra*>(&d)) {
            if (++selections > 1) return IDCANCEL;
            d.ClickButton(TablaDescription::kButton);
        }
        if (dynamic_cast<IgraTabla*>(&d)) d.ClickButton(IgraTabla::kOnlineGame);
        if (dynamic_cast<DlgConnect*>(&d)) {
            ++connects;
            return IDCANCEL;
        }
        return IDOK;
    };
    shell.view->OnKeyDown(VK_F2, 1, 0);
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(shell.view->m_igra, CString(""));
}

TEST_F(InView, TheWinnerMessageOverTheFinishedBoard) {
    Start(IgraTabla::kLocalGame);
    ASSERT_NE(game(), nullptr);
    Tabla& g = *game();
    // All but one of player 1's checkers are off; the last bears off with a 1.
    for (int pool = 0; pool < 14; ++pool)
        TablaTestProbe::m_poolRest(g)[std::size_t(pool)] =
            g.m_slots[Tabla::kTray1][std::size_t(pool % 8)][std::size_t(pool / 8)];
    // The last checker stands on point 23, one pip from the bear-off area.
    TablaTestProbe::m_poolRest(g)[14] = g.m_slots[23][0][0];
    g.m_poolPos = TablaTestProbe::m_poolRest(g);
    g.KoiENaRed = 1;
    // A double of ones gives the single pip needed.
    TablaTestProbe::SetDice(g, 1, 1);
    std::string winnerShot;
    ui.messageBoxAnswer = IDNO;
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    const POINT c = g.m_poolPos[14];
    shell.view->OnLButtonDown(0, CPoint(c.x, c.y));
    // This point lies inside player 1's bear-off area.
    shell.view->OnMouseMove(0, CPoint(65, 379));
    shell.view->OnLButtonUp(0, CPoint(65, 379));
    EXPECT_TRUE(g.IsGameOver());
    ASSERT_GE(ui.messageBoxes.size(), 2u);
    // The winner text is the second-last message box, just before the new-game question that IDNO
    // declines.
    EXPECT_EQ(ui.messageBoxes[ui.messageBoxes.size() - 2].Find("The match is won by"), 0);
    EXPECT_FALSE(Shot("tabla_end").empty());
}
} // namespace
