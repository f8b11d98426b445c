// Santase online: the two programs of a match talk through the game server. The host (the
// side that created the game) shuffles, deals and decides who leads; each side sends its own
// cards, exchanges and closings, and replays the other side's as player 2. Everything that
// arrives is checked before it changes the game: a bad message is dropped and traced.
#include "Santase.h"

#include "Cp1251.h"
#include "MessageBox.h"
#include "Profile.h"
#include "Protocol.h"
#include "Trace.h"

#include <cstdlib>

namespace {
CString Digits(int value) {
    return IntToString(value);
}

// A received field passes its rule in Schnapsen's row of the online games.
bool Passes(char letter, std::size_t index, const CString& field) {
    return protocol::ServerFieldPasses(protocol::OnlineGameKind::Schnapsen, letter, index,
                                       platform::ToCp1251(field));
}

// A field that passed a number rule, as its value.
int Number(const CString& field) {
    return std::atoi(field.ToUtf8().c_str());
}
} // namespace

bool Santase::StartOnline(CWnd* view, WireLink& link, const OnlineStart& start) {
    m_link = &link;
    BrIgrachi = 2;
    Online = 1;
    Name[1] = start.ownName;
    Name[2] = start.seatName[2];
    // The joiner always plays the creator; the creator plays whoever the waiting room seated.
    OnlineIgrach[2] = start.host ? (start.remote[2] ? 1 : 0) : 1;
    m_dlgRezultat.m_name1 = Name[1];
    m_dlgRezultat.m_name2 = Name[2];
    InitOP(start.host);
    if (start.host) {
        if (OnlineIgrach[2]) {
            SendKoiENaRed();
            SendCards();
        }
        CClientDC dc(view);
        DrawNames(&dc);
        Razdavane = 1;
    }
    return true;
}

void Santase::InitOP(bool isHost) {
    IsServer = isHost ? 1 : 0;
    Online = 1;
    Local = 0;
    m_receivingDeal = 0;
    InitSantase();
    InitGame();
}

void Santase::SendKoiENaRed() {
    // In the guest's own numbering: "1" when the guest (the host's player 2) leads.
    SendOnline(KoiENaRed > 1 ? "$b1" : "$b2");
}

void Santase::SendCards() {
    Gotovnost[2] = 0;
    // The guest's hand first (the host's slots 7-12), then the host's, then the talon with
    // the trump card last: the guest stores them in its slots 1..24 in arrival order.
    static constexpr int kOrder[3][2] = {{7, 12}, {1, 6}, {kTalonFirst, kTrumpSlot}};
    for (const auto& range : kOrder)
        for (int slot = range[0]; slot <= range[1]; ++slot)
            SendOnline("$c" + Digits(Karti[std::size_t(slot)]));
}

void Santase::SendResult() {
    SendOnline("$u|" + Digits(GamePoints[2]) + "|" + Digits(GamePoints[1]));
}

void Santase::StartNextDeal(CWnd* view) {
    if (!Online || !IsServer || !m_dealOver || Faza <= 0) return;
    if (!Gotovnost[1] || (OnlineIgrach[2] && !Gotovnost[2])) return;
    if (OnlineIgrach[2]) Gotovnost[2] = 0;
    Gotovnost[1] = 0;
    if (GamePoints[1] < kMatchPoints && GamePoints[2] < kMatchPoints)
        InitGame();
    else
        InitNewGame();
    InvalidateDealPoints(view);
    if (OnlineIgrach[2]) {
        SendKoiENaRed();
        SendCards();
    }
    CClientDC dc(view);
    DrawNames(&dc);
    m_dealOver = 0;
    Razdavane = 1;
    const CRect table(0, 0, 700, 550);
    view->InvalidateRect(&table, TRUE);
}

void Santase::ForgetReceivedMoves() {
    ClearMessages();
    m_exchangeReceived = m_closeReceived = 0;
}

// --- Received messages

