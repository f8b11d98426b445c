/*
 * Checks characters against the chat and account alphabets and builds the local-time stamp for
 * chat lines.
 */
#include "ChatText.h"

#include "Cp1251.h"
#include "Protocol.h"

#include <string>

namespace chat_text {
bool CheckChar(char16_t c) {
    // A real question mark passes here, because below any character that converts to the byte '?'
    // is refused.
    if (c == u'?') return true;
    const std::string byte = platform::ToCp1251(CString(c));
    // The character must convert to exactly one byte, and that byte must be in the protocol's chat
    // set.
    return byte.size() == 1 && byte[0] != '?' && protocol::ChatByte(static_cast<unsigned char>(byte[0]));
}

bool CheckString(const CString& text) {
    for (char16_t c : text.Text())
        if (!CheckChar(c)) return false;
    return true;
}

bool CheckNameChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-';
}

bool CheckName(const CString& text) {
    for (char16_t c : text.Text())
        if (!CheckNameChar(c)) return false;
    return true;
}

CString Timestamp(const std::tm& t) {
    // tm_mon counts from 0 and tm_year from 1900, hence the +1 and the +1900. to_string adds no
    // padding, so 7 minutes prints as 7, not 07.
    return CString("<" + std::to_string(t.tm_mday) + "." + std::to_string(t.tm_mon + 1) + "." +
                   std::to_string(t.tm_year + 1900) + " " + std::to_string(t.tm_hour) + ":" +
                   std::to_string(t.tm_min) + ":" + std::to_string(t.tm_sec) + ">");
}

CString Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Timestamp(local);
}
} // namespace chat_text
