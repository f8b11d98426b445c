#include "CTrumvaleView.h"

#include "Belot2Players.h"
#include "Profile.h"
#include "Resources.h"
#include "Settings.h"

CTrumvaleView::CTrumvaleView() {
    m_main.InitMain();
}

CTrumvaleView::~CTrumvaleView() {
    // No handler of a game runs any more when the window goes.
    delete b2;
}

int CTrumvaleView::OnCreate(CREATESTRUCT* cs) {
    if (CView::OnCreate(cs) == -1) return -1;
    SetTimer(kTimerFast, 1);
    // Until a game restarts them, timers 2 to 4 run at the profile speeds; an absent
    // "Speed[2]" counts as 14 here.
    SetTimer(kTimerBidding, UINT(settings::ReadSpeed(2, 14) * 100));
    SetTimer(kTimerTurn, UINT(settings::ReadSpeed(3, 15) * 100));
    SetTimer(kTimerTrickEnd, UINT(settings::ReadSpeed(4, 15) * 100));
    SetTimer(kTimerMarquee, 330);
    SetTimer(kTimerCountdown, 1000);
    return 0;
}

void CTrumvaleView::OnDestroy() {
    CView::OnDestroy();
    // The online farewell joins here with the online client.
}

void CTrumvaleView::OnTimer(UINT id) {
    CView::OnTimer(id);
    switch (id) {
    case kTimerFast: Timer1(); break;
    case kTimerBidding: Timer2(); break;
    case kTimerTurn: Timer3(); break;
    case kTimerTrickEnd: Timer4(); break;
    case kTimerMarquee: Timer5(); break;
    case kTimerCountdown: Timer7(); break;
    default: break;
    }
}

void CTrumvaleView::Timer1() {
    if (!m_ready) {
        m_ready = true;
        TranslateMenu();
    }
    if (m_igra == "Belot2" && b2) b2->OnTimer1(this);
}

void CTrumvaleView::Timer2() {
    if (m_igra == "Belot2" && b2) b2->OnTimer2(this);
}

void CTrumvaleView::Timer3() {
    if (m_igra == "Belot2" && b2) b2->OnTimer3(this);
}

void CTrumvaleView::Timer4() {
    if (m_igra == "Belot2" && b2) b2->OnTimer4(this);
}

void CTrumvaleView::Timer5() { TitleOwner().ScrollTitle(); }

void CTrumvaleView::Timer7() {}

Main* CTrumvaleView::ActiveGame() {
    if (m_igra == "Belot2") return b2;
    return nullptr;
}

Main& CTrumvaleView::TitleOwner() {
    Main* game = ActiveGame();
    return game ? *game : m_main;
}

void CTrumvaleView::OnDraw(CDC* dc) {
    m_main.DrawTable(dc);
    if (m_igra == "Belot2" && b2) b2->Draw(dc);
}

void CTrumvaleView::OnLButtonDown(UINT flags, CPoint point) {
    if (m_igra == "Belot2" && b2) b2->OnLButtonDown(this, point.x, point.y);
    CView::OnLButtonDown(flags, point);
}
void CTrumvaleView::OnLButtonUp(UINT flags, CPoint point) { CView::OnLButtonUp(flags, point); }
void CTrumvaleView::OnMouseMove(UINT flags, CPoint point) { CView::OnMouseMove(flags, point); }
void CTrumvaleView::OnRButtonDown(UINT flags, CPoint point) { CView::OnRButtonDown(flags, point); }

void CTrumvaleView::OnLButtonDblClk(UINT flags, CPoint point) {
    // A double click pauses a game only while m_main.PauseAllowed is set, and nothing sets it.
    CView::OnLButtonDblClk(flags, point);
}

void CTrumvaleView::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    // The key code alone decides, so auto-repeat repeats the action.
    if (key == VK_F1) OnHelp();
    else if (key >= '1' && key <= '8') {
        // A digit is a click just inside the local player's hand card N in the card games.
        const auto n = std::size_t(key - '0');
        if (m_igra == "Belot2" && b2) b2->OnLButtonDown(this, b2->ClickXY[n].x + 1, b2->ClickXY[n].y + 1);
    } else if (key == VK_F2) OnSelectGame();
    else if (key == VK_F3) OnOpenCards();
    else if (key == VK_F4) OnScoring();
    else if (key == VK_F6) OnWebSite();
    CView::OnKeyDown(key, repeat, flags);
}

BOOL CTrumvaleView::OnSetCursor(CWnd*, UINT, UINT) {
    UpdateCursor();
    return TRUE;
}

void CTrumvaleView::OnOpenCards() {
    if (m_igra == "Belot2" && b2) {
        b2->OpenCards = b2->OpenCards == 1 ? 0 : 1;
        for (std::size_t i = 9; i <= 16; ++i) {
            if (b2->Karti[i] == 0) continue;
            const POINT at = b2->KartiXY[i];
            const CRect card(at.x, at.y, at.x + b2->CardWidth, at.y + b2->CardHeight);
            InvalidateRect(&card, FALSE);
        }
    }
}

void CTrumvaleView::OnScoring() {
    if (m_igra == "Belot2" && b2) {
        for (std::size_t seat = 1; seat <= 2; ++seat)
            b2->m_dlgORezultat.m_names[seat] = b2->Name[seat];
        b2->m_dlgORezultat.m_brIgrachi = 2;
        b2->m_dlgORezultat.DoModal();
    }
}

void CTrumvaleView::OnAutomaticRelease() {
    if (m_igra != "Belot2") return; // the other card games join as they arrive
    Main& game = TitleOwner();
    game.AutomaticRelease = game.AutomaticRelease == 1 ? 0 : 1;
    platform::WriteProfileInt("Options", "automatic_release", game.AutomaticRelease);
}
