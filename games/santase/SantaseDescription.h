// Schnapsen as the shell, the game selection and the Details dialog see it.
#pragma once

#include "GameDescription.h"

struct SantaseDescription {
    static constexpr int kSelection = 2;
    static constexpr int kButton = 1004;
    static const GameRow kGame;
    static const GameDescription kDescription;
};
