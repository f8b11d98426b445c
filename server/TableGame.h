#pragma once

#include "Protocol.h"

#include <cstddef>
#include <memory>
#include <string>

class Table;
class TableMember;
struct ServerConfig;
struct WireMessage;

// What differs from one online game to another at the server's table: how many may wait in the
// host's room, whether the host chooses the seats, what a game starts with, who may send which
// in-game letter and what it becomes for the others, who hears of a departure. The table keeps
// the seats, the joining and the leaving, and reaches its game only through this.
// A new online game is its row in protocol::kOnlineGames, a class derived from this one, and
// its line in make().
class TableGame {
  public:
    virtual ~TableGame() = default;
    // The server's side of the row's game.
    static std::unique_ptr<TableGame> make(protocol::OnlineGameKind kind);

    // How many joiners may wait in the host's room before the game starts.
    virtual std::size_t waitingRoom(const ServerConfig& config) const = 0;
    // After Start the host places the joiners ("C", then "G"); otherwise the first joiner takes
    // the one other seat at once.
    virtual bool hostChoosesSeats() const { return false; }
    // The table now runs with its seats taken: fresh trackers, and what the players are told first.
    virtual void begin(Table& t) = 0;
    // A seated player left; the host has been told `gone` already.
    virtual void seatLeft(Table& t, const std::string& gone);
    // What everyone at the table hears when the host leaves.
    virtual std::string farewell(const std::string& hostName) const;
    // A seated player is ready for the next deal ("R").
    virtual void ready(Table& t, TableMember& s, const WireMessage& m);
    // An in-game message at a running table, its fields already accepted by the row's rules.
    virtual void play(Table& t, TableMember& s, const WireMessage& m) = 0;
};
