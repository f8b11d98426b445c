// What the online client knows when an online game starts: which side this program is, its
// own online name and the names of the other seats from the waiting room or the lobby.
#pragma once

#include "CString.h"

#include <array>

struct OnlineStart {
    bool host = false; // this program created the game and deals
    CString ownName;   // this player's online name
    // Seats 2..4 as this program numbers them: the seated name, and whether a person (not a
    // computer player) sits there. The joiner knows only the creator, at seat 2.
    std::array<CString, 5> seatName;
    std::array<bool, 5> remote{};
};
