// Bridge as the shell and the game selection see it; its selection button is never shown.
#pragma once

#include "GameDescription.h"

struct BridgeDescription {
    static constexpr int kSelection = 6;
    static constexpr int kButton = 1084;
    static const GameRow kGame;
    static const GameDescription kDescription;
};
