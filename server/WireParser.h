#pragma once

#include "Protocol.h"
#include "WireMessage.h"

#include <cstddef>
#include <string_view>

// Splits the client byte stream into messages: a head (a letter, or "$" and a letter) followed by
// a fixed number of "|"-terminated fields. There is no way to resynchronise a broken stream, so any
// error here ends the connection.
class WireParser {
  public:
    static constexpr std::size_t kMaxMessage = 512;

    enum class Status { Message, NeedMore, FramingError };

    // Number of fields of a head under the given game's rules, or -1 for an unknown head.
    static int fieldCount(std::string_view head, protocol::OnlineGameKind context);

    // Parses one message from the front of `in`; `consumed` is its length when a message is returned.
    static Status parse(std::string_view in, protocol::OnlineGameKind context, WireMessage& out,
                        std::size_t& consumed);

    static bool controlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }
};
