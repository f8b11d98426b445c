// Sergeant Major (3-5-8) as the shell and the game selection see it.
#pragma once

#include "GameDescription.h"

struct BlatoDescription {
    static constexpr int kSelection = 3;
    static constexpr int kButton = 1030;
    static const GameRow kGame;
    static const GameDescription kDescription;
};
