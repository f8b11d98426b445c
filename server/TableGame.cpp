/*
 * Builds the part of a table that differs per game from the row's kind, and gives the defaults a
 * game may keep: nothing on a seated departure, a 'P' farewell, and a ready signal to the host.
 */
#include "TableGame.h"

#include "BackgammonGame.h"
#include "Belote4Game.h"
#include "SchnapsenGame.h"
#include "Table.h"
#include "WireWriter.h"

std::unique_ptr<TableGame> TableGame::make(protocol::OnlineGameKind kind) {
    switch (kind) {
    case protocol::OnlineGameKind::Belote4:
        return std::make_unique<Belote4Game>();
    case protocol::OnlineGameKind::Schnapsen:
        return std::make_unique<SchnapsenGame>();
    case protocol::OnlineGameKind::Backgammon:
        return std::make_unique<BackgammonGame>();
    }
    return nullptr;
}

void TableGame::seatLeft(Table&, const std::string&) {}

std::string TableGame::farewell(const std::string&) const {
    return WireWriter::msg('P');
}

void TableGame::ready(Table& t, TableMember& s, const WireMessage&) {
    // The host hears which seat is ready: "$h", "$i" or "$j" for seats 2, 3 and 4.
    static constexpr char letters[] = {0, 0, 'h', 'i', 'j'};
    // Seats 0 and 1 have no letter here, so only seats 2..4 are reached.
    t.host().send(WireWriter::game(letters[s.seat]));
}
