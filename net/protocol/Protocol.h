// The one table of the server protocol's message heads and field limits. The client reads
// the server's letters with these limits and the server frames the client's messages with
// these field counts, so the two cannot drift apart. Plain C++: no toolkit, no platform.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace protocol {
// The game server's TCP port.
constexpr unsigned kPort = 12254;
// Longest user name and password, in characters.
constexpr int kNameMax = 10;
// Longest chat text a player types.
constexpr int kChatMax = 80;
// The end of every field.
constexpr char kBar = '|';

// A message the server sends to a client: its letter and the read limit of each field.
struct ServerHead {
    char letter;
    std::string_view name;
    int fields;
    std::array<int, 5> maxLen;
};

inline constexpr std::array<ServerHead, 20> kServerHeads = {{
    {'A', "LoginOk", 0, {}},
    {'B', "LoginFailed", 0, {}},
    {'C', "GameEntry", 5, {11, 30, 3, 11, 5}},
    {'D', "GameChanged", 5, {11, 30, 3, 11, 5}},
    {'E', "GameRemoved", 1, {11}},
    {'F', "JoinWish", 1, {11}},
    {'G', "Unused", 0, {}},
    {'H', "Unused", 0, {}},
    {'I', "ConnectionLost", 0, {}},
    {'K', "Kicked", 0, {}},
    {'M', "RegistrationResult", 1, {2}},
    {'N', "PlayersOnline", 1, {11}},
    {'O', "CannotJoin", 0, {}},
    {'P', "NoPlayers", 0, {}},
    {'R', "LobbyChat", 1, {200}},
    {'S', "GameChat", 1, {200}},
    {'T', "Notice", 1, {300}},
    {'U', "Title", 1, {300}},
    {'V', "SkippedText", 1, {300}},
    {'W', "Nothing", 0, {}},
}};
// "Z" (ping) carries no fields either and is handled like "W".

// The server letter's entry; null for a letter the client does not know.
const ServerHead* FindServerHead(char letter);

// A message a client sends outside a game: its letter and how many "|"-ended fields follow.
struct ClientHead {
    char letter;
    std::string_view name;
    int fields;
};

inline constexpr std::array<ClientHead, 15> kClientHeads = {{
    {'A', "Login", 7},
    {'I', "Register", 8},
    {'S', "ChangePassword", 3},
    {'T', "EnterLobby", 1},
    {'B', "CreateGame", 1},
    {'O', "JoinGame", 1},
    {'P', "BackToLobby", 1},
    {'F', "StartGame", 1},
    {'C', "SeatPlayer", 1},
    {'G', "SeatsDone", 1},
    {'D', "Leave", 1},
    {'M', "Abandon", 1},
    {'K', "Chat", 1},
    {'L', "MatchBegun", 1},
    {'R', "Ready", 1},
}};

// Fields of a client letter, or -1 for a letter no client sends.
int ClientFieldCount(char letter);

// The in-game messages ("$" + letter + "|" + fields) the server sends to a program playing
// one of the online games: how many "|"-ended fields follow the letter's bar; -1 for a letter
// the server never sends in that game. Lets the client wait for a whole message.
enum class OnlineGameKind { Belote4, Schnapsen, Backgammon };
int ServerGameFieldCount(OnlineGameKind game, char letter);

// Backgammon's own in-game messages. Either seat sends them and the server relays them to the
// other seat as they are, one field each:
//   "$d" + the mover's two dice, "1".."6" each ("35");
//   "$m" + one checker moved, in the mover's own numbering: from and to as two digits each,
//          points 00-23, 24 the bar as a start and the borne-off tray as an end ("0004");
//   "$e" + an empty field: the mover's dice left allow no move and the turn passes.
// The server sends "$a" (the opponent's name), "$b" (who starts) and "$g" (a player left).
constexpr char kTablaDice = 'd', kTablaMove = 'm', kTablaPass = 'e';
// Where a move starts or ends off the points, in the mover's own numbering.
constexpr int kTablaBarOrTray = 24;
struct TablaMove {
    int from = 0, to = 0;
};
// The field of a dice message, into die1 and die2.
bool TablaDice(std::string_view field, int& die1, int& die2);
// The field of a move message; a move goes somewhere else than where it starts.
bool TablaMoveField(std::string_view field, TablaMove& move);
// The field of one of the three messages above is well formed.
bool TablaField(char letter, std::string_view field);

// The chat alphabet, one windows-1251 byte: Bulgarian and Latin letters, digits and
// _ - space ) ( : ? ! + , . ; = @ / %.
bool ChatByte(unsigned char byte);
} // namespace protocol
