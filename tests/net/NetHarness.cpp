/*
 * Provides helpers for network tests that run against either a real server process or bare
 * loopback sockets. ServerRun forks the server binary with a temporary database and log and
 * generous limits, then learns its port by scanning the log. RawClient and RawListener are
 * loopback endpoints whose reads append to a buffer that is never cleared, waiting through
 * platform::WaitWithEvents. SilentListener offers a port whose only backlog slot is taken by its
 * own filler connection, so further connects are never accepted. RegisterAccount uses RawClient to
 * register one account and expects a success reply.
 */
#include "NetHarness.h"

#include "EventWait.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

// Every secret these tests keep stays in the process, never in the desktop keyring.
static const int kMemoryKeyring = (::setenv("TRUMVALE_KEYRING", "memory", 1), 0);

ServerRun::ServerRun(const std::vector<std::string>& limits) {
    char tmpl[] = "/tmp/trumvale-net-test-XXXXXX";
    m_dir = ::mkdtemp(tmpl);
    const std::string db = m_dir + "/accounts.db";
    const std::string log = m_dir + "/server.log";
    m_pid = ::fork();
    // Child process: execv returns only on failure, and then _exit(127) ends the child without
    // running the parent's destructors or gtest teardown.
    if (m_pid == 0) {
        ::setenv("TRUMVALE_SERVER_TEST_ARGON2", "1:8192", 1);
        std::vector<std::string> args = {TRUMVALE_SERVER_BIN,
                                         "--port",
                                         "0",
                                         "--db",
                                         db,
                                         "--log",
                                         log,
                                         "--limit",
                                         "registrations_per_ip=100000",
                                         "--limit",
                                         "max_new_per_ip=200",
                                         "--limit",
                                         "max_per_ip=200",
                                         "--limit",
                                         "connects_per_minute=100000"};
        // Limits from the caller are appended after the defaults.
        for (const std::string& limit : limits)
            args.insert(args.end(), {"--limit", limit});
        std::vector<char*> argv;
        // Pointers into args's strings stay valid until execv because args lives for the rest of
        // the child's scope.
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(TRUMVALE_SERVER_BIN, argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && m_port == 0) {
        std::ifstream in(log);
        std::string line;
        while (std::getline(in, line)) {
            const auto at = line.find("listening on 127.0.0.1:");
            if (at != std::string::npos) m_port = static_cast<std::uint16_t>(std::stoi(line.substr(at + 23)));
        }
        if (m_port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A constructor cannot ASSERT, so the failure is only recorded and m_port stays 0.
    if (m_port == 0) ADD_FAILURE() << "the server did not start";
}

ServerRun::~ServerRun() {
    stop();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

// Setting m_pid to -1 makes a second call, such as the destructor's after an explicit stop, do
// nothing. waitpid reaps the child so it does not linger.
void ServerRun::stop(int signal) {
    if (m_pid <= 0) return;
    ::kill(m_pid, signal);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

RawClient::RawClient(std::uint16_t port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        ADD_FAILURE() << "connect failed";
}

RawClient::~RawClient() {
    if (m_fd >= 0) ::close(m_fd);
}

// MSG_NOSIGNAL makes sending to a closed peer fail with an error instead of raising SIGPIPE. The
// result is not checked.
void RawClient::send(const std::string& bytes) {
    ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// One recv of at most 4096 bytes per call. A timeout, a closed peer (n == 0) or an error leaves
// the buffer as it was.
void RawClient::fill(int timeoutMs) {
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return;
    char tmp[4096];
    const ssize_t n = ::recv(m_fd, tmp, sizeof tmp, 0);
    if (n > 0) m_buffer.append(tmp, std::size_t(n));
}

// Polls 1 ms per round until text appears or the timeout ends. It returns the whole buffer either
// way, so callers must search the result themselves.
std::string RawClient::readUntil(const std::string& text, int timeoutMs) {
    platform::WaitWithEvents(timeoutMs, [&] {
        fill(1);
        return m_buffer.find(text) != std::string::npos;
    });
    return m_buffer;
}

// Binding port 0 lets the kernel choose one, and getsockname reads it back.
RawListener::RawListener() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_listen, 4);
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
}

SilentListener::SilentListener() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_listen, 0); // room for one connection that is never accepted
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::connect(m_filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
}

SilentListener::~SilentListener() {
    if (m_filler >= 0) ::close(m_filler);
    if (m_listen >= 0) ::close(m_listen);
}

RawListener::~RawListener() {
    if (m_fd >= 0) ::close(m_fd);
    if (m_listen >= 0) ::close(m_listen);
}

// The first connection is accepted lazily on the first round that finds it pending. Only that one
// connection is read from afterwards.
std::string RawListener::readUntil(const std::string& text, int timeoutMs) {
    platform::WaitWithEvents(timeoutMs, [&] {
        if (m_fd < 0) {
            pollfd p{m_listen, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0) m_fd = ::accept(m_listen, nullptr, nullptr);
        }
        if (m_fd >= 0) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 1) > 0) {
                char tmp[4096];
                const ssize_t n = ::recv(m_fd, tmp, sizeof tmp, 0);
                if (n > 0) m_buffer.append(tmp, std::size_t(n));
            }
        }
        return m_buffer.find(text) != std::string::npos;
    });
    return m_buffer;
}

// Waits up to 60 s for a connection to accept. If none arrives, the bytes are dropped without an
// error.
void RawListener::send(const std::string& bytes) {
    platform::WaitWithEvents(60000, [&] {
        pollfd p{m_listen, POLLIN, 0};
        if (m_fd < 0 && ::poll(&p, 1, 0) > 0) m_fd = ::accept(m_listen, nullptr, nullptr);
        return m_fd >= 0;
    });
    if (m_fd >= 0) ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void RegisterAccount(std::uint16_t port, const std::string& name, const std::string& password) {
    RawClient c(port);
    c.send("IFirst|Last|someone@mail.bg|" + name + "|" + password + "|0|419|English|");
    // readUntil stops once "M|" is seen, and the find then requires the field after it to be 0.
    EXPECT_NE(c.readUntil("M|").find("M|0|"), std::string::npos) << name;
}
