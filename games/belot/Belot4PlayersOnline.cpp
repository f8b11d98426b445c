// Belot4Players online: the start of an online game, what the host sends (names, the first
// player, the deck in each seat's frame, the score history for a joiner), every in-game
// message received from the server, joining a running game, and the one-second countdown
// that keeps a silent player from holding up the table.
//
// Every program counts itself as seat 1; the server turns seat numbers into the receiver's
// frame. Every field that arrives is checked against its range before it is used: a bad
// message is traced and dropped, and the game goes on.
#include "Belot4Players.h"

#include "Cp1251.h"
#include "MessageBox.h"
#include "Profile.h"
#include "Protocol.h"
#include "Trace.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Profile section that holds the computer seats' names.
constexpr const char* kOptions = "Options";

// The letters the host sends a remote seat's names, first player and cards under.
constexpr char kNameLetter[5] = {0, 0, 'a', 'd', 'g'};
// The letters in these tables are indexed by the remote seat 2..4 in the host's frame.
constexpr char kFirstLetter[5] = {0, 0, 'b', 'e', 'h'};
constexpr char kCardLetter[5] = {0, 0, 'c', 'f', 'i'};

CString Tr(const char* text) {
    return Main::LanguageText(text);
}

CString Letter(char c) {
    return CString(std::string(1, c));
}

// A received field passes its rule in the row of four-player Belote among the online games.
bool Passes(char letter, std::size_t index, const CString& field) {
    // Converts the field to the cp1251 code page and checks it against the protocol rule for this
    // letter and field index.
    return protocol::ServerFieldPasses(protocol::OnlineGameKind::Belote4, letter, index,
                                       platform::ToCp1251(field));
}

// A field that passed its rule, as its value.
int Number(const CString& field) {
    // Callers use it only after Passes, so the field is known to hold digits.
    return std::atoi(field.ToUtf8().c_str());
}

// A seat of the host's frame as the player at seat `receiver` numbers it.
constexpr int InFrameOf(int receiver, int seat) {
    // Example: the host's seat 3 seen by receiver 2 is (3-2+8)%4+1 = 2, and the host's seat 1 is
    // (1-2+8)%4+1 = 4. The +8 keeps the dividend positive, and every receiver sees itself as seat
    // 1.
    return (seat - receiver + 8) % 4 + 1;
}
} // namespace

// --- Starting

bool Belot4Players::StartOnline(CWnd* view, WireLink& link, const OnlineStart& start) {
    // Kept for every later send.
    m_link = &link;
    if (start.host) {
        Name[1] = CleanName(start.ownName);
        for (std::size_t seat = 2; seat <= 4; ++seat) {
            OnlineIgrach[seat] = start.remote[seat] ? 1 : 0;
            Name[seat] = start.remote[seat] ? CleanName(start.seatName[seat]) : ComputerName(int(seat));
        }
    } else {
        // The host tells the names; until then the seats are empty.
        Name[1] = CleanName(LanguageText(start.ownName));
        for (std::size_t seat = 2; seat <= 4; ++seat) {
            OnlineIgrach[seat] = 0;
            Name[seat].Empty();
        }
    }
    // Sets online mode and deals before anything is sent. The host then sends names, first player
    // and cards, in that order. On a client, MsgFirstPlayer re-initialises the deal, so the cards
    // that follow it land in the fresh deal.
    InitOP(start.host);
    if (start.host) {
        SendNames();
        SendKoiENaRed();
        SendCards();
        CClientDC dc(view);
        DrawNames(&dc);
        // OnTimer2 holds off bidding while FirstDealing is set.
        FirstDealing = 1;
    }
    return true;
}

// Sets the mode flags before Init4 and InitGame4 run.
void Belot4Players::InitOP(bool host) {
    IsServer = host ? 1 : 0;
    Online = 1;
    Local = 0;
    Init4();
    InitGame4();
}

