/*
 * Referees four-seat belote traffic between the host and the seated players, checking bids, cards,
 * belote calls and announcements with tracker_ before relaying them. Host letters carry the
 * per-seat deal and the lobby work for joiners, while client letters go on to the host and the
 * seated players. Seats 2 to 4 are the remote seats, and Table::convert rewrites a seat number
 * into each receiver's own view before sending.
 */
#include "Belote4Game.h"

#include "FieldRules.h"
#include "ServerConfig.h"
#include "Table.h"
#include "WireWriter.h"

namespace {

// Renders a single-digit seat number as text, so 3 becomes "3".
std::string digit(int d) {
    return std::string(1, static_cast<char>('0' + d));
}

} // namespace

std::size_t Belote4Game::waitingRoom(const ServerConfig& config) const {
    return static_cast<std::size_t>(config.beloteWaitingJoiners);
}

void Belote4Game::begin(Table&) {
    tracker_.reset();
}

// The departure message goes to the seated players and to any accepted joiners in seats 2 to 4.
void Belote4Game::seatLeft(Table& t, const std::string& gone) {
    t.toSeated(gone);
    for (int seat = 2; seat <= 4; ++seat)
        if (TableMember* p = t.accepted(seat)) p->send(gone);
}

void Belote4Game::play(Table& t, TableMember& s, const WireMessage& m) {
    if (m.letter() == 'n') return t.result(s, m);
    if (&s == &t.host())
        fromHost(t, m);
    else if (s.role == Role::Seated)
        fromClient(t, s, m);
    else
        t.drop(s, m, "not seated");
}

