#include "CTrumvaleView.h"

#include "Resources.h"
#include "Settings.h"

CTrumvaleView::CTrumvaleView() {
    m_main.InitMain();
}

CTrumvaleView::~CTrumvaleView() = default;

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
}

void CTrumvaleView::Timer2() {}
void CTrumvaleView::Timer3() {}
void CTrumvaleView::Timer4() {}

void CTrumvaleView::Timer5() { TitleOwner().ScrollTitle(); }

void CTrumvaleView::Timer7() {}

Main& CTrumvaleView::TitleOwner() { return m_main; }

void CTrumvaleView::OnDraw(CDC* dc) { m_main.DrawTable(dc); }

void CTrumvaleView::OnLButtonDown(UINT flags, CPoint point) { CView::OnLButtonDown(flags, point); }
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
        // A digit is a click on the local player's hand card N in the card games.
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

void CTrumvaleView::OnOpenCards() {}
void CTrumvaleView::OnScoring() {}
