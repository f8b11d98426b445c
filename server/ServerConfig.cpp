/*
 * Sets ServerConfig limits by name from text. Each known name points, through a member pointer of
 * int, int64 or uint64 type, at the field it fills, and the value is parsed as a whole
 * non-negative number of that field's type. limitNames returns the same names as one
 * space-separated string.
 */
#include "ServerConfig.h"

#include <charconv>
#include <variant>

namespace {

using Field = std::variant<int ServerConfig::*, std::int64_t ServerConfig::*, std::uint64_t ServerConfig::*>;

// One settable limit: its text name and the ServerConfig member it writes.
struct Limit {
    std::string_view name;
    Field field;
};

// The names here and in limitNames come in the same order, so a limit added to one list needs
// adding to the other.
const Limit kLimits[] = {
    {"max_connections", &ServerConfig::maxConnections},
    {"max_per_ip", &ServerConfig::maxPerIp},
    {"max_new_per_ip", &ServerConfig::maxNewPerIp},
    {"connects_per_minute", &ServerConfig::connectsPerIpPerMinute},
    {"first_message_ms", &ServerConfig::firstMessageMs},
    {"first_message_busy_ms", &ServerConfig::firstMessageBusyMs},
    {"new_after_answer_ms", &ServerConfig::newAfterAnswerMs},
    {"idle_ms", &ServerConfig::idleMs},
    {"detached_idle_ms", &ServerConfig::detachedIdleMs},
    {"flush_ms", &ServerConfig::flushMs},
    {"drain_ms", &ServerConfig::drainMs},
    {"login_attempts", &ServerConfig::loginAttemptsPerConnection},
    {"failed_logins_per_ip", &ServerConfig::failedLoginsPerIp},
    {"registrations_per_ip", &ServerConfig::registrationsPerIp},
    {"password_changes", &ServerConfig::passwordChangesPerMinute},
    {"auth_workers", &ServerConfig::authWorkers},
    {"auth_queue", &ServerConfig::authQueue},
    {"hash_ops", &ServerConfig::hashOps},
    {"hash_memory", &ServerConfig::hashMemBytes},
    {"message_burst", &ServerConfig::messageBurst},
    {"messages_per_second", &ServerConfig::messagesPerSecond},
    {"byte_burst", &ServerConfig::byteBurst},
    {"bytes_per_second", &ServerConfig::bytesPerSecond},
    {"chat_lines", &ServerConfig::chatLines},
    {"creates_per_minute", &ServerConfig::createsPerMinute},
    {"joins_per_minute", &ServerConfig::joinsPerMinute},
    {"drops_per_minute", &ServerConfig::dropsPerMinute},
    {"output_cap", &ServerConfig::outputCap},
    {"max_tables", &ServerConfig::maxTables},
};

// Accepts only text that from_chars reads entirely as a number that fits T and is not negative.
// "12x", "", "-5" and out-of-range values all return false and leave out unchanged.
template <typename T> bool parse(std::string_view text, T& out) {
    T v{};
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || v < 0) return false;
    out = v;
    return true;
}

} // namespace

// Returns false for an unknown name or a value that parse rejects. The authWorkers check runs
// after any name is set, so every call also returns false while authWorkers is outside 1 to 4.
bool ServerConfig::setLimit(std::string_view name, std::string_view value) {
    for (const Limit& l : kLimits) {
        if (l.name != name) continue;
        // std::visit calls parse with T deduced from the chosen member's type, so each field is
        // read at its own width.
        bool ok = std::visit([&](auto member) { return parse(value, this->*member); }, l.field);
        if (authWorkers < 1 || authWorkers > 4) return false;
        return ok;
    }
    return false;
}

const char* ServerConfig::limitNames() {
    return "max_connections max_per_ip max_new_per_ip connects_per_minute first_message_ms "
           "first_message_busy_ms new_after_answer_ms idle_ms detached_idle_ms flush_ms drain_ms "
           "login_attempts "
           "failed_logins_per_ip registrations_per_ip password_changes auth_workers auth_queue hash_ops "
           "hash_memory "
           "message_burst messages_per_second byte_burst bytes_per_second chat_lines "
           "creates_per_minute joins_per_minute drops_per_minute output_cap max_tables";
}
