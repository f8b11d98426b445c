#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Builds server messages: the letter, a bar, then every field followed by a bar. The bar after the
// letter keeps an empty first field safe for the client's reader.
class WireWriter {
  public:
    static std::string msg(char letter, std::initializer_list<std::string_view> fields = {}) {
        std::string out;
        out.reserve(16);
        out += letter;
        out += '|';
        append(out, fields);
        return out;
    }

    static std::string game(char letter, std::initializer_list<std::string_view> fields = {}) {
        std::string out;
        out.reserve(16);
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
