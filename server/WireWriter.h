#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Builds server messages: the letter, a bar, then every field followed by a bar. The bar after the
// letter keeps an empty first field safe for the client's reader. Short messages (most relays) stay
// within the string's inline storage and allocate nothing.
class WireWriter {
  public:
    static std::string msg(char letter, std::initializer_list<std::string_view> fields = {}) {
        std::string out;
        out += letter;
        out += '|';
        append(out, fields);
        return out;
    }

    static std::string game(char letter, std::initializer_list<std::string_view> fields = {}) {
        std::string out;
        out += '$';
        out += letter;
        out += '|';
        append(out, fields);
        return out;
    }

  private:
    static void append(std::string& out, std::initializer_list<std::string_view> fields) {
        for (std::string_view f : fields) {
            out += f;
            out += '|';
        }
    }
};
