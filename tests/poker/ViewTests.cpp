// Poker inside the real window: started from the game selection with the marked seats, with
// pictures of the mode dialog and the table.
#include "GameDriver.h"
#include "IgraPoker.h"
#include "Poker.h"
#include "PokerDescription.h"
#include "Profile.h"
#include "Resources.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

namespace {
// The script clicks through both dialogs inside the F2 call. In the game selection it presses the
// poker button. In the mode dialog it first saves a picture and then chooses the local game. It
// returns IDCANCEL for any dialog, so the game already exists when F2 returns.
TEST(PokerInView, StartsFromItsSelectionCodeWithTheMarkedSeats) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    ui.dialogScript = [&](CDialog& d) {
        if (dynamic_cast<IzborNaIgra*>(&d)) d.ClickButton(PokerDescription::kButton);
        if (dynamic_cast<IgraPoker*>(&d)) {
            kit::SaveBuffer(&d, "poker_mode_dialog");
            d.ClickButton(IgraPoker::kLocalGame);
        }
        return IDCANCEL;
    };
    shell.view->OnKeyDown(VK_F2, 1, 0);
    Poker* game = shell.view->ActiveGameAs<Poker>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(shell.view->m_igra, CString("Poker"));
    EXPECT_EQ(game->BrIgrachi, 6);
    EXPECT_EQ(platform::GetProfileInt("Options", "igripoker", 0), 1);
    EXPECT_EQ(shell.view->ActiveRow()->rulesPage, nullptr);
    kit::GameDriver deal{[&](UINT id) { shell.view->OnTimer(id); }, kit::FastOnly()};
    // The loop runs the timers through the view until the deal has finished and no card is moving.
    // The limit of 20000 bounds it, and the ASSERT after it fails if the deal never finished.
    deal.Until([&] { return !game->Razdavane && !game->MoveFlag; }, 20000);
    ASSERT_FALSE(game->Razdavane);
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    kit::SaveBuffer(shell.view, "poker_six_seats");
    // F3 sets OpenCards to 1. The repaint after it saves the table with every hand shown.
    shell.view->OnKeyDown(VK_F3, 1, 0);
    EXPECT_EQ(game->OpenCards, 1);
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    kit::SaveBuffer(shell.view, "poker_six_seats_open");
    // Poker has no rules page and no score: both commands say so.
    shell.view->OnCommand(res::ID_RULES);
    // The rules command and F4 each add one message box, in that order, and neither opens an
    // address.
    shell.view->OnKeyDown(VK_F4, 1, 0);
    EXPECT_TRUE(ui.openedAddresses.empty());
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[0], CString("This game has no rules page."));
    EXPECT_EQ(ui.messageBoxes[1], CString("This game keeps no score."));
}
} // namespace
