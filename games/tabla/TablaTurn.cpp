// Turn control on timer 3, the board queries the computer player is built from, the move
// hints of a right click, and the end of a game.
#include "Tabla.h"

#include "MessageBox.h"
#include "ScoreHistory.h"
#include "TablaDescription.h"

#include <ctime>

// Each tick acts for the side on turn. Online, an opponent win delivered by message ends the game
// first. On the local turn, dice that cannot be played pass the turn and tell the opponent.
// Otherwise, when Online is not 1, side 2 rolls if needed, and ComputerMove runs only when Online
// is 0.
void Tabla::OnTimer3(CWnd* view) {
    m_view = view;
    if (m_gameOver) return;
    if (Online == 1 && HaveWon(2)) {
        // The opponent's last move arrived as a message.
        GameOver();
        return;
    }
    if (KoiENaRed == 1) {
        const bool movesLeft = GetMovesLeft() > 0;
        // Spent dice already passed the turn in CheckEndOfTurn; this covers only dice left that no
        // checker can use.
        if (movesLeft && m_rolled && !HaveMove(1)) {
            PassTurn(2);
            SendPass();
        }
        return;
    }
    // Online the opponent's rolls and moves arrive as messages.
    if (Online == 1) return;
    if (HaveWon(2) || HaveWon(1)) return;
    if (!m_rolled) RollDice();
    if (Online == 0) ComputerMove();
}

// Clearing the dice and m_rolled makes the next side roll first.
void Tabla::PassTurn(int to) {
    KoiENaRed = to;
    m_moves = {};
    m_rolled = false;
}

// Gives player 2's rearmost point: its highest point, 0 with none, or 24 with a checker on the
// bar. GetMinRectPool mirrors it for player 1, and Fits uses that for bearing off with a larger
// die.
int Tabla::GetMaxRectPool(int player) const {
    int result = 0;
    const int first = player == 1 ? 0 : 15;
    for (int pool = first; pool < first + 15; ++pool) {
        const int c = GetPoolRect(pool);
        if (c > result && c < 24) result = c;
    }
    if (player == 2 && HaveKiledPool(2)) result = 24;
    return result;
}

int Tabla::GetMinRectPool(int player) const {
    int result = 23;
    const int first = player == 1 ? 0 : 15;
    for (int pool = first; pool < first + 15; ++pool) {
        const int c = GetPoolRect(pool);
        if (c < result && c >= 0) result = c;
    }
    if (player == 1 && HaveKiledPool(1)) result = -1;
    return result;
}

// The argument is ignored. Contact remains while player 1's rearmost point is below player 2's, so
// 20 against 5 gives false.
bool Tabla::HaveEnemy(int) const {
    return GetMinRectPool(1) < GetMaxRectPool(2);
}

bool Tabla::EnemyAhead(int player, int point) const {
    if (player == 1) return point < GetMaxRectPool(2);
    if (player == 2) return GetMinRectPool(1) < point;
    return false;
}

int Tabla::GetRectPool(int point, int player) const {
    if (point < 0 || point >= kPlaces) return -1;
    const int first = player == 1 ? 0 : 15;
    const POINT slot = m_slots[std::size_t(point)][0][0];
    for (int pool = first; pool < first + 15; ++pool)
        if (m_poolRest[std::size_t(pool)].x == slot.x && m_poolRest[std::size_t(pool)].y == slot.y)
            return pool;
    return -1;
}

int Tabla::GetMovesLeft() const {
    int n = 0;
    for (int d : m_moves)
        n += d > 0;
    return n;
}

int Tabla::GetDiceSum() const {
    // Pips still to play: after the 2 of {2, 5} is used, this is 5.
    return m_moves[0] + m_moves[1] + m_moves[2] + m_moves[3];
}

// --- Hints

void Tabla::ShowHints(BYTE show) {
    PaintHints(show);
}

// Draws straight to the window. With show 1, dots in the point pen mark player 1's movable
// checkers that rest on a point or bar slot; show 0 repaints them in the dark pen.
void Tabla::PaintHints(BYTE show) {
    if (!m_view || !m_view->GetSafeHwnd()) return;
    CClientDC dc(m_view);
    CPen* oldPen = dc.SelectObject(show == 1 ? &m_pointPen : &m_darkPen);
    CBrush* oldBrush = dc.SelectObject(&m_darkPoolBrush);
    for (int j = 0; j < 15; ++j) {
        if (j == m_dragPool) continue;
        const POINT p = m_poolPos[std::size_t(j)];
        bool onPlace = false;
        for (int place = 0; place <= kBar1 && !onPlace; ++place)
            for (const auto& slot : m_slots[std::size_t(place)])
                for (const POINT& s : slot)
                    onPlace = onPlace || (s.x == p.x && s.y == p.y);
        if (!onPlace) continue;
        if ((m_rolled || show == 0) && CanMovePool(j)) dc.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

// --- Game end

void Tabla::GameOver() {
    // Runs once. A held checker is returned and the dice are cleared. The result is then appended
    // to the score history as 1-0 or 0-1 for the local side, and the winner is announced.
    if (m_gameOver) return;
    m_gameOver = true;
    if (m_dragPool >= 0 && m_dragPool < kPools) {
        Invalidate34(m_poolPos[std::size_t(m_dragPool)]);
        m_poolPos[std::size_t(m_dragPool)] = m_poolRest[std::size_t(m_dragPool)];
    }
    m_dragPool = -1;
    m_moves = {};
    m_rolled = false;
    const bool won = HaveWon(1);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    score_history::Append(
        TablaDescription::kGame.name,
        score_history::Record(local, score_history::Players(Name[1], Name[2]), won ? "1-0" : "0-1", won));
    AfxMessageBox(LanguageText("The game profit2") + " " + LanguageText(Name[won ? 1 : 2]), MB_OK);
    // Online the server starts a game only when an opponent joins: no new game on this board.
    if (Online == 1 || Ended()) return;
    if (AfxMessageBox(NewGameQuestion(), MB_YESNO) == IDYES) InitGame();
}
