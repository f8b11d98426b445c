// The table of games: the descriptions of the games the program has. The view reaches a
// running game only through Main's game interface; adding a game is its folder and one line
// in the list of games.
#pragma once

#include "CString.h"
#include "GameDescription.h"

#include <span>

namespace game_table {
// In the order of their buttons in the game selection.
std::span<const GameDescription* const> Games();
// The row of an active-game name; null for none.
const GameRow* Find(const CString& name);
// The row a selection and mode start; null when that game is not there.
const GameRow* Find(int selection, int mode);
// The row of the game that plays an online game; null when none does.
const GameRow* FindOnline(protocol::OnlineGameKind kind);
// The game of a selection code; null for none.
const GameDescription* FindSelection(int selection);
} // namespace game_table
