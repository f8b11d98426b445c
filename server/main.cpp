// trumvale-server: the game server for online play (accounts, lobby and in-game relay).

#include "Logger.h"
#include "Server.h"
#include "ServerConfig.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include <sodium.h>
#include <unistd.h>

namespace {

#ifdef TRUMVALE_SERVER_TEST_BUILD
// The test build may hash at libsodium's least cost, so that the tests and the load generator make
// their accounts quickly. It is never installed.
constexpr std::uint64_t kLeastHashOps = crypto_pwhash_OPSLIMIT_MIN;
constexpr std::uint64_t kLeastHashMemBytes = crypto_pwhash_MEMLIMIT_MIN;
#else
constexpr std::uint64_t kLeastHashOps = ServerConfig::kStandardHashOps;
constexpr std::uint64_t kLeastHashMemBytes = ServerConfig::kStandardHashMemBytes;
#endif

void usage() {
    std::printf("usage: trumvale-server [--port N] [--bind ADDRESS] [--db FILE] [--log FILE] [--debug]\n"
                "                       [--workers N] [--marquee TEXT] [--limit NAME=VALUE]...\n"
                "Limits: %s\n"
                "Password hashing cost: hash_ops at least %llu, hash_memory (bytes) at least %llu.\n",
                ServerConfig::limitNames(), static_cast<unsigned long long>(kLeastHashOps),
                static_cast<unsigned long long>(kLeastHashMemBytes));
}

// The accounts file lives beside the program unless --db names another.
std::string defaultDbPath(const char* argv0) {
    // /proc/self/exe gives the program's real path even when it is started through a symlink; if
    // that cannot be read, argv[0] made absolute is used, and if that fails too the bare file name
    // is returned, relative to the working directory.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return (exe.parent_path() / "trumvale-accounts.db").string();
}

// Accepts up to 300 bytes with no control byte and no bar, since a bar ends a field on the wire.
bool validMarquee(const std::string& text) {
    if (text.size() > 300) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F || c == '|') return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // A write to a closed socket then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // SIGINT and SIGTERM are blocked before any thread starts, so that every thread inherits the
    // mask and only the watcher below receives them (with sigwait) to stop the server.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    ServerConfig config;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as this option's value and advances i past it; a missing value
        // ends the program with status 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--port") {
            // The range is checked on the long before narrowing, so 70000 is refused rather than
            // wrapping to 4464.
            const long p = std::strtol(value().c_str(), nullptr, 10);
            if (p < 0 || p > 65535) {
                std::fprintf(stderr, "bad port\n");
                return 2;
            }
            config.port = static_cast<std::uint16_t>(p);
        } else if (arg == "--bind") {
            config.bind = value();
        } else if (arg == "--db") {
            config.dbPath = value();
        } else if (arg == "--log") {
            config.logPath = value();
        } else if (arg == "--debug") {
            config.debug = true;
        } else if (arg == "--workers") {
            // --workers is a shorthand for the auth_workers limit, so setLimit alone decides which
            // values are accepted.
            if (!config.setLimit("auth_workers", value())) {
                std::fprintf(stderr, "--workers takes 1 to 4\n");
                return 2;
            }
        } else if (arg == "--marquee") {
            config.marquee = value();
            if (!validMarquee(config.marquee)) {
                std::fprintf(stderr, "bad marquee text\n");
                return 2;
            }
        } else if (arg == "--limit") {
            const std::string v = value();
            const auto eq = v.find('=');
            // The text is split at the first '=', so "a=b=c" sets a to "b=c"; text with no '=' is
            // refused.
            if (eq == std::string::npos || !config.setLimit(v.substr(0, eq), v.substr(eq + 1))) {
                std::fprintf(stderr, "bad limit %s\n", v.c_str());
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else {
            usage();
            return 2;
        }
    }
    // The floor is checked after every option has been read, so the order of --limit options makes
    // no difference; outside the test build the floor is the standard cost itself.
    if (config.hashOps < kLeastHashOps || config.hashMemBytes < kLeastHashMemBytes) {
        std::fprintf(stderr,
                     "password hashing below the standard cost is refused: hash_ops must be at least %llu "
                     "and hash_memory at least %llu bytes\n",
                     static_cast<unsigned long long>(kLeastHashOps),
                     static_cast<unsigned long long>(kLeastHashMemBytes));
        return 2;
    }
    // The default path is resolved only when --db is not given.
    if (config.dbPath.empty()) config.dbPath = defaultDbPath(argv[0]);

    Logger log;
    log.open(config.logPath);
    log.setDebug(config.debug);

    Server server(config, log);
    std::string error;
    // When start fails it fills error, and the process exits with 1, kept apart from the 2 used
    // for bad arguments.
    if (!server.start(error)) {
        log.warn("cannot start: " + error);
        return 1;
    }

    std::atomic<bool> ended = false;
    // The watcher runs alongside server.run() and is the only thread that takes SIGINT or SIGTERM,
    // through sigwait.
    std::thread watcher([&] {
        int sig = 0;
        sigwait(&signals, &sig);
        // Once the loop has ended, the signal is the self-sent wake-up below, and there is nothing
        // left to stop.
        if (ended) return;
        log.info(sig == SIGINT ? "SIGINT: stopping" : "SIGTERM: stopping");
        server.stop();
    });
    server.run();
    log.info("stopped");
    // Wake the watcher if the loop ended for another reason.
    ended = true;
    // ended is set before this call, so the watcher sees it. The SIGTERM stays pending under the
    // blocked mask until sigwait takes it, so the watcher returns and join cannot hang.
    kill(getpid(), SIGTERM);
    watcher.join();
    return 0;
}
