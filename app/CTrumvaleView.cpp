#include "CTrumvaleView.h"

#include "CAsyncSocket.h"
#include "CardArtLoader.h"
#include "GameTable.h"
#include "Profile.h"
#include "Resources.h"
#include "Settings.h"

#include <set>

namespace {
// The views whose fast timer a starting connection wakes (tests run several in one process).
std::set<CTrumvaleView*>& Views() {
    static std::set<CTrumvaleView*> views;
    return views;
}
} // namespace

CTrumvaleView::CTrumvaleView() : m_izbor(game_table::Games()) {
    m_main.InitMain();
}

// No handler of a game runs any more when the window goes: its object goes with the view.
CTrumvaleView::~CTrumvaleView() {
    Views().erase(this);
}

int CTrumvaleView::OnCreate(CREATESTRUCT* cs) {
    if (CView::OnCreate(cs) == -1) return -1;
    SetTimer(kTimerFast, 1);
    // Until a game restarts them, timers 2 to 4 run at the profile speeds; an absent
    // "Speed[2]" counts as 14 here.
    SetTimer(kTimerBidding, UINT(settings::ReadSpeed(2, 14) * 100));
    SetTimer(kTimerTurn, UINT(settings::ReadSpeed(3, settings::DefaultSpeed(3)) * 100));
    SetTimer(kTimerTrickEnd, UINT(settings::ReadSpeed(4, settings::DefaultSpeed(4)) * 100));
    SetTimer(kTimerMarquee, 330);
    SetTimer(kTimerCountdown, 1000);
    m_client.CreateChatWindow(this);
    Views().insert(this);
    CAsyncSocket::SetConnectingHandler([] {
        for (CTrumvaleView* view : Views())
            view->WakeTimer(kTimerFast);
    });
    return 0;
}

void CTrumvaleView::OnDestroy() {
    Views().erase(this);
    if (Views().empty()) CAsyncSocket::SetConnectingHandler(nullptr);
    CView::OnDestroy();
    LeaveOnlineGame();
}

void CTrumvaleView::LeaveOnlineGame() {
    if (m_game && m_game->Online) m_client.Farewell(m_game->LeavingAbandonsMatch());
}

void CTrumvaleView::OnShowChat() {
    m_client.OnShowChat();
}

bool CTrumvaleView::StartOnlineGame(const CString& name, const OnlineStart& start) {
    const GameRow* row = game_table::Find(name);
    if (!row) return false;
    SetActiveGame(row->name, row->create(ModeDialogFor(row->selection)));
    if (!m_game->StartOnline(this, m_client, start)) {
        TRACE("\n online %s: not in this version", name.ToUtf8().c_str());
        EndActiveGame();
        return false;
    }
    Invalidate(FALSE);
    return true;
}

void CTrumvaleView::EndGame() {
    EndActiveGame();
    Invalidate(FALSE);
    UpdateWindow();
}

void CTrumvaleView::PeerClosed() {
    TRACE("\n the server closed the connection");
}

void CTrumvaleView::OnTimer(UINT id) {
    CView::OnTimer(id);
    switch (id) {
    case kTimerFast:
        Timer1();
        SleepFastTimerIfIdle();
        break;
    case kTimerBidding:
        Timer2();
        SleepGameTimerIfIdle(id);
        break;
    case kTimerTurn:
        Timer3();
        SleepGameTimerIfIdle(id);
        break;
    case kTimerTrickEnd:
        Timer4();
        SleepGameTimerIfIdle(id);
        break;
    case kTimerMarquee:
        Timer5();
        break;
    case kTimerCountdown:
        Timer7();
        SleepGameTimerIfIdle(id);
        break;
    default:
        break;
    }
}

void CTrumvaleView::Timer1() {
    if (!m_ready) {
        m_ready = true;
        TranslateMenu();
        // The window is up and the main loop runs: what a start-up waits for.
        TRACE("Window: ready");
    }
    if (CardArtLoader::Ending()) return; // nothing goes on behind the last messages
    // Received server messages first.
    if (m_client.HasWork()) m_client.ProcessMessages();
    if (m_game) m_game->OnTimer1(this);
}

void CTrumvaleView::SleepFastTimerIfIdle() {
    if (!m_ready || m_game || m_client.HasWork() || CAsyncSocket::AnyOpen()) return;
    SleepTimer(kTimerFast);
}

void CTrumvaleView::SleepGameTimerIfIdle(UINT id) {
    if (!m_game) SleepTimer(id);
}

