/*
 * Looks things up in the protocol tables and checks message fields against their rules. Server and
 * client heads are found by a linear search on the letter. In-game letters are indexed directly by
 * letter - 'a', and an entry whose fields is -1 counts as absent. FieldPasses dispatches one field
 * on its rule's kind to the byte, digit, count and Backgammon checks below. The whole-message
 * checks compare the field count first, then each field in order.
 */
#include "Protocol.h"

namespace protocol {
// Null for a letter with no head, such as 'Z' or '\0'.
const ServerHead* FindServerHead(char letter) {
    for (const ServerHead& head : kServerHeads)
        if (head.letter == letter) return &head;
    return nullptr;
}

int ClientFieldCount(char letter) {
    for (const ClientHead& head : kClientHeads)
        if (head.letter == letter) return head.fields;
    return -1;
}

// Indexing by the enum value holds because the static_assert below checks that the rows are in
// kind order.
const OnlineGame& Online(OnlineGameKind game) {
    return kOnlineGames[static_cast<std::size_t>(game)];
}

namespace {
constexpr bool RowsInKindOrder() {
    for (std::size_t i = 0; i < kOnlineGames.size(); ++i)
        if (static_cast<std::size_t>(kOnlineGames[i].kind) != i) return false;
    return true;
}
static_assert(RowsInKindOrder(), "kOnlineGames is indexed by OnlineGameKind");
} // namespace

const OnlineGame* FindOnlineGame(std::string_view title) {
    for (const OnlineGame& g : kOnlineGames)
        if (g.title == title) return &g;
    return nullptr;
}

const GameLetter* FindGameLetter(const GameLetters& letters, char letter) {
    // Letters outside a..z, uppercase included, give null before any indexing, so the index stays
    // within 0..25.
    if (letter < 'a' || letter > 'z') return nullptr;
    const GameLetter& l = letters[static_cast<std::size_t>(letter - 'a')];
    return l.fields < 0 ? nullptr : &l;
}

int ServerGameFieldCount(OnlineGameKind game, char letter) {
    const GameLetter* l = FindGameLetter(Online(game).fromServer, letter);
    return l ? l->fields : -1;
}

int ClientGameFieldCount(OnlineGameKind game, char letter) {
    const GameLetter* l = FindGameLetter(Online(game).fromClient, letter);
    return l ? l->fields : -1;
}

bool ClientGameFields(const OnlineGame& game, char letter, std::span<const std::string> fields) {
    const GameLetter* l = FindGameLetter(game.fromClient, letter);
    // An unknown letter or a wrong field count is refused.
    if (!l || fields.size() != static_cast<std::size_t>(l->fields)) return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!FieldPasses(l->rules[i], fields[i])) return false;
    return true;
}

bool ServerGameFields(const OnlineGame& game, char letter, std::span<const std::string> fields) {
    const GameLetter* l = FindGameLetter(game.fromServer, letter);
    // Unlike the client side, an unknown letter passes here, but a wrong count still fails.
    if (!l) return true;
    if (fields.size() != static_cast<std::size_t>(l->fields)) return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!FieldPasses(l->rules[i], fields[i])) return false;
    return true;
}

bool ServerFieldPasses(OnlineGameKind game, char letter, std::size_t index, std::string_view field) {
    const GameLetter* l = FindGameLetter(Online(game).fromServer, letter);
    // The index check also keeps the lookup inside the four-entry rules array.
    return l && index < static_cast<std::size_t>(l->fields) && FieldPasses(l->rules[index], field);
}

namespace {
bool PrintableByte(unsigned char c) {
    // Refuses control bytes, 0x7F and 0x98.
    return (c >= 0x20 && c <= 0x7E) || (c >= 0x80 && c != 0x98);
}

bool NameByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
} // namespace

// The length is checked before any byte, so an empty string passes when min is 0.
bool PrintableText(std::string_view s, std::size_t min, std::size_t max) {
    if (s.size() < min || s.size() > max) return false;
    for (unsigned char c : s)
        if (!PrintableByte(c)) return false;
    return true;
}

bool AccountName(std::string_view s) {
    if (s.empty() || s.size() > static_cast<std::size_t>(kNameMax)) return false;
    for (unsigned char c : s)
        if (!NameByte(c)) return false;
    return true;
}

