// What a game tells the rest of the program about itself. Each game's folder exports one
// GameDescription; the table of games lists them, and the shell, the game selection, the
// Details dialog and the game's own scoring read them instead of spelling its name.
#pragma once

#include "Protocol.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

class Main;
class ModeDialog;

// How the Details dialog lays out a finished deal: the cards trick by trick, each trick in
// the row of the seat that took it.
struct DetailsLayout {
    int cards = 0;               // the played cards 1..cards, in playing order
    int perTrick = 1;            // cards to a trick
    int seats = 2;               // seats with a row and a name, 1..seats
    std::array<int, 5> rowTop{}; // [seat]: top of its row
    // [k]: the face rank of the card code suit * 10 + k; 0 where k is no card of the game.
    std::array<int, 9> ranks{};
    // Codes of 0 are left out and take no place on the line.
    bool skipEmpty = false;
};

// One game the table runs, under the name the shell knows it by.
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
    const DetailsLayout* details = nullptr; // null when it has no Details dialog
    // The online game it plays: the lobby creates and joins it through that game's row.
    std::optional<protocol::OnlineGameKind> online{};
};

// The button of a game in the game selection.
struct SelectionButton {
    int id;              // control id
    const char* text;    // the template's text
    const char* caption; // language key of its caption; its tip is "Game" and the caption
    bool shown;          // false: in the dialog, answering its command, but never visible
};

// A game as its folder exports it: its button in the selection, the mode dialog that follows,
// and the games that mode dialog starts.
struct GameDescription {
    int selection; // the code its button leaves in the selection
    SelectionButton button;
    const char* counter; // the profile counter of its starts
    std::unique_ptr<ModeDialog> (*createDialog)();
    // The mode codes that lead to online play (mode codes start at 1; a 0 fills the list).
    std::array<int, 3> onlineModes;
    std::span<const GameRow> games; // the games it starts against the computer
};

// The usual create functions of a description.
template <class Game> std::unique_ptr<Main> CreateGame(const ModeDialog&) {
    return std::make_unique<Game>();
}
template <class Dialog> std::unique_ptr<ModeDialog> CreateModeDialog() {
    return std::make_unique<Dialog>();
}
