// The one table of the server protocol's message heads and field limits. The client reads
// the server's letters with these limits and the server frames the client's messages with
// these field counts, so the two cannot drift apart. Plain C++: no toolkit, no platform.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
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

// The online games. Each has one row in kOnlineGames below, in this order.
enum class OnlineGameKind { Belote4, Schnapsen, Backgammon };

// How one field of an in-game message is checked.
struct FieldRule {
    enum class Kind : std::uint8_t {
        Any,    // taken as it comes (a seat name the server substitutes when unusable)
        Empty,  // nothing
        Range,  // one character lo..hi
        Either, // one character, lo or hi
        Card,   // two characters: suit 1-4, rank 1-hi
        Text,   // min..max printable windows-1251 bytes
        Number, // -?[0-9]{1,max}
        Count,  // a decimal 0..max, at most as many digits as max has
        Name,   // an account name
        Dice,   // Backgammon's two dice
        Move,   // Backgammon's move of one checker
        Never,  // no field is accepted: the letter is framed, then refused
    };
    Kind kind = Kind::Any;
    char lo = 0, hi = 0;
    std::uint8_t min = 0, max = 0;
};
constexpr FieldRule kAnyField{};
constexpr FieldRule kEmptyField{FieldRule::Kind::Empty};
constexpr FieldRule kNameField{FieldRule::Kind::Name};
constexpr FieldRule kDiceField{FieldRule::Kind::Dice};
constexpr FieldRule kMoveField{FieldRule::Kind::Move};
constexpr FieldRule kNeverField{FieldRule::Kind::Never};
constexpr FieldRule OneOf(char lo, char hi) {
    return {FieldRule::Kind::Range, lo, hi};
}
constexpr FieldRule EitherOf(char a, char b) {
    return {FieldRule::Kind::Either, a, b};
}
constexpr FieldRule CardField(char maxRank) {
    return {FieldRule::Kind::Card, '1', maxRank};
}
constexpr FieldRule TextField(std::uint8_t min, std::uint8_t max) {
    return {FieldRule::Kind::Text, 0, 0, min, max};
}
constexpr FieldRule NumberField(std::uint8_t maxDigits) {
    return {FieldRule::Kind::Number, 0, 0, 1, maxDigits};
}
constexpr FieldRule CountField(std::uint8_t max) {
    return {FieldRule::Kind::Count, 0, 0, 0, max};
}

// One in-game letter ("$" + letter + "|" + fields): how many "|"-ended fields follow the
// letter's bar, and the rule of each. `fields` is -1 for a letter not used in that game.
struct GameLetter {
    char letter = 0;
    int fields = -1;
    std::array<FieldRule, 4> rules{};
};
// A game's letters, indexed by letter - 'a'.
using GameLetters = std::array<GameLetter, 26>;

// Builds a game's letters from a list.
constexpr GameLetters Letters(std::initializer_list<GameLetter> list, const GameLetters& base = {}) {
    GameLetters out = base;
    for (const GameLetter& l : list)
        out[static_cast<std::size_t>(l.letter - 'a')] = l;
    return out;
}
// The same framing as `base`, every field refused.
constexpr GameLetters Refused(const GameLetters& base) {
    GameLetters out = base;
    for (GameLetter& l : out)
        l.rules = {kNeverField, kNeverField, kNeverField, kNeverField};
    return out;
}

// One online game: what the lobby codes create and join, the title the server announces in the
// game list, its seats, whether the server seats the first joiner and starts at once (no
// waiting room, no Start), the in-game letters a program at the table sends with their field
// rules, and the in-game letters the server sends to it with their field counts and rules (a
// name the server substitutes when unusable is taken as it comes).
struct OnlineGame {
    OnlineGameKind kind;
    std::string_view create;
    std::string_view join;
    std::string_view title;
    int seats;
    bool startsAtJoin;
    GameLetters fromClient;
    GameLetters fromServer;
};

// What the four Belote programs send: the host deals, names the seats, relays its own and the
// computer seats' bids and cards, and answers requests to join; a client bids and plays.
inline constexpr GameLetters kBelote4Client = Letters({
    {'a', 1, {kAnyField}},
    {'b', 1, {OneOf('1', '4')}},
    {'c', 1, {CardField('8')}},
    {'d', 1, {kAnyField}},
    {'e', 1, {OneOf('1', '4')}},
    {'f', 1, {CardField('8')}},
    {'g', 1, {kAnyField}},
    {'h', 1, {OneOf('1', '4')}},
    {'i', 1, {CardField('8')}},
    {'j', 1, {OneOf('0', '8')}},
    {'k', 1, {OneOf('1', '8')}},
    {'l', 1, {OneOf('1', '8')}},
    {'m', 1, {OneOf('0', '8')}},
    {'n', 2, {OneOf('0', '1'), TextField(1, 20)}},
    {'o', 1, {OneOf('0', '7')}},
    {'p', 1, {OneOf('0', '7')}},
    {'q', 2, {OneOf('1', '4'), OneOf('0', '1')}},
    {'r', 1, {OneOf('0', '1')}},
    {'s', 2, {OneOf('2', '4'), OneOf('0', '1')}},
    {'t', 4, {OneOf('2', '4'), kAnyField, kAnyField, kAnyField}},
    {'u', 3, {OneOf('2', '4'), NumberField(4), NumberField(4)}},
    {'v', 1, {OneOf('2', '4')}},
    {'w', 2, {OneOf('2', '4'), kNameField}},
    {'x', 1, {TextField(0, 10)}},
});

