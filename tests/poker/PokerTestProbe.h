// The tests' way to Poker's internals that the program keeps private.
#pragma once

#include "Poker.h"

#include <vector>

struct PokerTestProbe {
    static std::vector<int> DealOrder(int seats, int dealer) { return Poker::DealOrder(seats, dealer); }
};
