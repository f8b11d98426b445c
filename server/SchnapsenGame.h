#pragma once

#include "SchnapsenTracker.h"
#include "TableGame.h"

// Schnapsen at the server: the host deals and plays against its one guest; the guest's cards,
// trump exchange and closing go to the host.
class SchnapsenGame final : public TableGame {
  public:
    std::size_t waitingRoom(const ServerConfig&) const override { return 1; }
    void begin(Table& t) override;
    void play(Table& t, TableMember& s, const WireMessage& m) override;

  private:
    void fromHost(Table& t, const WireMessage& m);
    void fromGuest(Table& t, TableMember& s, const WireMessage& m);

    SchnapsenTracker tracker_;
};
