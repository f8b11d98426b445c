// Backgammon online: the start through the server connection, the messages received from
// it and those sent to the opponent. Each side is player 1 of its own board; the opponent's
// numbering is the mirror of ours (its point p is our point 23 - p), so a received roll and
// move are played here as player 2's through the same MovePool as every other move.
#include "Tabla.h"

#include "DlgPlayerNames.h"
#include "Protocol.h"
#include "Trace.h"

namespace {
// The widest field of the dice, move and pass messages is 4 characters; a longer one is read
// up to this width and refused whole.
constexpr int kFieldRead = 8;
constexpr int kNameRead = 11;

void Dropped(char letter, const CString& field, const char* why) {
    TRACE("\n Tabla: $%c \"%s\" dropped: %s", letter, field.ToUtf8().c_str(), why);
}

CString TwoDigits(int n) {
    return CString(std::string(1, char('0' + n / 10)) + char('0' + n % 10));
}
} // namespace

bool Tabla::StartOnline(CWnd* view, WireLink& link, const OnlineStart& start) {
    m_link = &link;
    SetView(view);
    InitOP(start.host ? 1 : 0);
    m_variant = 0;
    Name[1] = LanguageText(start.ownName);
    // The joiner knows the creator from the lobby; letter a names the opponent on both sides.
    if (IsValidOpponentName(start.seatName[2])) Name[2] = start.seatName[2];
    return true;
}

void Tabla::Send(const CString& text, int length) {
    SendOnline(text.Left(length));
}

bool Tabla::IsValidOpponentName(const CString& name) {
    return !name.IsEmpty() && DlgPlayerNames::IsValidName(name, kNameRead);
}

bool Tabla::RemoteTurn(bool rolled) const {
    return m_opponentSeated && !m_opponentGone && !m_gameOver && KoiENaRed == 2 && m_rolled == rolled;
}

void Tabla::ReceiveMessage(CWnd* view, WireLink& link, const CString& letter) {
    if (view) m_view = view;
    const char l = letter.GetLength() == 1 && letter[0] < 0x80 ? char(letter[0]) : '\0';
    switch (l) {
    case 'a':
        return ReceiveName(link);
    case 'b':
        return ReceiveStarter(link);
    case 'g':
        return ReceivePlayerLeft(link);
    case protocol::kTablaDice:
        return ReceiveDice(link.ReadField(kFieldRead));
    case protocol::kTablaMove:
        return ReceiveMove(link.ReadField(kFieldRead));
    case protocol::kTablaPass:
        return ReceivePass(link.ReadField(kFieldRead));
    default:
        // Not a message of this game: its fields are not read.
        TRACE("\n Tabla: $%s ignored", letter.ToUtf8().c_str());
        return;
    }
}

void Tabla::ReceiveName(WireLink& link) {
    const CString name = link.ReadField(kNameRead);
    if (!IsValidOpponentName(name)) return Dropped('a', name, "not a name");
    Name[2] = name;
    if (m_view) m_view->Invalidate(FALSE);
}

void Tabla::ReceiveStarter(WireLink& link) {
    const CString who = link.ReadField(1);
    if (!protocol::ServerFieldPasses(protocol::OnlineGameKind::Backgammon, 'b', 0, who.ToUtf8()))
        return Dropped('b', who, "not a side");
    // The server draws the starter once, when the opponent is seated.
    if (m_opponentSeated || m_opponentGone || m_gameOver) return Dropped('b', who, "the game is under way");
    KoiENaRed = KoiPuskaParvi = KoiRazdava = who == "1" ? 1 : 2;
    m_opponentSeated = true;
    link.OpponentSeated();
    if (m_view) m_view->Invalidate(FALSE);
}

void Tabla::ReceiveDice(const CString& field) {
    int d1 = 0, d2 = 0;
    if (!protocol::TablaDice(field.ToUtf8(), d1, d2)) return Dropped('d', field, "not two dice");
    if (!RemoteTurn(false)) return Dropped('d', field, "not the opponent's roll");
    ShowRoll(d1, d2);
}

void Tabla::ReceiveMove(const CString& field) {
    protocol::TablaMove move;
    if (!protocol::TablaMoveField(field.ToUtf8(), move)) return Dropped('m', field, "not a move");
    if (!RemoteTurn(true)) return Dropped('m', field, "not the opponent's move");
    const int from = move.from == protocol::kTablaBarOrTray ? kBar2 : 23 - move.from;
    int pool = -1;
    for (int p = 15; p < kPools && pool < 0; ++p)
        if (GetPoolRect(p) == from) pool = p;
    if (pool < 0) return Dropped('m', field, "no checker there");
    const bool played = move.to == protocol::kTablaBarOrTray ? TryBearOff(pool) : TryMove(pool, 23 - move.to);
    if (!played) return Dropped('m', field, "against the rules");
    // A winning last move ends the game on the next turn tick, outside this handler.
}

void Tabla::ReceivePass(const CString& field) {
    if (!protocol::TablaField(protocol::kTablaPass, field.ToUtf8())) return Dropped('e', field, "not a pass");
    if (!RemoteTurn(true)) return Dropped('e', field, "not the opponent's turn");
    PassTurn(1);
}

void Tabla::ReceivePlayerLeft(WireLink& link) {
    const CString name = link.ReadField(kNameRead);
    if (link.WaitingRoomOpen()) {
        link.LeftWaitingRoom(name);
        return;
    }
    if (m_opponentGone) return;
    // Only the server tells that the opponent left: the game ends whatever the name reads; a
    // name that cannot be shown is replaced by the one already known.
    const bool shown = IsValidOpponentName(name);
    if (!shown) TRACE("\n Tabla: a player left under a name that cannot be shown");
    m_opponentGone = true;
    KoiENaRed = 0; // nothing moves any more
    // The client tells the player and leaves once this handler has returned.
    link.OpponentLost(shown ? name : Name[2]);
}

void Tabla::SendRoll() {
    if (Online != 1) return;
    const CString text = "$" + CString(std::string(1, protocol::kTablaDice)) +
                         CString(std::to_string(m_dice[0] * 10 + m_dice[1]));
    Send(text, text.GetLength());
}

void Tabla::SendMove(int from, int to) {
    if (Online != 1) return;
    const int f = from < 0 ? protocol::kTablaBarOrTray : from;
    const int t = to < 0 ? protocol::kTablaBarOrTray : to;
    const CString text = "$" + CString(std::string(1, protocol::kTablaMove)) + TwoDigits(f) + TwoDigits(t);
    Send(text, text.GetLength());
}

void Tabla::SendPass() {
    if (Online != 1) return;
    const CString text = "$" + CString(std::string(1, protocol::kTablaPass));
    Send(text, text.GetLength());
}
