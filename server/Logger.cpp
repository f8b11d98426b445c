/*
 * Writes timestamped lines (UTC, ISO form) with a level, either to an owned log file or to stderr,
 * escaping non-printable bytes. A mutex lets several threads each write whole lines.
 */
#include "Logger.h"

#include <ctime>
#include <fcntl.h>
#include <unistd.h>

Logger::~Logger() {
    // stderr is never closed, only a file that open opened.
    if (owned_ && file_) std::fclose(file_);
}

bool Logger::open(const std::string& path) {
    if (path.empty()) {
        file_ = stderr;
        return true;
    }
    // Owner-only, as the accounts database: the log names accounts and addresses.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    file_ = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
    // If fdopen fails, the descriptor is closed, logging falls back to stderr and open returns
    // false.
    if (!file_ && fd >= 0) ::close(fd);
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
    // Escaping and the timestamp are done before taking the lock, so the lock covers only the
    // write and the flush.
    const std::string line = escape(text);
    std::lock_guard lock(mutex_);
    // Lines written before open go to stderr.
    FILE* f = file_ ? file_ : stderr;
    std::fprintf(f, "%s %s %s\n", stamp, level, line.c_str());
    std::fflush(f);
}
