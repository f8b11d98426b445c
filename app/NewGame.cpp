// The new-game flow: end the running game, choose a game and a mode, start it.
#include "CTrumvaleView.h"

#include "DeferredDelete.h"
#include "GameTable.h"
#include "MessageBox.h"
#include "Profile.h"

#include <algorithm>
#include <utility>

void CTrumvaleView::CountStart(const char* key) {
    platform::WriteProfileInt("Options", key, platform::GetProfileInt("Options", key, 0) + 1);
}

void CTrumvaleView::NotAvailable() {
    AfxMessageBox(Main::LanguageText("This game is not available in this version yet."));
}

void CTrumvaleView::SetActiveGame(const CString& name, std::unique_ptr<Main> game) {
    EndActiveGame();
    m_igra = name;
    m_game = std::move(game);
    WakeTimers();
}

void CTrumvaleView::EndActiveGame() {
    // The object may still be inside one of its own handlers or dialogs: it goes once
    // control is back in the loop.
    if (Main* old = m_game.release()) {
        old->MarkEnded();
        platform::DeleteLater([old] { delete old; });
    }
    m_igra.Empty();
}

void CTrumvaleView::ConnectToServer() {
    m_client.ConnectToServer();
}

ModeDialog& CTrumvaleView::ModeDialogFor(int selection) {
    std::unique_ptr<ModeDialog>& dialog = m_modeDialogs[selection];
    if (!dialog) dialog = game_table::FindSelection(selection)->createDialog();
    return *dialog;
}

void CTrumvaleView::SelectGame() {
    if (m_selecting)
        m_selectAgain = true;
    else
        OnSelectGame();
}

// Tries the online client's connection; true when it asked for the game selection again.
bool CTrumvaleView::ConnectAndAskAgain() {
    m_selectAgain = false;
    ConnectToServer();
    return std::exchange(m_selectAgain, false);
}

void CTrumvaleView::OnSelectGame() {
    if (m_selecting) return;
    m_selecting = true;
    if (!m_igra.IsEmpty()) Invalidate(FALSE);
    // Leaving an online game says farewell to the server as closing the window does.
    LeaveOnlineGame();
    for (;;) {
        EndActiveGame();
        if (m_izbor.DoModal() != IDOK) break;
        if (m_izbor.m_choice == IzborNaIgra::kOnline) {
            if (ConnectAndAskAgain()) continue;
            break;
        }
        const GameDescription* selection = game_table::FindSelection(m_izbor.m_choice);
        if (!selection) {
            NotAvailable();
            continue;
        }
        ModeDialog& mode = ModeDialogFor(selection->selection);
        if (mode.DoModal() != IDOK) continue; // back to the selection
        CountStart(selection->counter);
        const auto& online = selection->onlineModes;
        if (mode.m_choice > 0 && std::find(online.begin(), online.end(), mode.m_choice) != online.end()) {
            if (ConnectAndAskAgain()) continue;
            break;
        }
        const GameRow* row = game_table::Find(selection->selection, mode.m_choice);
        if (!row) {
            NotAvailable();
            continue;
        }
        SetActiveGame(row->name, row->create(mode));
        m_game->InitSp();
        if (m_ready && row->namesAtStart) {
            CClientDC dc(this);
            const POINT deck = m_game->ClickXY[0];
            const CRect area(deck.x - 2, deck.y - 4, deck.x + m_game->CardWidth, deck.y + m_game->CardHeight);
            InvalidateRect(&area, FALSE);
            m_game->DrawNames(&dc);
        }
        break;
    }
    m_selecting = false;
    if (!m_igra.IsEmpty()) Invalidate(FALSE);
}
