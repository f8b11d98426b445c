#pragma once

#include "AuthPool.h"
#include "Clock.h"
#include "LogThrottle.h"
#include "Logger.h"
#include "RateWindow.h"
#include "ServerConfig.h"
#include "Session.h"
#include "TableHost.h"
#include "WireMessage.h"

#include <asio.hpp>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Table;

// The game server: accepts connections, checks accounts through the auth workers, keeps the lobby
// and the tables. Everything here runs on the one network thread.
class Server final : public TableHost {
  public:
    Server(ServerConfig config, Logger& log);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the database, starts the workers and listens; false with a reason on failure.
    bool start(std::string& error);
    void run(); // until stop() has closed every connection
    // From any thread: stops accepting, tells every client "I|" and closes its connection.
    void stop();
    std::uint16_t port() const { return port_; }

    const ServerConfig& config() const override { return config_; }
    Logger& log() override { return log_; }
    std::mt19937_64& rng() override { return rng_; }

    // Called by sessions.
    // Output queued by a session is written at the end of the current turn: when the input being
    // handled is done, or by a posted flush when the output came from anywhere else.
    void queueFlush(Session& s);
    void flushPending();
    struct Turn {
        explicit Turn(Server& server) : server(server) { ++server.turnDepth_; }
        ~Turn() {
            if (--server.turnDepth_ == 0) server.flushPending();
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Server& server;
    };
    void handle(Session& s, const WireMessage& m);
    // Closes a connection whose input cannot be read as messages. `what` says why; no byte of the
    // input is logged, as it may be part of a password.
    void framingError(Session& s, const char* what);
    void abuse(Session& s, const char* what);
    void connectionLost(Session& s);
    void outputOverflow(Session& s);
    void removeSession(std::uint64_t id);

    // Called by tables (every member of a table here is a session).
    void sendLobby(const std::string& msg) override;
    void detach(TableMember& m) override;
    void drop(TableMember& m, const WireMessage& msg, const char* why) override;
    void drop(Session& s, const WireMessage& m, const char* why);

  private:
    struct IpState {
        int connections = 0;
        int fresh = 0; // sessions in state New
        RateWindow connects;
        RateWindow failedLogins;
        RateWindow registrations;
    };

    // Create and join rates are kept per account: the client logs in on a new connection every
    // time, so windows kept per connection would start empty at each login.
    struct AccountRates {
        RateWindow creates;
        RateWindow joins;
    };

    void accept();
    bool makeRoom(Clock::time_point now);
    void reportThrottled(Clock::time_point now, bool atStop);
    bool busy() const { return liveConnections_ * 2 > config_.maxConnections; }
    void pauseAccepting(const asio::error_code& ec);
    void resumeAccepting();
    void shutdown();
    void sweep();
    bool due(const Session& s, Clock::time_point now) const;
    void onAccepted(asio::ip::tcp::socket socket);

    void onLogin(Session& s, const WireMessage& m);
    void onRegister(Session& s, const WireMessage& m);
    void onPasswordChange(Session& s, const WireMessage& m);
    void onEnterLobby(Session& s);
    void onCreate(Session& s, const WireMessage& m);
    void onJoin(Session& s, const WireMessage& m);
    void onChat(Session& s, const WireMessage& m);
    void loginAccepted(Session& s, const std::string& name);
    void loginRefused(Session& s);
    void registered(Session& s, char result);
    void refuseCreate(Session& s);

    // Processes a departure, then closes the connection (after an optional last message).
    void disconnect(Session& s, const char* lastMessage, const char* why);
    void departure(Session& s);
    void leaveNew(Session& s);
    void broadcastCount();
    void endTable(Table& t);
    IpState& ipState(const std::string& ip);
    AccountRates& accountRates(const std::string& account);

    ServerConfig config_;
    Logger& log_;
    asio::io_context io_{1}; // run by one thread: completions it posts itself skip the queue lock
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer sweepTimer_;
    asio::steady_timer acceptTimer_; // the wait after accept ran out of descriptors
    std::uint16_t port_ = 0;
    std::unique_ptr<AuthPool> auth_;
    std::mt19937_64 rng_;
    std::string dummyHash_; // verified against for unknown names, so they take as long

    std::uint64_t nextSessionId_ = 1;
    std::uint64_t nextJob_ = 1;
    std::uint64_t nextTable_ = 1;
    std::unordered_map<std::uint64_t, std::shared_ptr<Session>> sessions_;
    std::unordered_map<std::string, Session*> accounts_;
    std::unordered_set<Session*> lobby_;
    std::map<std::uint64_t, std::unique_ptr<Table>> tables_; // oldest first
    std::unordered_map<std::string, Table*> tablesByHost_;
    std::unordered_map<std::string, IpState> ips_;
    std::unordered_map<std::string, AccountRates> accountRates_;
    int liveConnections_ = 0;
    std::vector<std::shared_ptr<Session>> dirty_; // sessions with output to flush this turn
    std::vector<std::shared_ptr<Session>> flushing_;
    std::vector<std::shared_ptr<Session>> sweepList_;
    Clock::time_point nextIpSweep_{};
    LogThrottle refusals_;     // connections over the limits
    LogThrottle evictions_;    // connections not logged in, closed to make room for new ones
    LogThrottle failedLogins_; // every refused login (password guessing shows here)
    int turnDepth_ = 0;
    bool flushPosted_ = false;
    bool acceptPaused_ = false;  // waiting for a descriptor to be freed
    bool acceptStalled_ = false; // accept has failed for want of descriptors since it last worked
    bool stopping_ = false;
};
