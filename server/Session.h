#pragma once

#include "Clock.h"
#include "OutputQueue.h"
#include "Protocol.h"
#include "RateWindow.h"
#include "TableMember.h"
#include "TokenBucket.h"
#include "WireMessage.h"

#include <asio.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Server;

// One client connection: its socket, input and output buffers, and where it stands (logged in,
// in the lobby, at a table). All of it lives on the network thread.
class Session final : public TableMember, public std::enable_shared_from_this<Session> {
  public:
    Session(Server& server, asio::ip::tcp::socket socket, std::uint64_t id, std::string ip);

    void start();
    // Queues one whole message. Nothing is queued once the close has begun. The server writes what a
    // connection has queued once per turn of the event loop (see Server::flushPending).
    void send(std::string_view msg) override;
    // Writes queued output until it is all written or the socket is full; called by the server.
    void flush();
    // Graceful close: flush, FIN, read until EOF, close. The departure must already be processed.
    void close();
    // Drops queued output first: the peer is not reading.
    void closeDiscardingOutput();
    // Resumes parsing held input after an account check finished.
    void resume();
    // Enforces the close deadlines.
    void tick(Clock::time_point now);

    bool closing() const { return closing_; }
    std::uint64_t id() const { return id_; }
    const std::string& ip() const { return ip_; }
    protocol::OnlineGameKind gameContext() const;
    bool loggedIn() const { return !account.empty(); }

    // Protocol state, kept by the server and the tables.
    bool authPending = false;
    std::uint64_t authJob = 0;
    protocol::OnlineGameKind lastGame = protocol::OnlineGameKind::Belote4;
    Clock::time_point acceptedAt{};
    Clock::time_point lastMessageAt{};
    Clock::time_point answeredAt{};
    bool answered = false; // a B or M answer was sent while New
    int loginRefusals = 0;
    bool silentDeparture = false; // a replaced session: the new login announces the count
    bool departed = false;
    bool counted = false; // in the per-address connection count
    bool fresh = false;   // in the per-address count of connections not yet logged in

    TokenBucket messages;
    TokenBucket bytes;
    RateWindow chat;
    RateWindow drops;
    RateWindow passwordChanges;

  private:
    void doRead();
    void onRead(const asio::error_code& ec, std::size_t n);
    void processInput();
    void waitWritable();
    void writeFailed();
    void shutdownWrite();
    void finish();

    Server& server_;
    asio::ip::tcp::socket socket_;
    std::uint64_t id_;
    std::string ip_;
    std::array<char, 2048> readBuf_{};
    std::string input_;
    std::size_t inputPos_ = 0;
    OutputQueue out_;
    WireMessage msg_; // reused, so parsing allocates nothing per message
    bool flushQueued_ = false;
    bool writing_ = false; // waiting for the socket to take more
    bool closing_ = false;
    bool shutdownSent_ = false;
    bool eof_ = false;
    bool finished_ = false;
    Clock::time_point deadline_{};
};