Santase::Handler Santase::FindHandler(const CString& letter) {
    static constexpr std::pair<char, Handler> kHandlers[] = {
        {'a', &Santase::MsgExchange},      {'b', &Santase::MsgNewDeal},     {'c', &Santase::MsgDealtCard},
        {'d', &Santase::MsgClose},         {'f', &Santase::MsgMove},        {'g', &Santase::MsgPlayerLeft},
        {'h', &Santase::MsgOpponentReady}, {'k', &Santase::MsgSeatKind},    {'l', &Santase::MsgRole},
        {'o', &Santase::MsgReadiness},     {'p', &Santase::MsgJoinRequest}, {'q', &Santase::MsgJoinAnswer},
        {'r', &Santase::MsgResult},        {'t', &Santase::MsgEnd},
    };
    if (letter.GetLength() != 1) return nullptr;
    for (const auto& [l, handler] : kHandlers)
        if (letter[0] == char16_t(l)) return handler;
    return nullptr;
}

void Santase::ReceiveMessage(CWnd* view, WireLink& link, const CString& letter) {
    if (!view) {
        TRACE("\n Santase: $%s without a window", letter.ToUtf8().c_str());
        return;
    }
    if (const Handler handler = FindHandler(letter)) return (this->*handler)(view, link);
    TRACE("\n Santase: letter %s dropped", letter.ToUtf8().c_str());
    AfxMessageBox("Izpusnato e saobshtenie!m_san : " + letter);
}

void Santase::MsgExchange(CWnd*, WireLink&) {
    m_exchangeReceived = 1;
}

void Santase::MsgClose(CWnd*, WireLink&) {
    m_closeReceived = 1;
}

void Santase::MsgMove(CWnd*, WireLink& link) {
    const CString n = link.ReadField(1);
    if (!Passes('f', 0, n)) {
        TRACE("\n Santase: move to position %s dropped", n.ToUtf8().c_str());
        AfxMessageBox("Error2:" + n);
        return;
    }
    // Played by the turn step once it is player 2's turn; the slot is checked then.
    WriteMessage(n);
}

void Santase::MsgOpponentReady(CWnd*, WireLink&) {
    Gotovnost[2] = 1;
}

void Santase::MsgSeatKind(CWnd*, WireLink& link) {
    const CString kind = link.ReadField(1);
    if (Passes('k', 0, kind))
        OnlineIgrach[2] = kind == "5" ? 1 : 0; // "2": the computer plays seat 2
    else
        TRACE("\n Santase: seat kind %s dropped", kind.ToUtf8().c_str());
}

void Santase::MsgRole(CWnd*, WireLink& link) {
    const CString role = link.ReadField(1);
    if (Passes('l', 0, role))
        IsServer = role == "1" ? 1 : 0;
    else
        TRACE("\n Santase: role %s dropped", role.ToUtf8().c_str());
}

void Santase::MsgReadiness(CWnd*, WireLink& link) {
    const CString flag = link.ReadField(1);
    if (Passes('o', 0, flag))
        Gotovnost[2] = flag == "5" ? 1 : 0;
    else
        TRACE("\n Santase: readiness %s dropped", flag.ToUtf8().c_str());
}

void Santase::MsgJoinAnswer(CWnd*, WireLink& link) {
    const CString answer = link.ReadField(1);
    if (!Passes('q', 0, answer)) {
        TRACE("\n Santase: join answer %s dropped", answer.ToUtf8().c_str());
    } else if (answer == "1") {
        AfxMessageBox(LanguageText("Please wait next deal"));
    } else {
        link.EndOnlineGame();
        AfxMessageBox(LanguageText("You can't connect with this game") + "!");
    }
}

void Santase::MsgEnd(CWnd*, WireLink& link) {
    link.EndOnlineGame();
}

void Santase::MsgNewDeal(CWnd* view, WireLink& link) {
    const CString who = link.ReadField(1);
    // Checked before anything is reset; only the guest is dealt to.
    if (!Passes('b', 0, who)) {
        TRACE("\n Santase: new deal for %s dropped", who.ToUtf8().c_str());
        AfxMessageBox("Error4:" + who);
        return;
    }
    if (IsServer) {
        TRACE("\n Santase: the host is not dealt to");
        return;
    }
    if (Zvuk == 1) Sound.Play(1112, "center", Stereo, Glas[1]);
    if (GamePoints[1] < kMatchPoints && GamePoints[2] < kMatchPoints)
        InitGame();
    else
        InitNewGame();
    InvalidateDealPoints(view);
    KoiENaRed = who == "1" ? 1 : 2;
    KoiPuskaParvi = KoiRazdava = KoiENaRed;
    m_receivingDeal = 1;
    const CRect table(0, 0, 700, 550);
    view->InvalidateRect(&table, TRUE);
}

