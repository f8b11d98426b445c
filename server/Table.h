#pragma once

#include "Protocol.h"
#include "TableGame.h"
#include "TableMember.h"
#include "WireMessage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TableHost;

// One game table: its host, the joiners waiting in the host's room, the seats, the requests to
// join a running game, and the relay of in-game messages. Seats are numbered in the host's frame
// (host = 1). What differs per game is the game's own part (TableGame), chosen from its row.
class Table {
  public:
    enum class State { Waiting, Starting, Running };

    Table(TableHost& server, const protocol::OnlineGame& game, TableMember& host, std::uint64_t seq);

    protocol::OnlineGameKind kind() const { return row_.kind; }
    const protocol::OnlineGame& row() const { return row_; }
    std::uint64_t seq() const { return seq_; }
    const std::string& hostName() const { return hostName_; }
    State state() const { return state_; }

    // The lobby row: letter C (new) or D (update).
    std::string entry(char letter) const;

    // A lobby connection asks to join; false when it cannot (the caller answers "O").
    bool join(TableMember& s);
    void start(TableMember& s, const WireMessage& m);
    void seat(TableMember& s, const WireMessage& m);
    void seatsDone(TableMember& s, const WireMessage& m);
    void game(TableMember& s, const WireMessage& m);
    void ready(TableMember& s, const WireMessage& m);
    void matchBegun(TableMember& s, const WireMessage& m);
    void chat(TableMember& s, const std::string& line);
    // A member other than the host leaves the table.
    void leave(TableMember& s);
    // The host left: every member is told and detached. The server then deletes the table.
    void hostLeft();

    // For the games.
    TableHost& server() { return server_; }
    TableMember& host() { return *host_; }
    // The person on a seat 2..4, or null for a computer seat.
    TableMember* seated(int seat) const { return seats_[static_cast<std::size_t>(seat)]; }
    // An accepted joiner waiting for the end of the deal to take seat 2..4, or null.
    TableMember* accepted(int seat) const { return accepted_[static_cast<std::size_t>(seat)]; }
    int seatedCount() const;
    bool hostOwns(int seat) const { return seat == 1 || seated(seat) == nullptr; }
    // A seat in the host's frame as the player on seat `receiver` numbers it.
    static int convert(int seat, int receiver) { return ((seat - receiver) % 4 + 4) % 4 + 1; }
    void setState(State state) { state_ = state; }
    void drop(TableMember& s, const WireMessage& m, const char* why);
    // To every seated player but `except`, while the table runs.
    void toSeated(const std::string& msg, const TableMember* except = nullptr);
    // The host answers a request to join seat `s` of the running game.
    void answerRequest(int s, bool yes, const WireMessage& m);
    // The accepted joiner of seat `s` takes it.
    void seatAccepted(int s);
    // A deal's result ("$n"), only logged.
    void result(TableMember& s, const WireMessage& m);

  private:
    struct Request {
        bool active = false;
        TableMember* who = nullptr; // null once the requester has gone
        std::string name;
    };

    void update();
    std::vector<TableMember*> members() const;
    void toOthers(TableMember& from, const std::string& msg);
    void refuseJoiner(TableMember& s, const WireMessage& m);

    TableHost& server_;
    const protocol::OnlineGame& row_;
    std::unique_ptr<TableGame> game_;
    TableMember* host_;
    std::string hostName_;
    std::uint64_t seq_;
    State state_ = State::Waiting;
    std::vector<TableMember*> pending_;
    std::array<TableMember*, 5> seats_{};    // 2..n: a remote human, or null for a computer seat
    std::array<Request, 5> requests_{};      // join requests to a running game, per seat
    std::array<TableMember*, 5> accepted_{}; // accepted joiners waiting for the end of the deal
};
