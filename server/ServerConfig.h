#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Everything the server can be told at start-up. The limits default to what suits a small server;
// `--limit name=value` changes one of them.
struct ServerConfig {
    std::string bind = "127.0.0.1";
    std::uint16_t port = 12254;
    std::string dbPath;
    std::string logPath;
    bool debug = false;
    std::string marquee; // sent as "U" after a login when not empty

    // Password hashing (argon2id). The standard cost, t = 2 and m = 64 MiB, is also the least the
    // installed program accepts; only the test build of the program goes lower.
    static constexpr std::uint64_t kStandardHashOps = 2;
    static constexpr std::uint64_t kStandardHashMemBytes = 64ull << 20;
    std::uint64_t hashOps = kStandardHashOps;
    std::uint64_t hashMemBytes = kStandardHashMemBytes;
    int authWorkers = 1;
    int authQueue = 32;

    // Connections.
    int maxConnections = 512;
    int maxPerIp = 8;
    int maxNewPerIp = 4;
    int connectsPerIpPerMinute = 30;

    // Timeouts, in milliseconds.
    std::int64_t firstMessageMs = 60'000;
    std::int64_t firstMessageBusyMs = 10'000; // while more than half of maxConnections are taken
    std::int64_t newAfterAnswerMs = 600'000;
    std::int64_t idleMs = 4ll * 3600 * 1000;
    std::int64_t detachedIdleMs = 30ll * 60 * 1000;
    std::int64_t flushMs = 5'000;
    std::int64_t drainMs = 5'000;

    // Accounts.
    int loginAttemptsPerConnection = 5;
    int failedLoginsPerIp = 20;
    std::int64_t failedLoginWindowMs = 15ll * 60 * 1000;
    int registrationsPerIp = 5;
    std::int64_t registrationWindowMs = 3600ll * 1000;
    int passwordChangesPerMinute = 3;

    // Traffic.
    int messageBurst = 400;
    int messagesPerSecond = 100;
    int byteBurst = 32 * 1024;
    int bytesPerSecond = 8 * 1024;
    int chatLines = 5;
    std::int64_t chatWindowMs = 10'000;
    int createsPerMinute = 6;
    int joinsPerMinute = 12;
    int dropsPerMinute = 50;
    std::int64_t outputCap = 256 * 1024;
    std::int64_t authHoldBytes = 4096;

    // Tables.
    int maxTables = 200;
    int beloteWaitingJoiners = 6;

    // Sets one numeric limit by its option name; false for an unknown name or a bad value.
    bool setLimit(std::string_view name, std::string_view value);
    static const char* limitNames();
};
