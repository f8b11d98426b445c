#include "Protocol.h"

namespace protocol {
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

int ServerGameFieldCount(OnlineGameKind game, char letter) {
    switch (game) {
    case OnlineGameKind::Belote4:
        switch (letter) {
        case 'a':
        case 'b':
        case 'c':
        case 'd':
        case 'f':
        case 'g':
        case 'm':
        case 'q':
            return 1;
        case 'n':
        case 'p':
        case 'r':
        case 's':
            return 2;
        case 'h':
        case 'i':
        case 'j':
        case 't':
            return 0;
        default:
            return -1;
        }
    case OnlineGameKind::Schnapsen:
        switch (letter) {
        case 'b':
        case 'c':
        case 'f':
        case 'g':
        case 'q':
            return 1;
        case 'p':
        case 'r':
            return 2;
        case 'a':
        case 'd':
        case 'h':
        case 't':
            return 0;
        default:
            return -1;
        }
    case OnlineGameKind::Backgammon:
        switch (letter) {
        case 'a':
        case 'b':
        case 'd':
        case 'e':
        case 'g':
        case 'm':
            return 1;
        default:
            return -1;
        }
    }
    return -1;
}

namespace {
// Two decimal digits 00..max.
bool TwoDigits(std::string_view s, int max, int& value) {
    if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return false;
    value = (s[0] - '0') * 10 + (s[1] - '0');
    return value <= max;
}
} // namespace

bool TablaDice(std::string_view f, int& die1, int& die2) {
    if (f.size() != 2 || f[0] < '1' || f[0] > '6' || f[1] < '1' || f[1] > '6') return false;
    die1 = f[0] - '0';
    die2 = f[1] - '0';
    return true;
}

bool TablaMoveField(std::string_view f, TablaMove& move) {
    return f.size() == 4 && TwoDigits(f.substr(0, 2), kTablaBarOrTray, move.from) &&
           TwoDigits(f.substr(2, 2), kTablaBarOrTray, move.to) && move.from != move.to;
}

bool TablaField(char letter, std::string_view f) {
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
    constexpr std::string_view signs = "_- ):(?!+,.;=@/%";
    return signs.find(static_cast<char>(c)) != std::string_view::npos;
}
} // namespace protocol
