// The bid bubble of the computer seat that bid last, as the player sees it while deciding:
// the same before and after the player's bidding dialog opens.
#pragma once

#include "Belot.h"
#include "BelotTestProbe.h"
#include "DlgNaddavane.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

#include <vector>

namespace bubble_check {
// The colours of the 150 × 50 area where a seat's bid bubble is drawn.
inline std::vector<COLORREF> BubbleArea(CWnd* view, POINT at) {
    CClientDC dc(view);
    std::vector<COLORREF> pixels;
    for (int y = at.y; y < at.y + 50; ++y)
        for (int x = at.x; x < at.x + 150; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

// At the start of an auction computer `seat` bids, the player's turn follows; its bubble
// must still be painted while the bidding dialog is up.
inline void ExpectBubbleWhileDialogOpen(TestShell& shell, kit::ScriptedUi& ui, int seat) {
    auto* game = shell.view->ActiveGameAs<Belot>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(shell.TickUntil([&] {
        return game->Faza == Belot::kPhaseBidding && !game->FirstDealing && !game->MoveFlag &&
               BelotTestProbe::KoiObiaviava(*game) != 0;
    }));
    BelotTestProbe::KoiObiaviava(*game) = seat;
    BelotTestProbe::BrPas(*game) = game->Naddavane = game->Kontra = game->Rekontra = 0;
    const POINT at = game->BalonXY[std::size_t(seat)];
    shell.view->UpdateWindow(); // what the deal left to paint
    const std::vector<COLORREF> before = BubbleArea(shell.view, at);
    shell.view->OnTimer(CTrumvaleView::kTimerBidding);
    ASSERT_EQ(BelotTestProbe::KoiObiaviava(*game), 1) << "the player's turn after seat " << seat;
    const std::vector<COLORREF> bid = BubbleArea(shell.view, at);
    ASSERT_TRUE(bid != before) << "seat " << seat << "'s bubble is drawn";

    std::vector<COLORREF> whileOpen;
    const platform::DialogScript answer = ui.dialogScript;
    ui.dialogScript = [&](CDialog& d) {
        if (dynamic_cast<DlgNaddavane*>(&d)) {
            shell.view->UpdateWindow(); // the repaints the dialog's own loop would make
            whileOpen = BubbleArea(shell.view, at);
        }
        return answer(d);
    };
    shell.view->OnTimer(CTrumvaleView::kTimerBidding);
    ui.dialogScript = answer;
    ASSERT_FALSE(whileOpen.empty()) << "the bidding dialog opened";
    EXPECT_TRUE(whileOpen == bid) << "seat " << seat << "'s bubble stays while the player decides";
}
} // namespace bubble_check
