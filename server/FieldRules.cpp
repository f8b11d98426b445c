#include "FieldRules.h"

#include "Protocol.h"

namespace {

bool printable(unsigned char c) {
    return (c >= 0x20 && c <= 0x7E) || (c >= 0x80 && c != 0x98);
}

bool nameChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool chatChar(unsigned char c) {
    return protocol::ChatByte(c);
}

} // namespace

bool FieldRules::print(std::string_view s, std::size_t min, std::size_t max) {
    if (s.size() < min || s.size() > max) return false;
    for (unsigned char c : s)
        if (!printable(c)) return false;
    return true;
}

bool FieldRules::name(std::string_view s) {
    if (s.empty() || s.size() > 10) return false;
    for (unsigned char c : s)
        if (!nameChar(c)) return false;
    return true;
}

bool FieldRules::chatText(std::string_view s) {
    if (s.empty() || s.size() > 80) return false;
    for (unsigned char c : s)
        if (!chatChar(c)) return false;
    return true;
}

bool FieldRules::digits(std::string_view s, std::size_t min, std::size_t max) {
    if (s.size() < min || s.size() > max) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool FieldRules::signedNumber(std::string_view s, std::size_t maxDigits) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    return digits(s, 1, maxDigits);
}

bool FieldRules::oneOf(std::string_view s, char lo, char hi) {
    return s.size() == 1 && s[0] >= lo && s[0] <= hi;
}

bool FieldRules::cardCode(std::string_view s, char maxRank) {
    return s.size() == 2 && s[0] >= '1' && s[0] <= '4' && s[1] >= '1' && s[1] <= maxRank;
}

bool FieldRules::email(std::string_view s) {
    const std::size_t len = s.size();
    if (len < 6) return false;
    if (s.find(' ') != std::string_view::npos) return false;
    std::size_t at = 0;
    int count = 0;
    for (std::size_t i = 1; i <= len - 5; ++i)
        if (s[i] == '@') {
            ++count;
            at = i;
        }
    if (count != 1) return false;
    std::size_t dot = std::string_view::npos;
    for (std::size_t i = at; i <= len - 3; ++i)
        if (s[i] == '.') dot = i;
    if (dot == std::string_view::npos) return false;
    return dot >= len - 4;
}

std::string FieldRules::seatName(std::string_view s) {
    if (!print(s, 1, 10) || s.find(';') != std::string_view::npos) return "Computer2";
    return std::string(s);
}

bool FieldRules::reservedName(std::string_view s) {
    return lower(s).starts_with("computer");
}

std::string FieldRules::lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool FieldRules::gameFields(GameType game, const WireMessage& m) {
    const auto& f = m.fields;
    const char l = m.letter();
    if (game == GameType::Backgammon) return protocol::TablaField(l, f[0]);
    if (game == GameType::Schnapsen) {
        switch (l) {
        case 'a':
        case 'd':
            return f[0].empty();
        case 'b':
            return oneOf(f[0], '1', '2');
        case 'c':
            return cardCode(f[0], '6');
        case 'k':
        case 'l':
            return oneOf(f[0], '1', '6');
        case 'n':
            return oneOf(f[0], '0', '1') && print(f[1], 1, 20);
        case 's':
            return oneOf(f[0], '0', '1');
        case 'u':
            return f[0].empty() && signedNumber(f[1], 4) && signedNumber(f[2], 4);
        case 'v':
            return f[0] == "2";
        case 'x':
            return print(f[0], 0, 10);
        default:
            return false;
        }
    }
    switch (l) {
    case 'a':
    case 'd':
    case 'g':
        return true; // seat names: substituted when unusable
    case 'b':
    case 'e':
    case 'h':
        return oneOf(f[0], '1', '4');
    case 'c':
    case 'f':
    case 'i':
        return cardCode(f[0], '8');
    case 'j':
    case 'm':
        return oneOf(f[0], '0', '8');
    case 'k':
    case 'l':
        return oneOf(f[0], '1', '8');
    case 'n':
        return oneOf(f[0], '0', '1') && print(f[1], 1, 20);
    case 'o':
    case 'p':
        return oneOf(f[0], '0', '7');
    case 'q':
        return oneOf(f[0], '1', '4') && oneOf(f[1], '0', '1');
    case 'r':
        return oneOf(f[0], '0', '1');
    case 's':
        return oneOf(f[0], '2', '4') && oneOf(f[1], '0', '1');
    case 't':
        return oneOf(f[0], '2', '4');
    case 'u':
        return oneOf(f[0], '2', '4') && signedNumber(f[1], 4) && signedNumber(f[2], 4);
    case 'v':
        return oneOf(f[0], '2', '4');
    case 'w':
        return oneOf(f[0], '2', '4') && name(f[1]);
    case 'x':
        return print(f[0], 0, 10);
    default:
        return false;
    }
}