void Belot4Players::OnlineConnectionLost() {
    Main::OnlineConnectionLost();
    // The bid it waits for can no longer reach anyone.
    if (m_dlgNaddavane.m_open) m_dlgNaddavane.Close();
}

// Leaving counts as abandoning the match once either team has any match points online.
bool Belot4Players::LeavingAbandonsMatch() const {
    return Online && (MatchTotal[1] > 0 || MatchTotal[2] > 0);
}

// Keeps at most 10 characters and drops control characters, DEL and ';'. For example, "Ann;\tB"
// becomes "AnnB".
CString Belot4Players::CleanName(const CString& name) {
    CString clean;
    for (int i = 0; i < name.GetLength() && clean.GetLength() < 10; ++i) {
        const char16_t c = name[i];
        if (c < 0x20 || c == 0x7F || c == u';') continue;
        clean += CString(std::u16string(1, c));
    }
    return clean;
}

// Falls back to "ComputerN" when the profile name cleans to an empty string.
CString Belot4Players::ComputerName(int seat) {
    const CString computer = "Computer" + IntToString(seat);
    const CString name =
        CleanName(platform::GetProfileString(kOptions, "Name[" + IntToString(seat) + "]", computer));
    return name.IsEmpty() ? computer : name;
}

// --- What the host sends

void Belot4Players::SendNames() {
    // Each name goes as its own message under the recipient's letter. For seat 3 the names sent
    // are Name[4], Name[1] and Name[2], its seats 2, 3 and 4. MsgName on the client fills the
    // empty seats in that same order.
    for (int seat = 2; seat <= 4; ++seat) {
        if (!OnlineIgrach[std::size_t(seat)]) continue;
        // In the recipient's seat order 2, 3, 4.
        for (int i = 1; i <= 3; ++i)
            SendOnline("$" + Letter(kNameLetter[seat]) + Name[std::size_t((seat - 1 + i) % 4 + 1)]);
    }
}

// Sends one message "$t<seat>|name|name|name" in the same order as above.
void Belot4Players::SendNames(int seat) {
    if (seat < 2 || seat > 4) return;
    CString message = "$t" + IntToString(seat);
    for (int i = 1; i <= 3; ++i)
        message += "|" + Name[std::size_t((seat - 1 + i) % 4 + 1)];
    SendOnline(message);
}

void Belot4Players::SendKoiENaRed() {
    // KoiENaRed is clamped to 1..4 and converted into each recipient's frame.
    const int k = std::clamp(KoiENaRed, 1, 4);
    for (int seat = 2; seat <= 4; ++seat)
        if (OnlineIgrach[std::size_t(seat)])
            SendOnline("$" + Letter(kFirstLetter[seat]) + IntToString(InFrameOf(seat, k)));
}

// Readiness is reset because the seat must report again for this deal. For seat 2, i = 0 sends
// slot 9, i = 23 slot 32 and i = 24 slot 1. The receiver gets its own eight cards first and stores
// them as its slots 1..8.
void Belot4Players::SendCards() {
    for (int seat = 2; seat <= 4; ++seat) {
        if (!OnlineIgrach[std::size_t(seat)]) continue;
        Gotovnost[std::size_t(seat)] = 0;
        // The recipient's own cards first, then the others from the seat after it.
        for (int i = 0; i < 32; ++i) {
            const int slot = (8 * (seat - 1) + i) % 32 + 1;
            SendOnline("$" + Letter(kCardLetter[seat]) + IntToString(Karti[std::size_t(slot)]));
        }
    }
}

// Sends history rows holding a value above kEmpty. Seat 3, the host's partner, gets the columns in
// host order; seats 2 and 4 get them swapped.
void Belot4Players::SendResult(int seat) {
    if (seat < 2 || seat > 4) return;
    const auto& h = m_dlgORezultat.m_history;
    // The recipient's team first: seats 2 and 4 are the other team.
    const std::size_t first = seat == 3 ? 0 : 1;
    for (std::size_t row = 0; row < h[0].size(); ++row)
        if (h[0][row] > DlgORezultat::kEmpty)
            SendOnline("$u" + IntToString(seat) + "|" + IntToString(h[first][row]) + "|" +
                       IntToString(h[1 - first][row]));
}

