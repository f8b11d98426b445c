/*
 * Frames one client message at a time from the front of a byte buffer. fieldCount looks up how
 * many fields a head carries under the current game's rules. parse reads the head, scans for that
 * many bars within kMaxMessage bytes, and only then copies the head and fields into the caller's
 * WireMessage. A control byte or an unknown head is a framing error, and a buffer that is merely
 * short returns NeedMore without touching out.
 */
#include "WireParser.h"

#include "Protocol.h"

int WireParser::fieldCount(std::string_view head, protocol::OnlineGameKind context) {
    if (head.size() == 1) return protocol::ClientFieldCount(head[0]);
    // A one-byte head uses the general table and "$x" the per-game table; any other shape, such as
    // "$" followed by nothing valid, gives -1.
    if (head.size() != 2 || head[0] != '$') return -1;
    return protocol::ClientGameFieldCount(context, head[1]);
}

WireParser::Status WireParser::parse(std::string_view in, protocol::OnlineGameKind context, WireMessage& out,
                                     std::size_t& consumed) {
    if (in.empty()) return Status::NeedMore;
    if (controlByte(static_cast<unsigned char>(in[0]))) return Status::FramingError;
    std::size_t headLen = 1;
    if (in[0] == '$') {
        if (in.size() < 2) return Status::NeedMore;
        if (controlByte(static_cast<unsigned char>(in[1]))) return Status::FramingError;
        headLen = 2;
    }
    const std::string_view head = in.substr(0, headLen);
    const int n = fieldCount(head, context);
    if (n < 0) return Status::FramingError;

    // A message must end within the first 512 bytes; if no closing bar is found and the buffer
    // already holds that many, more data cannot help, so it is an error.
    const std::size_t limit = std::min(in.size(), kMaxMessage);
    int bars = 0;
    std::size_t end = 0;
    for (std::size_t i = headLen; i < limit; ++i) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (controlByte(c)) return Status::FramingError;
        // For n = 2 and input "Ax|y|", the second bar sits at index 4, so end is 5, fields are "x"
        // and "y", and consumed is 5.
        if (c == '|' && ++bars == n) {
            end = i + 1;
            break;
        }
    }
    if (end == 0) return in.size() >= kMaxMessage ? Status::FramingError : Status::NeedMore;

    out.head.assign(head);
    out.fields.clear();
    std::size_t start = headLen;
    for (std::size_t i = headLen; i < end; ++i) {
        if (in[i] == '|') {
            out.fields.emplace_back(in.substr(start, i - start));
            start = i + 1;
        }
    }
    consumed = end;
    return Status::Message;
}
