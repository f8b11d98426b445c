#pragma once

#include <string>
#include <vector>

// One message received from a client: its head ("A", "$f", ...) and its fields.
struct WireMessage {
    std::string head;
    std::vector<std::string> fields;

    char letter() const { return head.back(); }
    bool inGame() const { return head.size() == 2; }
};
