// Poker as the shell and the game selection see it; its selection button is never shown.
#pragma once

#include "GameDescription.h"

struct PokerDescription {
    static constexpr int kSelection = 7;
    static constexpr int kButton = 1085;
    static const GameRow kGame;
    static const GameDescription kDescription;
};
