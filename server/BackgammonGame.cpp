/*
 * Plays backgammon between the host and the single guest in seat 2. begin tells each side its
 * opponent and who moves first, play passes each move letter and its first field to the other
 * side, and ready messages are always dropped.
 */
#include "BackgammonGame.h"

#include "Table.h"
#include "TableHost.h"
#include "WireWriter.h"

void BackgammonGame::begin(Table& t) {
    // Each side hears the other's name and whether it moves first.
    TableMember& host = t.host();
    TableMember& guest = *t.seated(2);
    // A draw of 1 lets the host start, and each side then gets "1" when it starts and "2"
    // otherwise.
    const bool hostStarts = std::uniform_int_distribution<int>(0, 1)(t.server().rng()) == 1;
    host.send(WireWriter::game('a', {guest.account}));
    host.send(WireWriter::game('b', {hostStarts ? "1" : "2"}));
    guest.send(WireWriter::game('a', {t.hostName()}));
    guest.send(WireWriter::game('b', {hostStarts ? "2" : "1"}));
}

void BackgammonGame::seatLeft(Table& t, const std::string&) {
    // The table waits for a new opponent.
    t.setState(Table::State::Waiting);
}

std::string BackgammonGame::farewell(const std::string& hostName) const {
    return WireWriter::game('g', {hostName});
}

void BackgammonGame::ready(Table& t, TableMember& s, const WireMessage& m) {
    t.drop(s, m, "ready");
}

void BackgammonGame::play(Table& t, TableMember& s, const WireMessage& m) {
    TableMember* guest = t.seated(2);
    if (&s == &t.host() && guest)
        guest->send(WireWriter::game(m.letter(), {m.fields[0]}));
    else if (&s == guest)
        t.host().send(WireWriter::game(m.letter(), {m.fields[0]}));
    else
        t.drop(s, m, "not seated");
}
