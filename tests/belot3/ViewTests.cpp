// Three-player Belote inside the real window: started from the game selection with three
// players, driven by the view's timers and keys, its commands, and a picture of the table.
#include "Belot3Players.h"
#include "BeloteInView.h"
#include "BubbleWhileBidding.h"
#include "IgraBelotDlg.h"
#include "Resources.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

namespace {
using InView = BeloteInView<Belot3Players, IgraBelotDlg::kThreePlayers, DlgNaddavane::kTrumps>;

TEST_F(InView, StartsFromTheSelectionAndPlaysByDigitKeys) {
    ASSERT_EQ(shell.view->m_igra, CString("Belot3"));
    ASSERT_NE(shell.view->ActiveGameAs<Belot3Players>(), nullptr);
    EXPECT_EQ(platform::GetProfileInt("Options", "igribelot", 0), 1);

    // Ticks the view's timers until play has begun, seat 1 is to move and no card is moving, so
    // the saved picture shows a still table.
    ASSERT_TRUE(TickUntil([&] { return game().Faza == 5 && game().KoiENaRed == 1 && !game().MoveFlag; }));
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    kit::SaveBuffer(shell.view, "belot3_play");

    int slot = 1;
    // Finds the first hand slot the rules let the player play; digit key N plays slot N.
    while (!game().CanPlayCard(slot))
        ++slot;
    // Read before the key press, so the card on the table can be compared with what the slot held.
    const int card = game().Karti[std::size_t(slot)];
    shell.view->OnKeyDown(UINT('0' + slot), 1, 0);
    EXPECT_EQ(game().MasaKarta[1], card) << "key " << slot << " plays hand card " << slot;
}

TEST_F(InView, OpenCardsAndScoringShowThreeSeats) {
    ASSERT_NE(shell.view->ActiveGameAs<Belot3Players>(), nullptr);
    ASSERT_TRUE(TickUntil([&] { return game().Faza == 5 && !game().MoveFlag; }));
    shell.view->OnKeyDown(VK_F3, 1, 0);
    EXPECT_EQ(game().OpenCards, 1);
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    kit::SaveBuffer(shell.view, "belot3_open_cards");
    // F3 turned the open cards on; the menu command turns them off again.
    shell.view->OnCommand(res::ID_OPEN_CARDS);
    EXPECT_EQ(game().OpenCards, 0);

    // Cleared so that only the dialog opened by F4 is recorded.
    dialogs.clear();
    shell.view->OnKeyDown(VK_F4, 1, 0);
    EXPECT_EQ(dialogs, std::vector<CString>{"Scoring"});
    EXPECT_EQ(game().m_dlgORezultat.m_brIgrachi, 3);
    EXPECT_EQ(game().m_dlgORezultat.m_names[3], CString("Computer3"));
}

TEST_F(InView, TheLastBidStaysPaintedWhileThePlayerBids) {
    // Passes the three-seat count to the shared bubble check.
    bubble_check::ExpectBubbleWhileDialogOpen(shell, ui, 3);
}
} // namespace
