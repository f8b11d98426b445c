// The new-game flow: end the running game, choose a game and a mode, start it.
#include "CTrumvaleView.h"

#include "Belot2Players.h"
#include "DeferredDelete.h"
#include "Profile.h"

#include <utility>

void CTrumvaleView::CountStart(const char* key) {
    platform::WriteProfileInt("Options", key, platform::GetProfileInt("Options", key, 0) + 1);
}

void CTrumvaleView::EndActiveGame() {
    // Each game joins here with its object as its issue adds it. The object may still be
    // inside one of its own handlers or dialogs: it goes once control is back in the loop.
    if (Belot2Players* old = std::exchange(b2, nullptr)) platform::DeleteLater([old] { delete old; });
    m_igra.Empty();
}

void CTrumvaleView::ConnectToServer() {
    // The online client joins here.
}

void CTrumvaleView::OnSelectGame() {
    if (!m_igra.IsEmpty()) Invalidate(FALSE);
    // The online farewell of a running online game goes here, before the game ends.
    for (;;) {
        EndActiveGame();
        if (m_izbor.DoModal() != IDOK) break;
        if (m_izbor.m_choice == IzborNaIgra::kOnline) {
            ConnectToServer();
            break;
        }
        if (m_izbor.m_choice != IzborNaIgra::kBelote) break; // the other games join with their issues
        if (m_igraBelot.DoModal() != IDOK) continue; // back to the selection
        CountStart("igribelot");
        if (m_igraBelot.m_choice == 1) {
            m_igra = "Belot2";
            b2 = new Belot2Players;
            b2->InitSp();
            if (m_ready) {
                CClientDC dc(this);
                const POINT deck = b2->ClickXY[0];
                const CRect area(deck.x - 2, deck.y - 4, deck.x + b2->CardWidth, deck.y + b2->CardHeight);
                InvalidateRect(&area, FALSE);
                b2->DrawNames(&dc);
            }
        }
        if (m_igraBelot.m_choice >= 7) ConnectToServer();
        break;
    }
    if (!m_igra.IsEmpty()) Invalidate(FALSE);
}
