#include "Logger.h"

#include <ctime>

Logger::~Logger() {
    if (owned_ && file_) std::fclose(file_);
}

bool Logger::open(const std::string& path) {
    if (path.empty()) {
        file_ = stderr;
        return true;
    }
    file_ = std::fopen(path.c_str(), "a");
    owned_ = file_ != nullptr;
    if (!file_) file_ = stderr;
    return owned_;
}

std::string Logger::escape(std::string_view bytes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void Logger::write(const char* level, std::string_view text) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
    const std::string line = escape(text);
    std::lock_guard lock(mutex_);
    FILE* f = file_ ? file_ : stderr;
    std::fprintf(f, "%s %s %s\n", stamp, level, line.c_str());
    std::fflush(f);
}
