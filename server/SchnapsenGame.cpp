/*
 * Relays a two-seat Schnapsen table: the host's messages go to the seated guest and the guest's go
 * to the host. Each is checked against a SchnapsenTracker so that cards, the trump exchange and
 * closing follow the deal's order. The host also answers join requests, passes results to a joiner
 * and seats them. A new deal or a new guest resets the tracker.
 */
#include "SchnapsenGame.h"

#include "Table.h"
#include "WireWriter.h"

void SchnapsenGame::begin(Table&) {
    tracker_.reset();
}

void SchnapsenGame::play(Table& t, TableMember& s, const WireMessage& m) {
    // A result from any member goes to the table before the sender checks run.
    if (m.letter() == 'n') return t.result(s, m);
    if (&s == &t.host())
        fromHost(t, m);
    else if (s.role == Role::Seated)
        fromGuest(t, s, m);
    else
        t.drop(s, m, "not seated");
}

void SchnapsenGame::fromHost(Table& t, const WireMessage& m) {
    TableMember& h = t.host();
    TableMember* guest = t.seated(2);
    const auto& f = m.fields;
    const char l = m.letter();
    // With no guest seated, deal and play letters are ignored and the tracker is cleared; they are
    // not counted as drops.
    if (!guest && std::string_view("abcdk").find(l) != std::string_view::npos) {
        tracker_.reset();
        return;
    }
    switch (l) {
    case 'b':
        tracker_.dealStart();
        // dealt counts the cards the host deals in this deal, and the check below refuses a 25th.
        guest->dealt = 0;
        return guest->send(WireWriter::game('b', {f[0]}));
    case 'c':
        if (guest->dealt >= 24) return t.drop(h, m, "card for the deal");
        ++guest->dealt;
        return guest->send(WireWriter::game('c', {f[0]}));
    case 'k':
        if (!tracker_.card(0)) return t.drop(h, m, "card");
        // The host's card reaches the guest as 'f', just as the guest's 'l' reaches the host.
        return guest->send(WireWriter::game('f', {f[0]}));
    case 'a':
        if (!tracker_.exchange()) return t.drop(h, m, "exchange");
        return guest->send(WireWriter::game('a'));
    case 'd':
        if (!tracker_.close()) return t.drop(h, m, "closing");
        return guest->send(WireWriter::game('d'));
    case 's':
        // A first field of "1" accepts the joiner at seat 2.
        return t.answerRequest(2, f[0] == "1", m);
    case 'u':
        if (!t.accepted(2)) return t.drop(h, m, "result for no joiner");
        return t.accepted(2)->send(WireWriter::game('r', {f[1], f[2]}));
    case 'v':
        if (!t.accepted(2)) return t.drop(h, m, "seating no joiner");
        tracker_.reset();
        // The tracker is cleared so the new guest starts with no deal in progress.
        return t.seatAccepted(2);
    default:
        return t.drop(h, m, "not a host letter");
    }
}

void SchnapsenGame::fromGuest(Table& t, TableMember& s, const WireMessage& m) {
    TableMember& host = t.host();
    switch (m.letter()) {
    case 'l':
        if (!tracker_.card(1)) return t.drop(s, m, "card");
        return host.send(WireWriter::game('f', {m.fields[0]}));
    case 'a':
        if (!tracker_.exchange()) return t.drop(s, m, "exchange");
        return host.send(WireWriter::game('a'));
    case 'd':
        if (!tracker_.close()) return t.drop(s, m, "closing");
        return host.send(WireWriter::game('d'));
    default:
        // Guest letters other than 'l', 'a' and 'd' are dropped.
        return t.drop(s, m, "not a guest letter");
    }
}
