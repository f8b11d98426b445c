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

bool ChatByte(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    if ((c >= 0xE0 && c <= 0xFA) || c == 0xFC || c == 0xFE || c == 0xFF) return true; // а..ъ ь ю я
    if ((c >= 0xC0 && c <= 0xDA) || c == 0xDC || c == 0xDE || c == 0xDF) return true; // А..Ъ Ь Ю Я
    constexpr std::string_view signs = "_- ):(?!+,.;=@/%";
    return signs.find(static_cast<char>(c)) != std::string_view::npos;
}
} // namespace protocol
