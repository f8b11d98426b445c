// Belote cards written as text in tests: "7C 8C TH AS", faces 7 8 9 T J Q K A, suits C D H S.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace card_text {
// The FaceCodes of the cards, in order.
inline std::vector<int> Faces(const std::string& text) {
    const std::string faces = "789TJQKA", suits = "CDHS";
    std::vector<int> codes;
    std::istringstream in(text);
    for (std::string card; in >> card;)
        codes.push_back(int(suits.find(card[1]) + 1) * 10 + int(faces.find(card[0]) + 1));
    return codes;
}
} // namespace card_text
