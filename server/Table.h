#pragma once

#include "BeloteTracker.h"
#include "GameType.h"
#include "SchnapsenTracker.h"
#include "WireMessage.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Server;
class Session;

// One game table: its host, the joiners waiting in the host's room, the seats, the requests to
// join a running game, and the relay of in-game messages with their seat conversion. Seats are
// numbered in the host's frame (host = 1).
class Table {
  public:
    enum class State { Waiting, Starting, Running };

    Table(Server& server, GameType type, Session& host, std::uint64_t seq);

    GameType type() const { return type_; }
    std::uint64_t seq() const { return seq_; }
    const std::string& hostName() const { return hostName_; }
    State state() const { return state_; }

    // The lobby row: letter C (new) or D (update).
    std::string entry(char letter) const;

    // A lobby connection asks to join; false when it cannot (the caller answers "O").
    bool join(Session& s);
    void start(Session& s, const WireMessage& m);
    void seat(Session& s, const WireMessage& m);
    void seatsDone(Session& s, const WireMessage& m);
    void game(Session& s, const WireMessage& m);
    void ready(Session& s, const WireMessage& m);
    void matchBegun(Session& s, const WireMessage& m);
    void chat(Session& s, const std::string& line);
    // A member other than the host leaves the table.
    void leave(Session& s);
    // The host left: every member is told and detached. The server then deletes the table.
    void hostLeft();

  private:
    struct Request {
        bool active = false;
        Session* who = nullptr; // null once the requester has gone
        std::string name;
    };

    void update();
    void drop(Session& s, const WireMessage& m, const char* why);
    std::vector<Session*> members() const;
    int seatedCount() const;
    bool hostOwns(int seat) const { return seat == 1 || seats_[seat] == nullptr; }
    static int convert(int seat, int receiver) { return ((seat - receiver) % 4 + 4) % 4 + 1; }
    void toSeated(const std::string& msg, const Session* except = nullptr);
    void toOthers(Session& from, const std::string& msg);
    void answerRequest(int s, bool yes, const WireMessage& m);
    void seatAccepted(int s);

    void hostBelote(const WireMessage& m);
    void clientBelote(Session& s, const WireMessage& m);
    void hostSchnapsen(const WireMessage& m);
    void guestSchnapsen(Session& s, const WireMessage& m);
    void relayBackgammon(Session& s, const WireMessage& m);

    Server& server_;
    GameType type_;
    Session* host_;
    std::string hostName_;
    std::uint64_t seq_;
    State state_ = State::Waiting;
    std::vector<Session*> pending_;
    std::array<Session*, 5> seats_{};    // 2..n: a remote human, or null for a computer seat
    std::array<Request, 5> requests_{};  // join requests to a running game, per seat
    std::array<Session*, 5> accepted_{}; // accepted joiners waiting for the end of the deal
    BeloteTracker belote_;
    SchnapsenTracker schnapsen_;
};