void Belote4Game::fromHost(Table& t, const WireMessage& m) {
    TableMember& h = t.host();
    const auto& f = m.fields;
    const char l = m.letter();
    auto owns = [&t](int seat) { return t.hostOwns(seat); };
    // With nobody seated the host's own moves have no audience.
    if (t.seatedCount() == 0 && std::string_view("abcdefghijkoq").find(l) != std::string_view::npos) {
        // These letters also clear tracker_, so checking starts over with the next deal.
        tracker_.reset();
        return;
    }
    switch (l) {
    case 'a':
    case 'd':
    case 'g': {
        // Letters a, d and g address seats 2, 3 and 4, and an empty seat there is a computer seat,
        // which is an error.
        TableMember* p = t.seated(l == 'a' ? 2 : l == 'd' ? 3 : 4);
        if (!p) return t.drop(h, m, "names for a computer seat");
        p->send(WireWriter::game('a', {FieldRules::seatName(f[0])}));
        return;
    }
    case 'b':
    case 'e':
    case 'h': {
        const int seat = l == 'b' ? 2 : l == 'e' ? 3 : 4;
        TableMember* p = t.seated(seat);
        if (!p) return t.drop(h, m, "first player for a computer seat");
        const int v = f[0][0] - '0';
        // The digit is shifted by the seat: for seat 2 a value of 3 gives (3+0)%4+1 = 4, and for
        // seat 3 it gives (3+1)%4+1 = 1.
        tracker_.firstPlayer((v + seat - 2) % 4 + 1);
        p->dealt = 0;
        p->send(WireWriter::game('b', {f[0]}));
        return;
    }
    case 'c':
    case 'f':
    case 'i': {
        TableMember* p = t.seated(l == 'c' ? 2 : l == 'f' ? 3 : 4);
        // dealt restarts at each first-player message and caps the deal at 32 cards per seat, so a
        // 33rd card is dropped.
        if (!p || p->dealt >= 32) return t.drop(h, m, "card for the deal");
        ++p->dealt;
        p->send(WireWriter::game('c', {f[0]}));
        return;
    }
    case 'j':
        // Player 0 in tracker_ stands for the host, and the owns lambda tells it which seats the
        // host answers for.
        if (!tracker_.bid(0, f[0][0] - '0', owns)) return t.drop(h, m, "bid");
        return t.toSeated(WireWriter::game('d', {f[0]}));
    case 'k':
        if (!tracker_.card(0, owns)) return t.drop(h, m, "card");
        return t.toSeated(WireWriter::game('f', {f[0]}));
    case 'o':
        if (!tracker_.belote(0, f[0][0] - '0', owns)) return t.drop(h, m, "belote");
        return t.toSeated(WireWriter::game('m', {f[0]}));
    case 'q': {
        const int seat = f[0][0] - '0';
        // The host may announce only for a seat it owns, and each seated player gets that seat
        // converted to its own view.
        if (!t.hostOwns(seat) || !tracker_.announce(0, seat, f[1][0] - '0', owns))
            return t.drop(h, m, "announcement");
        for (int r = 2; r <= 4; ++r)
            if (TableMember* p = t.seated(r))
                p->send(WireWriter::game('n', {f[1], digit(Table::convert(seat, r))}));
        return;
    }
    case 's':
        // Answers a joiner's request for the seat in the first field, accepting it when the second
        // field is "1".
        return t.answerRequest(f[0][0] - '0', f[1] == "1", m);
    case 't': {
        TableMember* p = t.accepted(f[0][0] - '0');
        if (!p) return t.drop(h, m, "names for no joiner");
        for (int i = 1; i <= 3; ++i)
            p->send(WireWriter::game('a', {FieldRules::seatName(f[i])}));
        return;
    }
    case 'u': {
        TableMember* p = t.accepted(f[0][0] - '0');
        if (!p) return t.drop(h, m, "result for no joiner");
        p->send(WireWriter::game('r', {f[1], f[2]}));
        return;
    }
    case 'v': {
        const int seat = f[0][0] - '0';
        if (!t.accepted(seat)) return t.drop(h, m, "seating no joiner");
        return t.seatAccepted(seat);
    }
    case 'w': {
        const int seat = f[0][0] - '0';
        TableMember* named = t.seated(seat);
        if (!named) return t.drop(h, m, "name of a computer seat");
        // Every seated player except the named one learns the name, with the seat converted to its
        // view.
        for (int r = 2; r <= 4; ++r)
            if (TableMember* p = t.seated(r); p && r != seat)
                p->send(WireWriter::game('s', {digit(Table::convert(seat, r)), named->account}));
        return;
    }
    default:
        return t.drop(h, m, "not a host letter");
    }
}

void Belote4Game::fromClient(Table& t, TableMember& s, const WireMessage& m) {
    const auto& f = m.fields;
    const int p = s.seat;
    auto owns = [&t](int seat) { return t.hostOwns(seat); };
    // Each checked client move goes to the host and to the seated players through toSeated, which
    // is handed the sender.
    auto relay = [&](const std::string& msg) {
        t.host().send(msg);
        t.toSeated(msg, &s);
    };
    switch (m.letter()) {
    case 'm':
        if (!tracker_.bid(p, f[0][0] - '0', owns)) return t.drop(s, m, "bid");
        return relay(WireWriter::game('d', {f[0]}));
    case 'l':
        if (!tracker_.card(p, owns)) return t.drop(s, m, "card");
        return relay(WireWriter::game('f', {f[0]}));
    case 'p':
        if (!tracker_.belote(p, f[0][0] - '0', owns)) return t.drop(s, m, "belote");
        return relay(WireWriter::game('m', {f[0]}));
    case 'r':
        if (!tracker_.announce(p, p, f[0][0] - '0', owns)) return t.drop(s, m, "announcement");
        // The host receives the announcer's seat unconverted, and the other seated players get it
        // converted to their own view.
        t.host().send(WireWriter::game('n', {f[0], digit(p)}));
        for (int r = 2; r <= 4; ++r)
            if (TableMember* other = t.seated(r); other && r != p)
                other->send(WireWriter::game('n', {f[0], digit(Table::convert(p, r))}));
        return;
    default:
        return t.drop(s, m, "not a client letter");
    }
}
