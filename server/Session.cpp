/*
 * Runs one client connection on the network thread. An asynchronous read loop appends bytes to an
 * input buffer; processInput parses it one message at a time and hands each to the server, pausing
 * while an account check is pending. Output goes through send into a queue that the server flushes
 * once per turn; flush uses non-blocking sends and waits for writability when the socket fills.
 * Closing runs in stages: close stops input and sets a flush deadline, shutdownWrite sends FIN and
 * sets a drain deadline, and finish closes the socket and hands the id to the server for removal,
 * with tick enforcing the current deadline. Each asynchronous callback holds a shared pointer to
 * the session and checks finished_ first.
 */
#include "Session.h"

#include "Server.h"
#include "Table.h"
#include "WireMessage.h"
#include "WireParser.h"

#include <cerrno>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sodium.h>
#include <sys/socket.h>

Session::Session(Server& server, asio::ip::tcp::socket socket, std::uint64_t id, std::string ip)
    : server_(server), socket_(std::move(socket)), id_(id), ip_(std::move(ip)) {}

void Session::start() {
    asio::error_code ec;
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
    socket_.set_option(asio::socket_base::keep_alive(true), ec);
    const int fd = socket_.native_handle();
    // Keepalive probes start after 60 s of silence and repeat every 15 s; after 4 unanswered
    // probes the kernel drops the connection, so a dead peer is noticed after about 60 + 4 × 15 =
    // 120 s. The errors of these option calls are not checked.
    const int idle = 60, interval = 15, count = 4;
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
    // Each read completion re-arms the read, so this one call keeps the loop going for the life of
    // the socket.
    doRead();
}

protocol::OnlineGameKind Session::gameContext() const {
    // The parser reads messages by game kind: the table's kind while seated, otherwise the last
    // game played.
    return table ? table->kind() : lastGame;
}

void Session::send(std::string_view msg) {
    if (closing_) return;
    // With the default cap of 256 KiB, a 10 KiB message arriving while 250 KiB is queued goes to
    // the server's overflow handling and is not queued.
    if (static_cast<std::int64_t>(out_.bytes() + msg.size()) > server_.config().outputCap) {
        server_.outputOverflow(*this);
        return;
    }
    out_.push(msg);
    // At most one flush request is queued per connection; while a writability wait is outstanding,
    // that wait's completion does the flushing instead.
    if (!flushQueued_ && !writing_) {
        flushQueued_ = true;
        server_.queueFlush(*this);
    }
}

void Session::flush() {
    flushQueued_ = false;
    // writing_ means an asynchronous wait or a deferred failure owns the next step, so flushing
    // now would race with it.
    if (writing_ || finished_) return;
    const int fd = socket_.native_handle();
    while (!out_.empty()) {
        const std::string_view batch = out_.nextBatch();
        // MSG_NOSIGNAL keeps a peer that has gone from raising SIGPIPE, and MSG_DONTWAIT keeps a
        // full socket from blocking the network thread.
        const ssize_t n = ::send(fd, batch.data(), batch.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            writeFailed();
            return;
        }
        out_.consume(static_cast<std::size_t>(n));
        // A short write means the kernel buffer is full; looping again would only get EAGAIN.
        if (static_cast<std::size_t>(n) < batch.size()) break; // the socket is full
    }
    // Output left over waits for the socket; an emptied queue during a close moves on to sending
    // FIN.
    if (!out_.empty())
        waitWritable();
    else if (closing_)
        shutdownWrite();
}

void Session::waitWritable() {
    writing_ = true;
    socket_.async_wait(asio::socket_base::wait_write,
                       [self = shared_from_this()](const asio::error_code& ec) {
                           // Cleared first so that the flush below, or a later close, is not
                           // blocked by a wait that has already ended.
                           self->writing_ = false;
                           if (self->finished_) return;
                           if (ec) {
                               // A failed wait is treated as the peer being lost: the departure is
                               // processed before the session is finished.
                               self->server_.connectionLost(*self);
                               self->finish();
                               return;
                           }
                           self->flush();
                       });
}

void Session::writeFailed() {
    // Handled on a later turn, as a failed asynchronous write would be: the caller may be in the
    // middle of flushing other connections.
    writing_ = true;
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
        self->writing_ = false;
        if (self->finished_) return;
        self->server_.connectionLost(*self);
        self->finish();
    });
}

void Session::close() {
    if (closing_) return;
    closing_ = true;
    state = SessionState::Closing;
    // The held input may contain password bytes, so it is zeroed before being discarded.
    if (!input_.empty()) sodium_memzero(input_.data(), input_.size());
    input_.clear();
    inputPos_ = 0;
    // If the queue has not drained by this deadline, tick finishes the session.
    deadline_ = Clock::now() + Millis(server_.config().flushMs);
    // With output still pending, flush calls shutdownWrite once the queue empties.
    if (!writing_ && out_.empty()) shutdownWrite();
}

