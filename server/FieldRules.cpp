/*
 * Wraps the protocol's byte-class checks for lobby and account fields, and adds the e-mail,
 * seat-name and reserved-name rules. Each check only reads its input and returns a verdict, except
 * seatName, which returns a fixed name in place of an unusable one.
 */
#include "FieldRules.h"

#include "Protocol.h"

bool FieldRules::print(std::string_view s, std::size_t min, std::size_t max) {
    return protocol::PrintableText(s, min, max);
}

bool FieldRules::name(std::string_view s) {
    return protocol::AccountName(s);
}

bool FieldRules::chatText(std::string_view s) {
    if (s.empty() || s.size() > static_cast<std::size_t>(protocol::kChatMax)) return false;
    for (unsigned char c : s)
        if (!protocol::ChatByte(c)) return false;
    return true;
}

bool FieldRules::digits(std::string_view s, std::size_t min, std::size_t max) {
    return protocol::Digits(s, min, max);
}

bool FieldRules::signedNumber(std::string_view s, std::size_t maxDigits) {
    return protocol::FieldPasses(protocol::NumberField(static_cast<std::uint8_t>(maxDigits)), s);
}

bool FieldRules::email(std::string_view s) {
    const std::size_t len = s.size();
    if (len < 6) return false;
    if (s.find(' ') != std::string_view::npos) return false;
    std::size_t at = 0;
    int count = 0;
    // Exactly one '@' is counted, at an index from 1 to len-5, so at least one byte comes before
    // it and at least four after it.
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
    // The match ignores case only for ASCII, so "COMPUTER1" and "computerX" are both reserved.
    return lower(s).starts_with("computer");
}

std::string FieldRules::lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
