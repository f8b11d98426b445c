/*
 * Maps each lobby table kind to its title and its seat count.
 */
#pragma once

#include <string_view>

// The three kinds of table the lobby knows.
enum class GameType { Belote4, Schnapsen, Backgammon };

inline std::string_view gameTitle(GameType t) {
    switch (t) {
    case GameType::Belote4:
        return "Belote 4 Players";
    case GameType::Schnapsen:
        return "Schnapsen (66)";
    case GameType::Backgammon:
        return "Backgammon";
    }
    // Reached only by a value outside the enum.
    return {};
}

inline int gameSeats(GameType t) {
    // Schnapsen and Backgammon both seat two.
    return t == GameType::Belote4 ? 4 : 2;
}
