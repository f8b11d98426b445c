// GNU Backgammon as an outside reference and opponent: one gnubg process, driven through
// its Python interface (gnubg_link.py) over a pipe, lists the legal plays of a roll and
// picks a play at its weakest level. Positions cross as counts per place (TablaBoard.h).
#pragma once

#include "TablaBoard.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabla_gnubg {
using tabla_test::Counts;

// One play as gnubg writes it: (from, to) steps in the numbering of the side on roll:
// 1-24 its points counted from its own bear-off end, 25 its bar, 0 off. A step may cover
// more than one die.
using Play = std::vector<std::pair<int, int>>;

// The gnubg program on this machine (PATH, then /usr/games); empty when it is not installed.
std::string FindProgram();

// The place of our board that a point of the player's own numbering stands for.
int PlaceOf(int player, int gnubgPoint);
// The position after a play of the player, a lone opposing checker hit where a step lands.
Counts Apply(const Counts& c, int player, const Play& play);
// How many dice a play of the roll uses.
int DiceUsed(const Play& play, int die1, int die2);

// A move of one of the player's checkers from a place to a place (its tray: bearing off)
// through the game; true when the game took it.
using MoveChecker = std::function<bool(int from, int to)>;
// Plays a play on the game one die at a time, trying the orders of its steps and dice until
// the game's rules take every move and the board ends where the play ends. When no order
// does, the board, the moves left and the turn are as they were.
bool PlayThrough(Tabla& game, int player, const Play& play, const MoveChecker& move);

class Link {
  public:
    // Starts gnubg with its home, preferences and log in `folder`, which the caller owns.
    Link(const std::string& program, const std::string& folder);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    bool Running() const { return m_pid > 0 && m_out >= 0; }
    // The last error and the end of gnubg's own output, for a failure message.
    std::string Diagnosis() const;

    // Every legal play of the player with the roll; nothing when gnubg did not answer.
    std::optional<std::vector<Play>> LegalPlays(const Counts& c, int player, int die1, int die2);
    // gnubg's choice at its weakest level (empty when no play is legal).
    std::optional<Play> BeginnerPlay(const Counts& c, int player, int die1, int die2);

  private:
    std::optional<std::vector<Play>> Ask(char kind, const Counts& c, int player, int die1, int die2);
    bool ReadLine(std::string& line);

    pid_t m_pid = -1;
    int m_in = -1;  // its standard input
    int m_out = -1; // its answers
    std::string m_buffer;
    std::string m_logPath;
    std::string m_error;
};
} // namespace tabla_gnubg
