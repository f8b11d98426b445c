// The view's settings commands: each shows its dialog of the view's own Main and applies the
// new values at once to the running game.
#include "CTrumvaleView.h"

#include "Settings.h"
#include "ShellSetup.h"

#include <algorithm>

void CTrumvaleView::OnPlayersNames() {
    DlgPlayerNames& dialog = m_main.m_dlgPlayerNames;
    // The game's seats choose the layout; with no game all four are shown.
    dialog.m_seatCount = m_game && m_game->BrIgrachi > 0 ? m_game->BrIgrachi : 4;
    if (dialog.DoModal() != IDOK || !m_game) return;
    // Only the four names the dialog edits are copied, so that further seats keep theirs.
    const CString* names[] = {&dialog.m_name1, &dialog.m_name2, &dialog.m_name3, &dialog.m_name4};
    const int seats = std::min(dialog.m_seatCount, 4);
    for (int seat = 1; seat <= seats; ++seat)
        m_game->Name[std::size_t(seat)] = *names[seat - 1];
    for (int seat = 1; seat <= std::min(dialog.m_seatCount, 10); ++seat) {
        const POINT at = m_game->NameXY[std::size_t(seat)];
        const RECT label{at.x, at.y, at.x + 100, at.y + 20};
        InvalidateRect(&label, TRUE);
    }
}

void CTrumvaleView::OnSpeed() {
    if (m_main.m_dlgSkorost.DoModal() != IDOK) return;
    const UINT timers[] = {kTimerBidding, kTimerTurn, kTimerTrickEnd};
    for (int n = 2; n <= 4; ++n) {
        KillTimer(timers[n - 2]);
        SetTimer(timers[n - 2], UINT(settings::ReadSpeed(n, settings::DefaultSpeed(n)) * 100));
    }
    if (m_game) m_game->AnimationSpeed = m_main.m_dlgSkorost.m_speed1;
}

void CTrumvaleView::OnSound() {
    DlgZvuk& dialog = m_main.m_dlgZvuk;
    if (dialog.DoModal() != IDOK) return;
    for (Main* main : {&m_main, m_game.get()}) {
        if (!main) continue;
        main->Zvuk = dialog.m_zvuk;
        main->Stereo = dialog.m_stereo;
    }
}

void CTrumvaleView::OnCards() {
    DlgKarti& dialog = m_main.m_dlgKarti;
    dialog.m_grab = platform::GetProfileInt("Options", "grab", 1);
    dialog.m_back = platform::GetProfileString("Options", "back", "back_1");
    dialog.m_face = platform::GetProfileString("Options", "face", "cards_1");
    if (dialog.DoModal() != IDOK) return;
    platform::WriteProfileString("Options", "face", dialog.m_face);
    platform::WriteProfileString("Options", "back", dialog.m_back);
    platform::WriteProfileInt("Options", "grab", dialog.m_grab);
    // The slots keep pointing at the same bitmaps, so the hands show the new pictures as dealt.
    if (m_game) m_game->LoadCardArt();
    Invalidate(FALSE);
}

void CTrumvaleView::OnScreen() {
    DlgEkran& dialog = m_main.m_dlgEkran;
    if (dialog.DoModal() != IDOK) return;
    if (auto* frame = static_cast<CFrameWnd*>(AfxGetMainWnd())) {
        SizeMainWindow(frame, dialog.m_size + 1, CWinApp::ScreenSize().cx);
        frame->ShowWindow(SW_SHOW);
        frame->CenterWindow();
    }
    m_main.ReadColours(0, 2);
    if (m_game) m_game->ReadColours(2, 2);
    m_main.RecreateBrushes();
    Invalidate(FALSE);
}