// Starts the next deal like the first one: readiness cleared, queue emptied, a new deal, then
// first player and cards.
void Belot4Players::OnlineHostNextDeal(CWnd* view) {
    for (std::size_t seat = 2; seat <= 4; ++seat)
        if (OnlineIgrach[seat]) Gotovnost[seat] = 0;
    ClearMessages(); // nothing queued before a new deal belongs to it
    InitGame4();
    SendKoiENaRed();
    SendCards();
    CClientDC dc(view);
    DrawNames(&dc);
    FirstDealing = 1;
}

// --- The sends of a played card

void Belot4Players::SendBeloteAndAnnouncements(int seat, int slot) {
    // Belote goes with the trick number clamped to 0..7. Announcements go only at the first trick.
    // The host's messages carry the seat; a client always speaks as its own seat 1. The local seat
    // sends only the announcements it declared.
    if (!Online || slot < 1 || slot > 32) return;
    const bool host = IsServer != 0;
    const int card = Karti[std::size_t(slot)];
    if (CheckBelot(card, seat) && DeclaresBelote(seat))
        SendOnline((host ? "$o" : "$p") + IntToString(std::clamp(BrVziatki, 0, 7)));
    if (BrVziatki != 0) return;
    const auto s = std::size_t(seat);
    const int codes[2] = {Obiava1[s], Obiava2[s]};
    for (int k = 0; k < 2; ++k) {
        if (codes[k] <= 0) continue;
        if (seat == 1 && !ObiavaKazana[1][std::size_t(k)]) continue; // not declared
        SendOnline(host ? "$q" + IntToString(seat) + "|" + IntToString(k) : "$r" + IntToString(k));
    }
}

void Belot4Players::SendCard(int seat, int slot) {
    if (!Online) return;
    // Sends the slot's index within the seat's eight slots: seat 3's slot 21 goes as 21 - 16 = 5.
    const int index = slot - 8 * (seat - 1);
    SendOnline((IsServer ? "$k" : "$l") + IntToString(index));
}

void Belot4Players::PuskaneNaKarttaOP(CWnd* view, int slot) {
    Vreme = VremeStart;
    if (KoiENaRed != 1) return;
    // The card is sent only when PuskaneNaKartta accepted it.
    if (!PuskaneNaKartta(view, slot)) return;
    // When seat 2 is a computer, the host restarts the play timer.
    if (IsServer && !OnlineIgrach[2]) RestartTimer(view, 3, 3, 15);
    SendCard(1, slot);
}

// --- The end of a deal

void Belot4Players::EndOfDealOnline() {
    Faza = kPhaseWaiting;
    // Pending joiners are seated between deals, when the host waits for the next deal.
    if (IsServer) SeatJoiners();
}

// Runs two passes over seats 2..4. The first seats every pending joiner, marks it ready and sends
// it the history and "$v". Only then does the second pass send each "$w" and clear the pending
// state.
void Belot4Players::SeatJoiners() {
    for (int seat = 2; seat <= 4; ++seat) {
        const auto s = std::size_t(seat);
        if (!JoinPending[s]) continue;
        Name[s] = JoinName[s];
        m_dlgORezultat.m_names[s] = Name[s];
        OnlineIgrach[s] = 1;
        Gotovnost[s] = 1;
        SendResult(seat);
        SendOnline("$v" + IntToString(seat));
    }
    for (int seat = 2; seat <= 4; ++seat) {
        const auto s = std::size_t(seat);
        if (!JoinPending[s]) continue;
        SendOnline("$w" + IntToString(seat) + "|" + JoinName[s]);
        JoinPending[s] = 0;
        JoinName[s].Empty();
    }
}

// --- Received messages

void Belot4Players::DropMessage(const char* what, const CString& text) {
    ++DroppedMessages;
    TRACE("\n ReceiveMessage: %s dropped (%s)", what, text.ToUtf8().c_str());
}

