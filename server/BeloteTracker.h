#pragma once

#include <array>
#include <functional>

// Follows a four-player Belote deal far enough to know whose bid or card may come next, without
// knowing the cards. Seats are in the host's frame (host = 1). A sender is 0 for the host, or the
// seat of the client. `hostOwns(s)` is true for seat 1 and every computer seat.
class BeloteTracker {
  public:
    enum class Phase { None, Bidding, Play, Over };
    using Owns = std::function<bool(int)>;

    void reset() { *this = BeloteTracker{}; }
    Phase phase() const { return phase_; }

    // The host told a client that seat k (host frame) leads this deal.
    void firstPlayer(int k);
    bool bid(int sender, int b, const Owns& hostOwns);
    bool card(int sender, const Owns& hostOwns);
    bool belote(int sender, int trick, const Owns& hostOwns) const;
    bool announce(int sender, int seat, int kind, const Owns& hostOwns);

  private:
    static int team(int seat) { return seat % 2; }
    bool mayPlay(int sender, const Owns& hostOwns) const;

    Phase phase_ = Phase::None;
    int first_ = 0;
    int bidTurn_ = 0;
    int brPas_ = 0;
    int contract_ = 0;
    int contractSeat_ = 0;
    int kontra_ = 0;
    int rekontra_ = 0;
    int bids_ = 0;
    int cards_ = 0;
    int hostPlayed_ = 0;
    std::array<bool, 5> played_{};
    std::array<std::array<bool, 2>, 5> announced_{};
};
