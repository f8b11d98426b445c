#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

// Line-oriented log. Bytes outside printable ASCII are written as \xNN. Callers never pass a
// password or the raw bytes of a login, registration or password-change message.
class Logger {
  public:
    Logger() = default;
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // Writes to the file (appending; created with owner-only access), or to stderr when the path is
    // empty.
    bool open(const std::string& path);
    void setDebug(bool on) { debug_ = on; }
    bool debugEnabled() const { return debug_; }

    void info(std::string_view text) { write("info", text); }
    void warn(std::string_view text) { write("warn", text); }
    void debug(std::string_view text) {
        if (debug_) write("debug", text);
    }

    static std::string escape(std::string_view bytes);

  private:
    void write(const char* level, std::string_view text);

    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool owned_ = false;
    bool debug_ = false;
};
