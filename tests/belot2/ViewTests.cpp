// Two-player Belote inside the real window: started from the game selection, driven by the
// view's timers and keys, its commands, and a picture of the table.
#include "Belot2Players.h"
#include "BeloteInView.h"
#include "BubbleWhileBidding.h"
#include "CDocument.h"
#include "DeferredDelete.h"
#include "IgraBelotDlg.h"
#include "Profile.h"
#include "Resources.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using InView = BeloteInView<Belot2Players, IgraBelotDlg::kTwoPlayers, DlgNaddavane::kClub>;

// The fixture has already started the game from the selection. The checks show that the game's
// name and object are set, that the profile records the choice, and that the window title now
// belongs to the game object.
TEST_F(InView, StartsFromTheSelectionAndPlaysByDigitKeys) {
    ASSERT_EQ(shell.view->m_igra, CString("Belot2"));
    ASSERT_NE(shell.view->ActiveGameAs<Belot2Players>(), nullptr);
    EXPECT_EQ(platform::GetProfileInt("Options", "igribelot", 0), 1);
    EXPECT_EQ(&shell.view->TitleOwner(), static_cast<Main*>(shell.view->ActiveGameAs<Belot2Players>()));

    // This waits for seat 1's turn in the play phase with no card in flight, since only then is a
    // key press taken. A contract above zero shows the bidding ended on a bid.
    ASSERT_TRUE(TickUntil([&] { return game().Faza == 5 && game().KoiENaRed == 1 && !game().MoveFlag; }));
    EXPECT_GT(game().Naddavane, 0);
    shell.view->Invalidate();
    shell.view->UpdateWindow();
    kit::SaveBuffer(shell.view, "belot2_play");

    // The loop stops at the first slot that CanPlayCard accepts. Digit keys map to hand slots, so
    // slot 3 is key '3'.
    int slot = 1;
    while (!game().CanPlayCard(slot))
        ++slot;
    const int card = game().Karti[std::size_t(slot)];
    shell.view->OnKeyDown(UINT('0' + slot), 1, 0);
    EXPECT_EQ(game().MasaKarta[1], card) << "key " << slot << " plays hand card " << slot;
}

TEST_F(InView, OpenCardsScoringAndAutomaticRelease) {
    ASSERT_NE(shell.view->ActiveGameAs<Belot2Players>(), nullptr);
    // F3 and the menu command toggle the same flag: the key sets it from 0 to 1 and the command
    // sets it back.
    shell.view->OnKeyDown(VK_F3, 1, 0);
    EXPECT_EQ(game().OpenCards, 1);
    shell.view->OnCommand(res::ID_OPEN_CARDS);
    EXPECT_EQ(game().OpenCards, 0);

    // Clearing the list counts only the dialog that F4 opens. The name is set first, so the check
    // shows the sheet copies names when it opens.
    dialogs.clear();
    game().Name[1] = "Anna";
    shell.view->OnKeyDown(VK_F4, 1, 0);
    EXPECT_EQ(dialogs, std::vector<CString>{"Scoring"});
    EXPECT_EQ(game().m_dlgORezultat.m_names[1], CString("Anna"));
    EXPECT_EQ(game().m_dlgORezultat.m_brIgrachi, 2);

    const BYTE before = game().AutomaticRelease;
    shell.view->OnCommand(res::ID_AUTOMATIC_RELEASE);
    EXPECT_NE(game().AutomaticRelease, before);
    // The default of -1 proves the command wrote the value it flipped.
    EXPECT_EQ(platform::GetProfileInt("Options", "automatic_release", -1), game().AutomaticRelease);
}

TEST_F(InView, ANewSelectionRetiresTheGameOnceItsHandlersAreDone) {
    ASSERT_NE(shell.view->ActiveGameAs<Belot2Players>(), nullptr);
    ui.dialogScript = [](CDialog& d) {
        d.ClickButton(IzborNaIgra::kExitButton);
        return IDCANCEL;
    };
    shell.view->OnKeyDown(VK_F2, 1, 0);
    EXPECT_TRUE(shell.view->m_igra.IsEmpty());
    EXPECT_EQ(shell.view->ActiveGame(), nullptr);
    // The game is deleted after its handlers return. After that, the timer ticks must run with no
    // game at all.
    platform::ProcessDeferredDeletes(); // the old object goes here; the sanitizer sees no leak
    shell.view->OnTimer(CTrumvaleView::kTimerFast);
    shell.view->OnTimer(CTrumvaleView::kTimerTurn);
}

TEST_F(InView, TheLastBidStaysPaintedWhileThePlayerBids) {
    bubble_check::ExpectBubbleWhileDialogOpen(shell, ui, 2);
}
} // namespace