bool Santase::AcceptDealtCard(int code) const {
    if (!m_receivingDeal || !IsDealtCode(code)) return false;
    for (int slot = 1; slot <= kTrumpSlot; ++slot)
        if (Karti[std::size_t(slot)] == code) return false;
    return true;
}

void Santase::MsgDealtCard(CWnd* view, WireLink& link) {
    const CString text = link.ReadField(2);
    const int code = Passes('c', 0, text) ? Number(text) : -1;
    if (!AcceptDealtCard(code)) {
        TRACE("\n Santase: dealt card %s dropped", text.ToUtf8().c_str());
        return;
    }
    int slot = 1;
    while (slot < kTrumpSlot && Karti[std::size_t(slot)] >= 1)
        ++slot;
    Karti[std::size_t(slot)] = code;
    if (slot < kTrumpSlot) return;
    // The whole deal is here: the trump card decides the suit, and the dealing starts.
    m_receivingDeal = 0;
    CClientDC dc(view);
    DrawNames(&dc);
    LoadCards();
    Naddavane = code / 10;
    Razdavane = 1;
    m_dealOver = 0;
}

void Santase::MsgPlayerLeft(CWnd* view, WireLink& link) {
    const CString name = link.ReadField(10);
    auto told = [&] { AfxMessageBox(name + " " + LanguageText("has left the game")); };
    auto computerName = [&] {
        Name[2] = platform::GetProfileString("Options", "Name[2]", "Computer2");
        m_dlgRezultat.m_name2 = Name[2];
        const POINT at = NameXY[2];
        const CRect area(at.x, at.y, at.x + 100, at.y + 20);
        view->InvalidateRect(&area, TRUE);
    };
    if (name.IsEmpty()) {
        TRACE("\n Santase: nameless player left");
        return;
    }
    if (link.WaitingRoomOpen()) {
        link.LeftWaitingRoom(name);
        return;
    }
    if (IsServer) {
        if (name == Name[2]) {
            // The computer takes over seat 2 where the player left it.
            OnlineIgrach[2] = 0;
            Gotovnost[2] = 1;
            ForgetReceivedMoves();
            computerName();
            told();
        } else if (m_joinPending && name == m_joinerName) {
            m_joinerName = "";
            m_joinPending = 0;
            told();
        }
        return;
    }
    if (name == Name[2]) {
        computerName();
        told();
    }
}

void Santase::MsgJoinRequest(CWnd*, WireLink& link) {
    const CString name = link.ReadField(10);
    link.ReadField(1); // the seat asked for: Schnapsen has only seat 2
    if (!IsServer || name.IsEmpty()) {
        TRACE("\n Santase: join request of %s dropped", name.ToUtf8().c_str());
        return;
    }
    const CString question = LanguageText("Would you like replace a computer") + " ( " + Name[2] + " )" +
                             " " + LanguageText("with") + " " + LanguageText("player") + " " + name + " ?";
    const int answer = AfxMessageBox(question, MB_YESNO);
    if (Ended()) return; // nobody is answered for a game that has ended
    if (answer == IDYES) {
        SendOnline("$s1");
        m_joinPending = 1;
        m_joinerName = name;
    } else {
        SendOnline("$s0");
    }
}

void Santase::MsgResult(CWnd*, WireLink& link) {
    const CString own = link.ReadField(5);
    const CString other = link.ReadField(5);
    if (!Passes('r', 0, own) || !Passes('r', 1, other)) {
        TRACE("\n Santase: result %s : %s dropped", own.ToUtf8().c_str(), other.ToUtf8().c_str());
        return;
    }
    GamePoints[1] = Number(own);
    GamePoints[2] = Number(other);
}