// Maps a one-letter message to its handler. Any other length or letter gives nullptr. These are
// receive letters, distinct from the letters the host sends under.
Belot4Players::Handler Belot4Players::FindHandler(const CString& letter) {
    static constexpr std::pair<char, Handler> kHandlers[] = {
        {'a', &Belot4Players::MsgName},         {'b', &Belot4Players::MsgFirstPlayer},
        {'c', &Belot4Players::MsgDealtCard},    {'d', &Belot4Players::MsgBid},
        {'f', &Belot4Players::MsgCard},         {'g', &Belot4Players::MsgPlayerLeft},
        {'h', &Belot4Players::MsgReady2},       {'i', &Belot4Players::MsgReady3},
        {'j', &Belot4Players::MsgReady4},       {'k', &Belot4Players::MsgSeatKind},
        {'l', &Belot4Players::MsgHostFlag},     {'m', &Belot4Players::MsgBelote},
        {'n', &Belot4Players::MsgAnnouncement}, {'o', &Belot4Players::MsgReadiness},
        {'p', &Belot4Players::MsgJoinRequest},  {'q', &Belot4Players::MsgJoinAnswer},
        {'r', &Belot4Players::MsgHistoryRow},   {'s', &Belot4Players::MsgSeatName},
        {'t', &Belot4Players::MsgEnd},
    };
    if (letter.GetLength() != 1) return nullptr;
    for (const auto& [l, handler] : kHandlers)
        if (letter[0] == char16_t(l)) return handler;
    return nullptr;
}

void Belot4Players::ReceiveMessage(CWnd* view, WireLink& link, const CString& letter) {
    // An unknown letter is dropped and also reported in a message box.
    if (const Handler handler = FindHandler(letter)) return (this->*handler)(view, link);
    DropMessage("an unknown letter", letter);
    AfxMessageBox("Izpusnato e saobshtenie!b4 : " + letter);
}

void Belot4Players::MsgName(CWnd*, WireLink& link) {
    // Fills the first empty seat 2..4, in that order. An empty name or "Computer2".."Computer4"
    // becomes this program's own name for that computer seat.
    const CString name = CleanName(link.ReadField(10));
    for (std::size_t seat = 2; seat <= 4; ++seat) {
        if (!Name[seat].IsEmpty()) continue;
        const bool computer = name.IsEmpty() || name == CString("Computer2") ||
                              name == CString("Computer3") || name == CString("Computer4");
        Name[seat] = computer ? ComputerName(int(seat)) : name;
        m_dlgORezultat.m_names[seat] = Name[seat];
        return;
    }
    DropMessage("a name with no empty seat", name);
}

void Belot4Players::MsgFirstPlayer(CWnd*, WireLink& link) {
    const CString text = link.ReadField(1);
    // Only a client accepts a first player. The sound, the queue clear and the re-initialisation
    // run before the field check, so even a bad field leaves a fresh deal.
    if (IsServer) {
        DropMessage("a first player at the host", text);
        return;
    }
    if (Zvuk == 1) Sound.Play(1112, "center", 0, 0);
    ClearMessages(); // nothing queued before a new deal belongs to it
    InitGame4();
    if (!Passes('b', 0, text)) {
        DropMessage("a first player", text);
        AfxMessageBox("Error4:" + text);
        return;
    }
    // The first player also bids first, leads the first trick and deals.
    KoiENaRed = KoiObiaviava = KoiPuskaParvi = KoiRazdava = Number(text);
}

