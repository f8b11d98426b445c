/*
 * Implements the test harness: a blocking loopback TCP Client, the ServerTest fixture that runs
 * the server either on a thread in this process or as a child program, and ServerProcess, which
 * forks that program and learns its port from the log. Client keeps received bytes in buf_. fill
 * adds at most one recv, and read, flush, readToEnd and closedGracefully loop on it until their
 * condition is met or a deadline passes. flush sends "S|||" as a probe and returns everything that
 * came before the server's fixed answer to it. SetUp fills cfg_ with a fresh temp directory and
 * low limits before any start.
 */
#include "ServerHarness.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace std::chrono_literals;

// Concatenates s n times; an n of zero or less gives an empty string.
std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// ---- Client ----

Client::Client(std::uint16_t port, int receiveBuffer, const char* source) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The receive buffer is set before connect so that it applies from the start of the
    // connection.
    if (receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // Binding to another 127.0.0.x address makes one test look like many client addresses to the
    // per-address limits.
    if (source) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, source, &local.sin_addr);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
            ADD_FAILURE() << "cannot connect from " << source;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        ADD_FAILURE() << "connect failed";
    // Sends each small message at once instead of holding it behind Nagle's algorithm.
    const int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

Client::~Client() {
    if (fd_ >= 0) ::close(fd_);
}

void Client::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE.
        // On any error or zero, the rest of the bytes is given up silently.
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Waits up to timeoutMs for one recv of at most 8 KiB and appends it to buf_. It returns false on
// timeout, end of stream or error. A reset sets reset_, any other error counts as end of stream,
// and either one makes every later call return false at once.
bool Client::fill(int timeoutMs) {
    if (eof_ || reset_) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    char tmp[8192];
    const ssize_t n = ::recv(fd_, tmp, sizeof tmp, 0);
    if (n == 0) {
        eof_ = true;
        return false;
    }
    if (n < 0) {
        reset_ = errno == ECONNRESET;
        if (!reset_) eof_ = true;
        return false;
    }
    buf_.append(tmp, static_cast<std::size_t>(n));
    return true;
}

// Returns n bytes, or fewer if the deadline passes or the peer closes. Returned bytes leave buf_,
// and any surplus stays for the next call.
std::string Client::read(std::size_t n, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (buf_.size() < n) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A plain timeout from fill just loops to recompute the time left; only end of stream or a
        // reset stops early.
        if (left.count() <= 0 || (!fill(static_cast<int>(left.count())) && (eof_ || reset_))) break;
    }
    const std::string out = buf_.substr(0, std::min(n, buf_.size()));
    buf_.erase(0, out.size());
    return out;
}

// The server answers in order, so whatever precedes the probe's answer was caused by earlier
// messages. For example, a buf_ of "N|2|T|Please enter a Password|" yields "N|2|" and leaves buf_
// empty.
std::string Client::flush() {
    static const std::string answer = "T|Please enter a Password|";
    send("S|||");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
    std::size_t at;
    while ((at = buf_.find(answer)) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Without the answer the test fails, and the whole buffer is returned so the failure
        // output shows what did arrive.
        if (left.count() <= 0 || (!fill(static_cast<int>(left.count())) && (eof_ || reset_))) {
            ADD_FAILURE() << "no answer to the probe; received: " << buf_;
            std::string out = std::move(buf_);
            buf_.clear();
            return out;
        }
    }
    std::string out = buf_.substr(0, at);
    // Bytes after the answer stay for the next read or flush.
    buf_.erase(0, at + answer.size());
    return out;
}

// Discards data while waiting. Returns true only for an orderly end of stream, and false for a
// reset or an expired deadline.
bool Client::closedGracefully(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!eof_ && !reset_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        fill(static_cast<int>(left.count()));
        buf_.clear();
    }
    return eof_;
}

// Collects everything until the peer closes, resets or the deadline passes, and leaves buf_ empty.
std::string Client::readToEnd(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!eof_ && !reset_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        fill(static_cast<int>(left.count()));
    }
    return std::exchange(buf_, {});
}

void Client::shutdownWrite() {
    ::shutdown(fd_, SHUT_WR);
}