void CTrumvaleView::SleepTimer(UINT id) {
    if (!HasTimer(id)) return;
    m_sleepingTimers[id] = UINT(TimerPeriod(id));
    KillTimer(id);
}

void CTrumvaleView::WakeTimer(UINT id) {
    const auto it = m_sleepingTimers.find(id);
    if (it == m_sleepingTimers.end()) return;
    // One that was set again meanwhile (a new speed) keeps that period.
    if (!HasTimer(id)) SetTimer(id, it->second);
    m_sleepingTimers.erase(it);
}

void CTrumvaleView::WakeTimers() {
    while (!m_sleepingTimers.empty())
        WakeTimer(m_sleepingTimers.begin()->first);
}

void CTrumvaleView::Timer2() {
    if (PlayingGame()) m_game->OnTimer2(this);
}

void CTrumvaleView::Timer3() {
    if (PlayingGame()) m_game->OnTimer3(this);
}

void CTrumvaleView::Timer4() {
    if (PlayingGame()) m_game->OnTimer4(this);
}

void CTrumvaleView::Timer5() {
    TitleOwner().ScrollTitle();
}

void CTrumvaleView::Timer7() {
    if (PlayingGame() && m_game->Online) m_game->OnTimer7(this);
}

Main* CTrumvaleView::PlayingGame() const {
    return CardArtLoader::Ending() ? nullptr : m_game.get();
}

const GameRow* CTrumvaleView::ActiveRow() const {
    return m_game ? game_table::Find(m_igra) : nullptr;
}

Main& CTrumvaleView::TitleOwner() {
    Main* game = ActiveGame();
    return game ? *game : m_main;
}

void CTrumvaleView::OnDraw(CDC* dc) {
    m_main.DrawTable(dc);
    if (PlayingGame()) m_game->Draw(dc);
}

void CTrumvaleView::OnLButtonDown(UINT flags, CPoint point) {
    if (PlayingGame()) {
        m_game->OnLButtonDown(this, point.x, point.y);
        UpdateCursor(); // the click may have changed what a click there does
    }
    CView::OnLButtonDown(flags, point);
}

void CTrumvaleView::OnLButtonUp(UINT flags, CPoint point) {
    if (PlayingGame()) {
        m_game->OnLButtonUp(this, point.x, point.y);
        UpdateCursor();
    }
    CView::OnLButtonUp(flags, point);
}

void CTrumvaleView::OnMouseMove(UINT flags, CPoint point) {
    if (PlayingGame()) m_game->OnMouseMove(this, point.x, point.y);
    CView::OnMouseMove(flags, point);
}

void CTrumvaleView::OnRButtonDown(UINT flags, CPoint point) {
    if (PlayingGame()) {
        m_game->OnRButtonDown(this, point.x, point.y);
        UpdateCursor();
    }
    CView::OnRButtonDown(flags, point);
}

void CTrumvaleView::OnLButtonDblClk(UINT flags, CPoint point) {
    // A double click pauses a game only while m_main.PauseAllowed is set, and nothing sets it.
    CView::OnLButtonDblClk(flags, point);
}

void CTrumvaleView::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    // The key code alone decides, so auto-repeat repeats the action.
    if (key == VK_F1)
        OnHelp();
    else if (key >= '1' && key <= '8') {
        // A digit is a click just inside the local player's hand card N in the card games.
        if (PlayingGame()) {
            m_game->PressDigit(this, int(key - '0'));
            UpdateCursor();
        }
    } else if (key == VK_F2)
        OnSelectGame();
    else if (key == VK_F3)
        OnOpenCards();
    else if (key == VK_F4)
        OnScoring();
    else if (key == VK_F6)
        OnWebSite();
    CView::OnKeyDown(key, repeat, flags);
}

BOOL CTrumvaleView::OnSetCursor(CWnd*, UINT, UINT) {
    UpdateCursor();
    return TRUE;
}

void CTrumvaleView::OnOpenCards() {
    if (m_game) m_game->ToggleOpenCards(this);
}

void CTrumvaleView::OnScoring() {
    if (m_game) m_game->ShowScoring();
}

void CTrumvaleView::OnAutomaticRelease() {
    const GameRow* row = ActiveRow();
    if (!row || !row->automaticRelease) return;
    m_game->AutomaticRelease = m_game->AutomaticRelease == 1 ? 0 : 1;
    platform::WriteProfileInt("Options", "automatic_release", m_game->AutomaticRelease);
}