void Belot4Players::MsgDealtCard(CWnd* view, WireLink& link) {
    const CString text = link.ReadField(2);
    int slot = 1;
    // Each card goes into the first empty slot: with slots 1..8 filled, the next card goes to slot
    // 9.
    while (slot <= 32 && Karti[std::size_t(slot)] >= 1)
        ++slot;
    const bool face = Passes('c', 0, text);
    const int code = face ? Number(text) : 0;
    // Cards come only for a deal that waits for them, each face once.
    const bool waiting = Faza == kPhaseFirstDeal && !FirstDealing && !SecondDealing;
    // Dropped when this program is the host, when no deal waits for cards, when all 32 slots are
    // full, when the field fails, or when the face was already received this deal.
    if (IsServer || !waiting || slot > 32 || !face ||
        std::find(Karti.begin() + 1, Karti.begin() + slot, code) != Karti.begin() + slot) {
        DropMessage("a card of the deal", text);
        return;
    }
    Karti[std::size_t(slot)] = code;
    // With the 32nd card the names are drawn, the hand is loaded and the deal animation starts.
    if (slot == 32) {
        {
            CClientDC dc(view);
            DrawNames(&dc);
        }
        LoadCards();
        FirstDealing = 1;
    }
}

void Belot4Players::MsgBid(CWnd* view, WireLink& link) {
    // The bubble of the seat that bid before the bidder goes.
    const int before = KoiObiaviava == 1 ? 4 : KoiObiaviava == 3 ? 2 : KoiObiaviava == 4 ? 3 : 0;
    if (before) {
        const POINT at = BalonXY[std::size_t(before)];
        const CRect bubble(at.x, at.y, at.x + 150, at.y + 50);
        view->InvalidateRect(&bubble, FALSE);
    }
    const CString text = link.ReadField(1);
    if (!Passes('d', 0, text)) {
        DropMessage("a bid", text);
        AfxMessageBox("Error1:" + text);
        return;
    }
    // A valid bid is queued. OnTimer2 takes it on a later tick through CheckMessage and
    // TakeRemoteBid.
    WriteMessage(text);
}

void Belot4Players::MsgCard(CWnd*, WireLink& link) {
    const CString text = link.ReadField(1);
    if (!Passes('f', 0, text)) {
        DropMessage("a card", text);
        AfxMessageBox("Error2:" + text);
        return;
    }
    // Queued like a bid, for the play timer to take.
    WriteMessage(text);
}

void Belot4Players::MsgPlayerLeft(CWnd* view, WireLink& link) {
    PlayerLeft(view, link.ReadField(10));
}

void Belot4Players::MsgSeatKind(CWnd*, WireLink& link) {
    const CString text = link.ReadField(1);
    if (!Passes('k', 0, text)) return DropMessage("a seat kind", text);
    // "2".."4": a computer plays that seat; "5".."7": a person plays seat 2..4.
    const int code = Number(text);
    // Example: "6" means a person plays seat 3, and "3" means a computer does.
    OnlineIgrach[std::size_t(code > 4 ? code - 3 : code)] = code > 4 ? 1 : 0;
}

void Belot4Players::MsgHostFlag(CWnd*, WireLink& link) {
    const CString text = link.ReadField(1);
    if (!Passes('l', 0, text)) return DropMessage("a host flag", text);
    IsServer = BYTE(Number(text));
}

void Belot4Players::MsgBelote(CWnd*, WireLink& link) {
    const CString text = link.ReadField(1);
    if (!Passes('m', 0, text)) return DropMessage("a belote", text);
    BelotVziatka[std::size_t(Number(text))] = 1;
}

void Belot4Players::MsgAnnouncement(CWnd*, WireLink& link) {
    const CString kind = link.ReadField(1);
    const CString seatText = link.ReadField(1);
    if (!Passes('n', 0, kind) || !Passes('n', 1, seatText))
        return DropMessage("an announcement", kind + "|" + seatText);
    // The kind comes first on the wire, then the seat.
    ObiavaKazana[std::size_t(Number(seatText))][std::size_t(Number(kind))] = 1;
}

void Belot4Players::MsgReadiness(CWnd*, WireLink& link) {
    const CString text = link.ReadField(1);
    if (!Passes('o', 0, text)) return DropMessage("a readiness", text);
    // "2".."4": that seat is not ready; "5".."7": seat 2..4 is.
    const int code = Number(text);
    // Example: "7" marks seat 4 ready, and "4" marks it not ready.
    Gotovnost[std::size_t(code > 4 ? code - 3 : code)] = code > 4 ? 1 : 0;
}

