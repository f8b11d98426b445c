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

// The chat alphabet, one windows-1251 byte: Bulgarian and Latin letters, digits and
// _ - space ) ( : ? ! + , . ; = @ / %.
bool ChatByte(unsigned char byte);
} // namespace protocol
