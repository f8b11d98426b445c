// Main: what a game answers the view when it has nothing of its own, and the small helpers
// the card games share for their answers.
#include "Main.h"
#include "Settings.h"

#include <algorithm>

// Every default handler does nothing, so a game overrides only the events it uses.
void Main::Draw(CDC*) {}
void Main::DrawNames(CDC*) {}
void Main::OnLButtonDown(CWnd*, int, int) {}
void Main::OnLButtonUp(CWnd*, int, int) {}
void Main::OnMouseMove(CWnd*, int, int) {}
void Main::OnRButtonDown(CWnd*, int, int) {}
void Main::OnTimer1(CWnd*) {}
void Main::OnTimer2(CWnd*) {}
void Main::OnTimer3(CWnd*) {}
void Main::OnTimer4(CWnd*) {}
void Main::OnTimer7(CWnd*) {}
// With this default, CardCursor never offers the play cursor.
bool Main::CanPlayCard(int) const {
    return false;
}
HCURSOR Main::ChooseCursor(POINT, const Main& shell) const {
    return shell.CursorNormal;
}
void Main::ToggleOpenCards(CWnd*) {}
void Main::ShowScoring() {}
void Main::ReceiveMessage(CWnd*, WireLink&, const CString& letter) {
    TRACE("\n ReceiveMessage: no online play here, $%s ignored", letter.ToUtf8().c_str());
}

// Killing the timer first restarts its interval from now. The setting is in tenths of a second, so
// the default of 15 gives 1500 ms. The clamp in ReadSpeed keeps key 4 at no less than 500 ms.
void Main::RestartTimer(CWnd* view, UINT id, int speedKey, int defaultSpeed) const {
    view->KillTimer(id);
    view->SetTimer(id, UINT(settings::ReadSpeed(speedKey, defaultSpeed) * 100));
}

bool Main::StartOnline(CWnd*, WireLink&, const OnlineStart&) {
    return false;
}

// Without a link the message is only traced and false is returned. Otherwise the whole message is
// sent with its full length.
bool Main::SendOnline(const CString& message) {
    if (!m_link) {
        TRACE("\n SendOnline: no connection, %s not sent", message.ToUtf8().c_str());
        return false;
    }
    return m_link->SendToServer(message, message.GetLength());
}

// Digit n clicks one pixel inside the top-left corner of ClickXY[n]. The corner itself would fail
// InsideCard's strict comparisons.
void Main::PressDigit(CWnd* view, int n) {
    if (n < 1 || n > DigitKeyCards()) return;
    const POINT at = ClickXY[std::size_t(n)];
    OnLButtonDown(view, at.x + 1, at.y + 1);
}

// Edges are excluded: for a card at x 100, a point at x 100 is outside and x 101 is inside.
bool Main::InsideCard(int slot, POINT point) const {
    if (slot < 0 || slot >= int(ClickXY.size())) return false;
    const POINT at = ClickXY[std::size_t(slot)];
    return at.x < point.x && point.x < at.x + CardWidth && at.y < point.y && point.y < at.y + CardHeight;
}

// The play cursor is shown when the card may be played. Otherwise KoiENaRed equal to 1 gives the
// "no" cursor and any other value gives the wait cursor.
HCURSOR Main::CardCursor(int slot, const Main& shell) const {
    if (CanPlayCard(slot)) return shell.CursorPlay;
    return KoiENaRed != 1 ? shell.CursorWait : shell.CursorNo;
}

// Any value of OpenCards other than 1 becomes 1. Only non-empty slots inside both the range and
// Karti are invalidated, with FALSE so their background is not erased first.
void Main::FlipOpenCards(CWnd* view, int first, int last) {
    OpenCards = OpenCards == 1 ? 0 : 1;
    for (int i = std::max(first, 0); i <= last && i < int(Karti.size()); ++i) {
        if (Karti[std::size_t(i)] == 0) continue;
        const POINT at = KartiXY[std::size_t(i)];
        const CRect card(at.x, at.y, at.x + CardWidth, at.y + CardHeight);
        view->InvalidateRect(&card, FALSE);
    }
}
