// Backgammon as the shell and the game selection see it.
#pragma once

#include "GameDescription.h"

struct TablaDescription {
    static constexpr int kSelection = 5;
    static constexpr int kButton = 1083;
    static const GameRow kGame;
    static const GameDescription kDescription;
};