// A zero-timeout SO_LINGER makes close send a reset instead of an orderly close. Setting fd_ to -1
// keeps the destructor from closing the descriptor again.
void Client::reset() {
    const linger l{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(fd_);
    fd_ = -1;
}

// ---- ServerTest ----

void ServerTest::SetUp() {
    // mkdtemp rewrites the X's in place, so the template must be a writable array.
    char tmpl[] = "/tmp/trumvale-server-test-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    cfg_.port = 0;
    cfg_.dbPath = dir_ + "/accounts.db";
    cfg_.logPath = dir_ + "/server.log";
    cfg_.debug = true;
    // The lowest hash cost keeps registrations and logins fast. Tests that need the real cost set
    // the standard values themselves.
    cfg_.hashOps = 1;
    cfg_.hashMemBytes = 8192;
    // Every client comes from loopback, so the per-address limits are raised. A test that checks
    // one of them lowers it itself.
    cfg_.maxPerIp = 200;
    cfg_.maxNewPerIp = 200;
    cfg_.connectsPerIpPerMinute = 100000;
    cfg_.failedLoginsPerIp = 100000;
    cfg_.registrationsPerIp = 100000;
    cfg_.flushMs = 1000;
    cfg_.drainMs = 200; // how long a stop waits for clients that keep their connection open
}

void ServerTest::TearDown() {
    // stopServer does nothing when no in-process server runs. Resetting process_ sends SIGTERM to
    // a child program and waits for it.
    stopServer();
    process_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void ServerTest::startServer() {
    // A new Logger and Server are made at each start, so a test can change cfg_ between a stop and
    // the next start.
    log_ = std::make_unique<Logger>();
    log_->open(cfg_.logPath);
    log_->setDebug(cfg_.debug);
    server_ = std::make_unique<Server>(cfg_, *log_);
    std::string error;
    ASSERT_TRUE(server_->start(error)) << error;
    // run blocks until stop is called, so it needs its own thread. The raw pointer stays valid
    // because stopServer joins before resetting server_.
    thread_ = std::thread([s = server_.get()] { s->run(); });
}

void ServerTest::stopServer() {
    if (!server_) return;
    // stop must come before join, or join would wait on run forever. The server is destroyed
    // before the Logger it was built with.
    server_->stop();
    thread_.join();
    server_.reset();
    log_.reset();
}

void ServerTest::startProcess(const std::vector<std::string>& args, int fileLimit) {
    process_ = std::make_unique<ServerProcess>(cfg_.dbPath, cfg_.logPath, args, fileLimit);
    ASSERT_NE(process_->port(), 0) << "the server program did not start";
}

std::uint16_t ServerTest::port() const {
    // Returns the port of the server this test started: the child program if one runs, otherwise
    // the in-process server.
    return process_ ? process_->port() : server_->port();
}

std::unique_ptr<Client> ServerTest::connect(const char* source) {
    return std::make_unique<Client>(port(), 0, source);
}

// Derives each account's password from its name, so login can rebuild it without any stored state.
std::string ServerTest::passwordOf(const std::string& name) {
    if (name == "intruder") return "pw_6";
    if (name.starts_with("player")) return "pw_" + name.substr(6);
    return "pw_" + name;
}

void ServerTest::registerAccount(const std::string& name, const std::string& password) {
    auto c = connect();
    const std::string pw = password.empty() ? passwordOf(name) : password;
    // "M|0|" is the success answer to a registration.
    c->send("IFirst|Last|someone@mail.bg|" + name + "|" + pw + "|0|419|English|");
    ASSERT_EQ(c->read(4), "M|0|") << name;
}

void ServerTest::registerPlayers(int count) {
    for (int i = 1; i <= count; ++i)
        registerAccount("player" + std::to_string(i));
}

std::unique_ptr<Client> ServerTest::login(const std::string& name) {
    auto c = connect();
    // Only the two bytes "A|" of a successful login are read; anything after them is left for the
    // caller.
    c->send("A" + name + "|" + passwordOf(name) + "|419|English|0|0|1|");
    EXPECT_EQ(c->read(2), "A|") << name;
    return c;
}

// After login, "T|" enters the lobby. The flush returns what entering sent, the table list and the
// player count, and stores it in *list when one is given.
std::unique_ptr<Client> ServerTest::lobby(const std::string& name, std::string* list) {
    auto c = login(name);
    c->send("T|");
    const std::string got = c->flush();
    if (list) *list = got;
    return c;
}

std::string ServerTest::logText() const {
    std::ifstream in(cfg_.logPath, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// ---- ServerProcess ----

ServerProcess::ServerProcess(const std::string& db, const std::string& logPath,
                             const std::vector<std::string>& args, int fileLimit) {
    // The old log is removed first, so the port search below cannot pick up a line from an earlier
    // run.
    std::filesystem::remove(logPath);
    std::vector<std::string> line = {
        TRUMVALE_SERVER_TEST_BIN, "--port", "0", "--db", db, "--log", logPath, "--workers", "4"};
    for (const char* limit :
         {"hash_ops=1", "hash_memory=8192", "registrations_per_ip=100000", "max_new_per_ip=200",
          "max_per_ip=200", "connects_per_minute=100000", "flush_ms=1000", "drain_ms=1000"}) {
        line.push_back("--limit");
        line.push_back(limit);
    }
    line.insert(line.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : line)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        // The file limit is set only in the child, between fork and exec, so the program starts
        // with it while the test process keeps its own.
        if (fileLimit > 0) {
            const rlimit files{static_cast<rlim_t>(fileLimit), static_cast<rlim_t>(fileLimit)};
            ::setrlimit(RLIMIT_NOFILE, &files);
        }
        ::execv(TRUMVALE_SERVER_TEST_BIN, argv.data());
        ::_exit(127);
    }
    // The server logs the port it listens on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
    // Rereads the log every 10 ms until the listening line appears or kAnswerMs passes. On failure
    // port_ stays 0, which callers assert against.
    while (std::chrono::steady_clock::now() < deadline && port_ == 0) {
        std::ifstream in(logPath);
        std::string line;
        while (std::getline(in, line)) {
            const auto at = line.find("listening on 127.0.0.1:");
            if (at != std::string::npos) port_ = static_cast<std::uint16_t>(std::stoi(line.substr(at + 23)));
        }
        if (port_ == 0) std::this_thread::sleep_for(10ms);
    }
}

ServerProcess::~ServerProcess() {
    terminate();
}

void ServerProcess::signal(int sig) {
    if (pid_ > 0) ::kill(pid_, sig);
}

// Reaps the child once. Setting pid_ to -1 makes later signal and wait calls do nothing.
int ServerProcess::wait() {
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
}

// Stops the program without giving it any chance to shut down, then reaps it.
void ServerProcess::kill9() {
    signal(SIGKILL);
    wait();
}

// Used by the destructor: the program stops as it does on SIGTERM, and wait blocks until it has
// ended.
void ServerProcess::terminate() {
    signal(SIGTERM);
    wait();
}
