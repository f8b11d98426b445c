#pragma once

#include <string>
#include <string_view>

// Byte-class checks for the fields clients send outside a game. All text is opaque single-byte
// cp1251. The in-game fields are checked by the online games' table in the protocol.
class FieldRules {
  public:
    // 0x20-0x7E or 0x80-0xFF except 0x98, length min..max.
    static bool print(std::string_view s, std::size_t min, std::size_t max);
    // [A-Za-z0-9_-]{1,10}: account names and passwords.
    static bool name(std::string_view s);
    // The lobby chat alphabet (Latin letters, digits, Bulgarian letters, a few signs), 1..80 bytes.
    static bool chatText(std::string_view s);
    static bool digits(std::string_view s, std::size_t min, std::size_t max);
    // -?[0-9]{1,max}
    static bool signedNumber(std::string_view s, std::size_t maxDigits);
    // The registration e-mail rule the client applies before sending.
    static bool email(std::string_view s);
    // A seat name a host relays; anything unusable becomes "Computer2".
    static std::string seatName(std::string_view s);
    // True for names the waiting room uses for computer seats.
    static bool reservedName(std::string_view s);
    static std::string lower(std::string_view s);
};
