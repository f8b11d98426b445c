// The new-game flow: end the running game, choose a game and a mode, start it.
#include "CTrumvaleView.h"

#include "DeferredDelete.h"
#include "Profile.h"

void CTrumvaleView::CountStart(const char* key) {
    platform::WriteProfileInt("Options", key, platform::GetProfileInt("Options", key, 0) + 1);
}

void CTrumvaleView::EndActiveGame() {
    // Each game joins here with its object as its issue adds it.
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
        if (m_igraBelot.m_choice >= 7) ConnectToServer();
        break;
    }
    if (!m_igra.IsEmpty()) Invalidate(FALSE);
}