void Session::closeDiscardingOutput() {
    out_.clear();
    close();
}

void Session::shutdownWrite() {
    if (shutdownSent_ || finished_) return;
    shutdownSent_ = true;
    asio::error_code ec;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ec);
    // If the peer has already sent EOF, or the shutdown failed, there is nothing left to drain;
    // otherwise reading goes on until EOF or the drain deadline.
    if (eof_ || ec) {
        finish();
        return;
    }
    deadline_ = Clock::now() + Millis(server_.config().drainMs);
}

void Session::finish() {
    if (finished_) return;
    finished_ = true;
    closing_ = true;
    state = SessionState::Closing;
    asio::error_code ec;
    // Closing the socket cancels the outstanding asynchronous operations; their handlers see
    // finished_ and return.
    socket_.close(ec);
    server_.removeSession(id_);
}

void Session::tick(Clock::time_point now) {
    if (closing_ && !finished_ && now >= deadline_) finish();
}

void Session::doRead() {
    socket_.async_read_some(
        asio::buffer(readBuf_),
        [self = shared_from_this()](const asio::error_code& ec, std::size_t n) { self->onRead(ec, n); });
}

void Session::onRead(const asio::error_code& ec, std::size_t n) {
    if (finished_) return;
    // What this input makes the server send is written once it has all been handled.
    const Server::Turn turn(server_);
    if (ec) {
        eof_ = true;
        if (!closing_) {
            // The peer is gone or has stopped sending: process the departure, then flush what is
            // queued and close.
            server_.connectionLost(*this);
            close();
        }
        // Any error other than a clean EOF leaves the socket unusable, so the session ends at
        // once. A clean EOF ends it only if FIN has already been sent; otherwise the close above
        // still flushes first.
        if (ec != asio::error::eof) {
            finish();
            return;
        }
        if (shutdownSent_) finish();
        return;
    }
    if (!closing_) {
        // Each read is charged its byte count: by default a 32 KiB burst, refilling at 8 KiB per
        // second.
        if (!bytes.take(Clock::now(), static_cast<double>(n))) {
            server_.abuse(*this, "byte rate");
        } else {
            input_.append(readBuf_.data(), n);
            processInput();
        }
    }
    // Reading continues even while closing, so that the peer's EOF during the drain is seen and
    // ends the session early.
    doRead();
}

void Session::resume() {
    // Called once the account check that set authPending has finished; input that arrived
    // meanwhile was held unparsed.
    if (!closing_ && !authPending) processInput();
}

void Session::processInput() {
    WireMessage& msg = msg_;
    // handle may set authPending (an account check) or begin a close, and either stops parsing
    // before the next message.
    while (!closing_ && !authPending) {
        std::size_t used = 0;
        const std::string_view rest(input_.data() + inputPos_, input_.size() - inputPos_);
        // The game kind is read anew for each message because the previous message may have moved
        // the session onto or off a table.
        const auto status = WireParser::parse(rest, gameContext(), msg, used);
        // An incomplete message stays in the buffer from inputPos_ and is parsed again after the
        // next read.
        if (status == WireParser::Status::NeedMore) break;
        if (status == WireParser::Status::FramingError) {
            server_.framingError(*this, "malformed message");
            return;
        }
        // Login, registration and password messages hold passwords: wipe them from the buffer.
        const char head = rest[0];
        // The raw bytes are wiped before handling; the parsed copies in msg.fields are wiped after
        // handle returns.
        if (head == 'A' || head == 'I' || head == 'S') sodium_memzero(input_.data() + inputPos_, used);
        inputPos_ += used;
        // The message has already been consumed when the rate check runs, so an over-rate message
        // is never handled.
        if (!messages.take(Clock::now())) {
            server_.abuse(*this, "message rate");
            return;
        }
        lastMessageAt = Clock::now();
        server_.handle(*this, msg);
        if (head == 'A' || head == 'I' || head == 'S')
            for (auto& f : msg.fields)
                if (!f.empty()) sodium_memzero(f.data(), f.size());
    }
    if (closing_) return;
    // The consumed prefix is dropped, so inputPos_ is 0 between reads and the buffer holds only
    // unparsed bytes.
    if (inputPos_ == input_.size()) {
        input_.clear();
        inputPos_ = 0;
    } else if (inputPos_ > 0) {
        input_.erase(0, inputPos_);
        inputPos_ = 0;
    }
    // While an account check is pending, input piles up unparsed; above authHoldBytes (4096 by
    // default) the connection is treated as a framing error.
    if (authPending && static_cast<std::int64_t>(input_.size()) > server_.config().authHoldBytes)
        server_.framingError(*this, "too much input held during an account check");
}