void Belot4Players::MsgJoinRequest(CWnd*, WireLink& link) {
    const CString name = CleanName(link.ReadField(10));
    const CString seatText = link.ReadField(1);
    AskToJoin(name, seatText);
}

void Belot4Players::MsgJoinAnswer(CWnd*, WireLink& link) {
    const CString text = link.ReadField(1);
    if (!Passes('q', 0, text)) {
        DropMessage("a join answer", text);
    } else if (text == CString("1")) {
        AfxMessageBox(Tr("Please wait next deal"));
    } else {
        link.EndOnlineGame();
        AfxMessageBox(Tr("You can't connect with this game") + "!");
    }
}

void Belot4Players::MsgHistoryRow(CWnd*, WireLink& link) {
    const CString xText = link.ReadField(5);
    const CString yText = link.ReadField(5);
    if (!Passes('r', 0, xText) || !Passes('r', 1, yText))
        return DropMessage("a history row", xText + "|" + yText);
    const int x = Number(xText), y = Number(yText);
    auto& h = m_dlgORezultat.m_history;
    // Takes the first empty row and adds the row to both match totals. With every row used, the
    // message is dropped.
    for (std::size_t row = 0; row < h[0].size(); ++row) {
        if (h[0][row] != DlgORezultat::kEmpty) continue;
        h[0][row] = x;
        h[1][row] = y;
        MatchTotal[1] += x;
        MatchTotal[2] += y;
        return;
    }
    DropMessage("a history row with no free row", xText);
}

void Belot4Players::MsgSeatName(CWnd* view, WireLink& link) {
    const CString seatText = link.ReadField(1);
    const CString name = CleanName(link.ReadField(10));
    if (!Passes('s', 0, seatText) || name.IsEmpty()) return DropMessage("a seat name", seatText + "|" + name);
    const int seat = Number(seatText);
    Name[std::size_t(seat)] = name;
    m_dlgORezultat.m_names[std::size_t(seat)] = name;
    const POINT at = NameXY[std::size_t(seat)];
    const CRect rect(at.x, at.y, at.x + 100, at.y + 20);
    // Redraws the name area so the new name shows.
    view->InvalidateRect(&rect, TRUE);
}

void Belot4Players::MsgEnd(CWnd*, WireLink& link) {
    link.EndOnlineGame();
}

// A seat tells it is ready for the next deal.
void Belot4Players::MsgReady2(CWnd*, WireLink&) {
    Gotovnost[2] = 1;
}

void Belot4Players::MsgReady3(CWnd*, WireLink&) {
    Gotovnost[3] = 1;
}

void Belot4Players::MsgReady4(CWnd*, WireLink&) {
    Gotovnost[4] = 1;
}

// On the host, a seated player who left hands the seat to the computer and is marked ready, so the
// next deal does not wait for it. A pending joiner only loses its claim, and an unknown name is
// ignored silently. On a client, every seat with that name becomes a computer seat, and the box
// shows even if no seat matched.
void Belot4Players::PlayerLeft(CWnd* view, const CString& received) {
    const CString name = CleanName(received);
    auto becomesComputer = [&](std::size_t seat) {
        Name[seat] = ComputerName(int(seat));
        m_dlgORezultat.m_names[seat] = Name[seat];
        const POINT at = NameXY[seat];
        const CRect rect(at.x, at.y, at.x + 100, at.y + 20);
        view->InvalidateRect(&rect, TRUE);
    };
    const CString box = name + " " + Tr("has left the game");
    if (name.IsEmpty()) return DropMessage("a farewell without a name", received);
    if (IsServer) {
        for (std::size_t seat = 2; seat <= 4; ++seat) {
            if (Name[seat] != name) continue;
            // The computer plays the seat from now on.
            OnlineIgrach[seat] = 0;
            Gotovnost[seat] = 1;
            becomesComputer(seat);
            AfxMessageBox(box);
            return;
        }
        for (std::size_t seat = 2; seat <= 4; ++seat) {
            if (JoinName[seat] != name) continue;
            JoinName[seat].Empty();
            JoinPending[seat] = 0;
            AfxMessageBox(box);
            return;
        }
        return;
    }
    for (std::size_t seat = 2; seat <= 4; ++seat)
        if (Name[seat] == name) becomesComputer(seat);
    AfxMessageBox(box);
}