inline constexpr std::array<OnlineGame, 3> kOnlineGames = {{
    {OnlineGameKind::Belote4, "B4", "CB4", "Belote 4 Players", 4, false, kBelote4Client,
     Letters({
         {'a', 1, {kAnyField}},
         {'b', 1, {OneOf('1', '4')}},
         {'c', 1, {CardField('8')}},
         {'d', 1, {OneOf('0', '8')}},
         {'f', 1, {OneOf('0', '8')}},
         {'g', 1, {kAnyField}},
         {'k', 1, {OneOf('2', '7')}},
         {'l', 1, {OneOf('0', '1')}},
         {'m', 1, {OneOf('0', '7')}},
         {'o', 1, {OneOf('2', '7')}},
         {'q', 1, {OneOf('0', '1')}},
         {'n', 2, {OneOf('0', '1'), OneOf('2', '4')}},
         {'p', 2, {kAnyField, OneOf('2', '4')}},
         {'r', 2, {NumberField(4), NumberField(4)}},
         {'s', 2, {OneOf('2', '4'), kAnyField}},
         {'h', 0},
         {'i', 0},
         {'j', 0},
         {'t', 0},
     })},
    {OnlineGameKind::Schnapsen, "S", "CS", "Schnapsen (66)", 2, false,
     Letters({
         {'a', 1, {kEmptyField}},
         {'b', 1, {OneOf('1', '2')}},
         {'c', 1, {CardField('6')}},
         {'d', 1, {kEmptyField}},
         {'k', 1, {OneOf('1', '6')}},
         {'l', 1, {OneOf('1', '6')}},
         {'n', 2, {OneOf('0', '1'), TextField(1, 20)}},
         {'s', 1, {OneOf('0', '1')}},
         {'u', 3, {kEmptyField, NumberField(4), NumberField(4)}},
         {'v', 1, {OneOf('2', '2')}},
         {'x', 1, {TextField(0, 10)}},
     }),
     Letters({
         {'b', 1, {OneOf('1', '2')}},
         {'c', 1, {CardField('6')}},
         {'f', 1, {OneOf('1', '6')}},
         {'g', 1, {kAnyField}},
         {'k', 1, {EitherOf('2', '5')}},
         {'l', 1, {OneOf('0', '1')}},
         {'o', 1, {EitherOf('2', '5')}},
         {'q', 1, {OneOf('0', '1')}},
         {'p', 2, {kAnyField, kAnyField}},
         // Game points: at most a finished match, ten and a deal's three.
         {'r', 2, {CountField(13), CountField(13)}},
         {'a', 0},
         {'d', 0},
         {'h', 0},
         {'t', 0},
     })},
    // Backgammon frames the letters it does not use as Belote does, so that a stray one is
    // dropped rather than taken for broken framing.
    {OnlineGameKind::Backgammon, "Ba1", "CBa1", "Backgammon", 2, true,
     Letters({{'d', 1, {kDiceField}}, {'m', 1, {kMoveField}}, {'e', 1, {kEmptyField}}},
             Refused(kBelote4Client)),
     Letters({{'a', 1, {kAnyField}},
              {'b', 1, {OneOf('1', '2')}},
              {'d', 1, {kDiceField}},
              {'e', 1, {kEmptyField}},
              {'g', 1, {kAnyField}},
              {'m', 1, {kMoveField}}})},
}};

// The game's row.
const OnlineGame& Online(OnlineGameKind game);
// The row of the game the server announces with this title; null for none.
const OnlineGame* FindOnlineGame(std::string_view title);
// The in-game letter's entry; null for a letter the game does not use.
const GameLetter* FindGameLetter(const GameLetters& letters, char letter);

// How many "|"-ended fields follow the letter's bar in an in-game message the server sends to
// a program playing the game; -1 for a letter the server never sends in that game. Lets the
// client wait for a whole message.
int ServerGameFieldCount(OnlineGameKind game, char letter);
// The same for an in-game message a program at the table sends.
int ClientGameFieldCount(OnlineGameKind game, char letter);
// The fields of an in-game message a program at the table sends pass the game's rules.
bool ClientGameFields(const OnlineGame& game, char letter, std::span<const std::string> fields);

// The fields of an in-game message the server sends to a program playing the game pass the
// game's rules; true for a letter the server never sends in that game (the game decides).
bool ServerGameFields(const OnlineGame& game, char letter, std::span<const std::string> fields);
// Field `index` (from 0) of an in-game message the server sends passes its rule in the game's
// row; false for a letter or a field the row does not have. A game asks this of each field it
// reads, so that the rule is written only in the row.
bool ServerFieldPasses(OnlineGameKind game, char letter, std::size_t index, std::string_view field);

// One field passes a rule.
bool FieldPasses(const FieldRule& rule, std::string_view field);
// min..max bytes, each 0x20-0x7E or 0x80-0xFF except 0x98.
bool PrintableText(std::string_view s, std::size_t min, std::size_t max);
// [A-Za-z0-9_-]{1,10}: account names and passwords.
bool AccountName(std::string_view s);
// min..max decimal digits.
bool Digits(std::string_view s, std::size_t min, std::size_t max);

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
