#pragma once

#include "BeloteTracker.h"
#include "TableGame.h"

// Four-player Belote at the server: the host chooses the seats, deals and relays the computer
// seats; each client's bids and cards go to everyone else with the seats renumbered for them.
class Belote4Game final : public TableGame {
  public:
    std::size_t waitingRoom(const ServerConfig& config) const override;
    bool hostChoosesSeats() const override { return true; }
    void begin(Table& t) override;
    void seatLeft(Table& t, const std::string& gone) override;
    void play(Table& t, TableMember& s, const WireMessage& m) override;

  private:
    void fromHost(Table& t, const WireMessage& m);
    void fromClient(Table& t, TableMember& s, const WireMessage& m);

    BeloteTracker tracker_;
};
