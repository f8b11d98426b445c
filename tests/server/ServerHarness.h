#pragma once

#include "Logger.h"
#include "Server.h"
#include "ServerConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// How long a wait for an answer or a close may take. Every wait ends as soon as what it waits for
// is there, so this only bounds a failing test; it leaves room for a machine kept busy by other work
// (hashing, a server program, the sanitizers).
constexpr int kAnswerMs = 60000;

// A blocking loopback client that reads with deadlines.
class Client {
  public:
    // A small receive buffer (set before connecting) makes a client that never reads fill up fast.
    // `source` is another loopback address to connect from (127.0.0.2, ...), for per-address limits.
    explicit Client(std::uint16_t port, int receiveBuffer = 0, const char* source = nullptr);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void send(std::string_view bytes);
    // Reads until `n` bytes are buffered (or the deadline passes) and takes them.
    std::string read(std::size_t n, int timeoutMs = kAnswerMs);
    // Everything that arrived before the answer to a probe message: a password change with no new
    // password, answered at once by a notice. Messages are handled in order per connection, so
    // whatever an earlier action sent here is already queued before that answer.
    std::string flush();
    // True when the server closed with FIN (EOF), false on a reset or when still open.
    bool closedGracefully(int timeoutMs = kAnswerMs);
    void shutdownWrite();
    // Everything until the server closes (or the deadline passes); eof() tells which.
    std::string readToEnd(int timeoutMs = kAnswerMs);
    bool eof() const { return eof_; }
    // Closes with a reset (RST) instead of a FIN.
    void reset();
    int fd() const { return fd_; }

  private:
    bool fill(int timeoutMs);

    int fd_ = -1;
    std::string buf_;
    bool eof_ = false;
    bool reset_ = false;
};

// Runs the test build of the server program; used where the process itself matters (restart,
// kill -9, signals).
class ServerProcess {
  public:
    // `args` are added to the command line; `fileLimit`, when not 0, is the program's RLIMIT_NOFILE.
    ServerProcess(const std::string& db, const std::string& logPath,
                  const std::vector<std::string>& args = {}, int fileLimit = 0);
    ~ServerProcess();
    std::uint16_t port() const { return port_; }
    int pid() const { return pid_; }
    void signal(int sig);
    // Waits for the program to end; its wait status.
    int wait();
    void kill9();
    void terminate();

  private:
    int pid_ = -1;
    std::uint16_t port_ = 0;
};

// Starts a server in this process on a free loopback port, with cheap password hashing and
// per-address limits raised (all test clients come from 127.0.0.1).
class ServerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void startServer();
    void stopServer();
    // Runs the server program instead (see ServerProcess), on the same database and log; the
    // helpers below then talk to it.
    void startProcess(const std::vector<std::string>& args = {}, int fileLimit = 0);
    std::uint16_t port() const;
    std::unique_ptr<Client> connect(const char* source = nullptr);
    void registerAccount(const std::string& name, const std::string& password = "");
    void registerPlayers(int count); // player1..playerN
    // A logged-in connection (A| received) that has not entered the lobby.
    std::unique_ptr<Client> login(const std::string& name);
    // A logged-in connection in the lobby; `list` receives the game list and the count.
    std::unique_ptr<Client> lobby(const std::string& name, std::string* list = nullptr);
    std::string logText() const;
    static std::string passwordOf(const std::string& name);

    std::string dir_;
    ServerConfig cfg_;
    std::unique_ptr<Logger> log_;
    std::unique_ptr<Server> server_;
    std::thread thread_;
    std::unique_ptr<ServerProcess> process_;
};

std::string repeat(std::string_view s, int n);
