// Belote for two, three and four players: one button in the game selection, one mode dialog,
// three games.
#pragma once

#include "GameDescription.h"

struct BelotDescription {
    static constexpr int kSelection = 1;
    static constexpr int kButton = 1000;
    static const GameRow kBelot2, kBelot3, kBelot4;
    static const GameDescription kDescription;
};