bool Digits(std::string_view s, std::size_t min, std::size_t max) {
    if (s.size() < min || s.size() > max) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

namespace {
// A decimal 0..max with no more digits than max has ("013" is not 13).
bool CountUpTo(std::string_view f, unsigned max) {
    // The count of digits in max: 13 gives 2 and 9 gives 1. For max 13, "013" fails on length and
    // "14" fails on value.
    std::size_t digits = 1;
    for (unsigned m = max; m >= 10; m /= 10)
        ++digits;
    if (!Digits(f, 1, digits)) return false;
    unsigned value = 0;
    for (char c : f)
        value = value * 10 + unsigned(c - '0');
    return value <= max;
}
} // namespace

bool FieldPasses(const FieldRule& r, std::string_view f) {
    using K = FieldRule::Kind;
    switch (r.kind) {
    case K::Any:
        return true;
    case K::Empty:
        return f.empty();
    case K::Range:
        // Inclusive: OneOf('2', '4') accepts "2", "3" and "4".
        return f.size() == 1 && f[0] >= r.lo && f[0] <= r.hi;
    case K::Either:
        return f.size() == 1 && (f[0] == r.lo || f[0] == r.hi);
    case K::Card:
        // With CardField('8'), "38" is suit 3, rank 8.
        return f.size() == 2 && f[0] >= '1' && f[0] <= '4' && f[1] >= r.lo && f[1] <= r.hi;
    case K::Text:
        return PrintableText(f, r.min, r.max);
    case K::Number:
        // One leading minus is dropped first. So "-12" passes NumberField(4), but "-" alone fails
        // because at least one digit is needed.
        if (!f.empty() && f.front() == '-') f.remove_prefix(1);
        return Digits(f, 1, r.max);
    case K::Count:
        return CountUpTo(f, r.max);
    case K::Name:
        return AccountName(f);
    case K::Dice:
        return TablaField(kTablaDice, f);
    case K::Move:
        return TablaField(kTablaMove, f);
    case K::Never:
        return false;
    }
    // Reached only for a kind value outside the enum, which is refused.
    return false;
}

namespace {
// Two decimal digits 00..max.
bool TwoDigits(std::string_view s, int max, int& value) {
    if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return false;
    // "07" gives 7.
    value = (s[0] - '0') * 10 + (s[1] - '0');
    return value <= max;
}
} // namespace

bool TablaDice(std::string_view f, int& die1, int& die2) {
    // Each die is 1..6, so "35" gives 3 and 5.
    if (f.size() != 2 || f[0] < '1' || f[0] > '6' || f[1] < '1' || f[1] > '6') return false;
    die1 = f[0] - '0';
    die2 = f[1] - '0';
    return true;
}

bool TablaMoveField(std::string_view f, TablaMove& move) {
    // "0004" moves from 0 to 4. Both ends are at most 24, and a field like "0505", which starts
    // and ends in one place, is refused.
    return f.size() == 4 && TwoDigits(f.substr(0, 2), kTablaBarOrTray, move.from) &&
           TwoDigits(f.substr(2, 2), kTablaBarOrTray, move.to) && move.from != move.to;
}

bool TablaField(char letter, std::string_view f) {
    // The parsed values are thrown away; only the form of the field matters here.
    int d1 = 0, d2 = 0;
    TablaMove m;
    switch (letter) {
    case kTablaDice:
        return TablaDice(f, d1, d2);
    case kTablaMove:
        return TablaMoveField(f, m);
    case kTablaPass:
        return f.empty();
    default:
        return false;
    }
}

bool ChatByte(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    if ((c >= 0xE0 && c <= 0xFA) || c == 0xFC || c == 0xFE || c == 0xFF) return true; // а..ъ ь ю я
    if ((c >= 0xC0 && c <= 0xDA) || c == 0xDC || c == 0xDE || c == 0xDF) return true; // А..Ъ Ь Ю Я
    // A byte that matches none of these sixteen characters, zero included, is refused.
    constexpr std::string_view signs = "_- ):(?!+,.;=@/%";
    return signs.find(static_cast<char>(c)) != std::string_view::npos;
}
} // namespace protocol
