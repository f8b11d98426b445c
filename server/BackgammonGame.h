#pragma once

#include "TableGame.h"

// Backgammon at the server: the first joiner takes the other seat and the game starts at once;
// rolls, moves and passes go from one seat to the other as they are.
class BackgammonGame final : public TableGame {
  public:
    std::size_t waitingRoom(const ServerConfig&) const override { return 0; }
    void begin(Table& t) override;
    void seatLeft(Table& t, const std::string& gone) override;
    std::string farewell(const std::string& hostName) const override;
    void ready(Table& t, TableMember& s, const WireMessage& m) override;
    void play(Table& t, TableMember& s, const WireMessage& m) override;
};