// Asks the host's user whether the joiner may take the seat. On yes, the seat is marked pending
// and the joiner gets the names; SeatJoiners seats it at the end of the deal.
void Belot4Players::AskToJoin(const CString& name, const CString& seatText) {
    // Only the host is asked, only for a seat a computer plays, and only by a named player.
    if (!IsServer || !Passes('p', 1, seatText) || name.IsEmpty())
        return DropMessage("a join request", name + "|" + seatText);
    const int seat = Number(seatText);
    if (OnlineIgrach[std::size_t(seat)] || JoinPending[std::size_t(seat)]) {
        // Taken meanwhile: the joiner hears no, rather than waiting for an answer never sent.
        SendOnline("$s" + seatText + "|0");
        return DropMessage("a join request for a taken seat", name + "|" + seatText);
    }
    const CString question = Tr("Would you like replace a computer") + " ( " + Name[std::size_t(seat)] +
                             " )" + " " + Tr("with") + " " + Tr("player") + " " + name + " ?";
    const int answer = AfxMessageBox(question, MB_YESNO);
    // The modal box can return after the game has ended.
    if (Ended()) return; // nobody is answered for a game that has ended
    if (answer == IDYES) {
        SendOnline("$s" + seatText + "|1");
        JoinPending[std::size_t(seat)] = 1;
        JoinName[std::size_t(seat)] = name;
        SendNames(seat);
    } else {
        SendOnline("$s" + seatText + "|0");
    }
}

// --- The countdown

void Belot4Players::OnTimer7(CWnd* view) {
    // Ticks down on every call and redraws the countdown. Online, in the results phase at zero, it
    // clicks OK on the open results dialog, details first, or else on the match results, then
    // restarts the countdown.
    if (Vreme > 0) --Vreme;
    const CRect area(kCountdownX, kCountdownY, kCountdownX + 20, kCountdownY + 20);
    view->InvalidateRect(&area, FALSE);
    if (!Online || Faza != kPhaseResults || Vreme != 0) return;
    // The results have been shown for the whole countdown: they close themselves.
    if (RezPokazan) {
        if (m_dlgRezultat.m_busy && m_dlgRezultat.m_details.IsModalRunning())
            m_dlgRezultat.m_details.ClickButton(IDOK);
        if (m_dlgRezultat.IsModalRunning()) m_dlgRezultat.ClickButton(IDOK);
        Vreme = VremeStart;
    } else if (ORezPokazan) {
        if (m_dlgORezultat.IsModalRunning()) m_dlgORezultat.ClickButton(IDOK);
        Vreme = VremeStart;
    }
}

// Picks the first playable slot of 1..8. When the announcement dialog is open, it closes it and
// restarts the countdown instead of playing, so the card goes at the next expiry.
void Belot4Players::AutoPuskKard(CWnd* view) {
    TRACE("\n AutoPuskKard: the countdown ran out");
    // Nothing is played when slot 1 is empty.
    if (Karti[1] == 0) return;
    int slot = 0;
    for (int i = 1; i <= 8 && !slot; ++i)
        if (CanPlayCard(i)) slot = i;
    if (!slot) return;
    if (m_dlgAnnouncement.m_open) {
        m_dlgAnnouncement.Close();
        Vreme = VremeStart;
        return;
    }
    PuskaneNaKarttaOP(view, slot);
}

void Belot4Players::Draw(CDC* dc) {
    Belot::Draw(dc);
    // The countdown shows except while waiting between deals.
    if (Faza != kPhaseWaiting) DrawCountdown(dc);
}
