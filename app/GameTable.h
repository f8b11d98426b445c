// The table of games: everything the shell knows of a game. The view reaches a running game
// only through Main's game interface; adding a game is its folder and one row here.
#pragma once

#include "CString.h"

#include <array>
#include <memory>
#include <span>

class Main;
class ModeDialog;

struct GameRow {
    const char* name;  // the active-game name (m_igra) and the key of its score history
    const char* title; // the English name the window title shows (through the language texts)
    int selection;     // the game-selection code that leads to it
    int mode;          // the code of its mode dialog that starts it against the computer
    std::unique_ptr<Main> (*create)(const ModeDialog& mode);
    const char* rulesPage; // language key of its rules page; null when it has none
    bool automaticRelease; // the Automatic release option applies to it
    // The new-game flow writes the names once the game has started.
    bool namesAtStart = true;
};

// One game of the selection: its mode dialog, the profile counter of its starts, and the
// mode codes that lead to online play (mode codes start at 1; a 0 fills the list).
struct SelectionRow {
    int selection;
    const char* counter;
    std::unique_ptr<ModeDialog> (*createDialog)();
    std::array<int, 3> onlineModes;
};

namespace game_table {
std::span<const GameRow> Rows();
// The row of an active-game name; null for none.
const GameRow* Find(const CString& name);
// The row a selection and mode start; null when that game is not there.
const GameRow* Find(int selection, int mode);
std::span<const SelectionRow> Selections();
const SelectionRow* FindSelection(int selection);
} // namespace game_table
