/*
 * Runs the server on one asio loop. It accepts connections under per-address and global limits,
 * and closes silent or idle sessions from a sweep that fires every 50 ms. It dispatches each
 * message by its letter and the session's state, and hands password work to an auth pool whose
 * results are posted back to the loop. sessions_ owns the sessions by id, while lobby_, accounts_,
 * tables_ and tablesByHost_ point into them, so departure takes a session out of all of these
 * before it closes. Output is queued per session and flushed after the turn, and shutdown sends
 * each client "I|" before closing it.
 */
#include "Server.h"

#include "FieldRules.h"
#include "SecretString.h"
#include "Table.h"
#include "WireWriter.h"

#include <algorithm>

namespace {

// The throttles log at most one summary line per kind every 10 s.
constexpr Millis kThrottleInterval{10'000};

// An account name as it may be logged: without control characters.
std::string cleanName(std::string_view name) {
    std::string out;
    // Bytes from 0x80 up stay as cp1251 text; only C0 controls and DEL are removed, so a name
    // cannot break a log line.
    for (unsigned char c : name)
        if (c >= 0x20 && c != 0x7F) out += static_cast<char>(c);
    return out;
}

bool emptyField(const WireMessage& m) {
    // True for a message holding nothing but one empty field, which the commands that take no
    // argument require.
    return m.fields.size() == 1 && m.fields[0].empty();
}

// Accept errors that the next accept would meet again at once.
bool outOfResources(const asio::error_code& ec) {
    // On these errors accepting pauses instead of retrying; any other error is skipped and the
    // next accept is started.
    return ec == asio::error::no_descriptors || ec == std::errc::too_many_files_open_in_system ||
           ec == asio::error::no_buffer_space || ec == asio::error::no_memory;
}

} // namespace

Server::Server(ServerConfig config, Logger& log)
    : config_(std::move(config)), log_(log), acceptor_(io_), sweepTimer_(io_), acceptTimer_(io_),
      rng_(std::random_device{}()), refusals_(log, "refused", "more connection over the limits",
                                              "more connections over the limits", kThrottleInterval),
      evictions_(log, "closed", "more connection not logged in to make room",
                 "more connections not logged in to make room", kThrottleInterval),
      failedLogins_(log, "", "more failed login", "more failed logins", kThrottleInterval) {}

Server::~Server() {
    stopping_ = true; // the closes below must not start accepting again
    if (auth_) auth_->stop();
    // The sessions are walked through a copy, so sessions_ may change during the closes while each
    // session stays alive.
    std::vector<std::shared_ptr<Session>> all;
    for (auto& [id, s] : sessions_)
        all.push_back(s);
    for (auto& s : all)
        s->closeDiscardingOutput();
    // Pending flushes are dropped before the tables and sessions they refer to.
    dirty_.clear();
    tables_.clear();
    sessions_.clear();
}

bool Server::start(std::string& error) {
    // libsodium must be ready before any hashing below.
    if (!PasswordHasher::initialise()) {
        error = "libsodium cannot be initialised";
        return false;
    }
    {
        // The store is opened here only to prove the database can be used. It goes out of scope at
        // once, and the auth pool opens its own.
        AccountStore store;
        if (!store.open(config_.dbPath, error)) return false;
    }
    PasswordHasher hasher(config_.hashOps, config_.hashMemBytes);
    // The dummy hash gives unknown names a verification of the same cost, and making it also
    // proves the cost parameters work.
    if (auto dummy = hasher.hash("unknown-account"))
        dummyHash_ = *dummy;
    else {
        error = "password hashing does not work with these parameters";
        return false;
    }
    auth_ = std::make_unique<AuthPool>(config_.dbPath, hasher, config_.authWorkers, config_.authQueue);
    if (!auth_->start(error)) return false;

    asio::error_code ec;
    const auto address = asio::ip::make_address(config_.bind, ec);
    if (ec) {
        error = "bad bind address " + config_.bind;
        return false;
    }
    const asio::ip::tcp::endpoint endpoint(address, config_.port);
    acceptor_.open(endpoint.protocol(), ec);
    // reuse_address lets a restart bind while old connections to the port are still in TIME_WAIT.
    if (!ec) acceptor_.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = "cannot listen on " + config_.bind + ":" + std::to_string(config_.port) + ": " + ec.message();
        return false;
    }
    // Read back so that a configured port of 0 is logged as the port actually bound.
    port_ = acceptor_.local_endpoint().port();
    log_.info("listening on " + config_.bind + ":" + std::to_string(port_));
    // accept and sweep each re-arm themselves from then on.
    accept();
    sweep();
    return true;
}

void Server::run() {
    io_.run();
}

void Server::stop() {
    // Posted so that shutdown runs on the loop's own thread, whichever thread calls stop.
    asio::post(io_, [this] { shutdown(); });
}

// Every client is told "I|" and its connection closed at once, so that nothing can follow the "I|":
// no departure runs (it would tell the others), the lobby and the tables are simply dropped. The
// sweep keeps enforcing the close deadlines; the loop ends when the last connection is gone.
void Server::shutdown() {
    // A second call does nothing, and so does a call after the destructor has set stopping_.
    if (stopping_) return;
    stopping_ = true;
    asio::error_code ec;
    acceptor_.close(ec);
    acceptTimer_.cancel();
    // Counts still held by the throttles are logged now rather than lost.
    reportThrottled(Clock::now(), true);
    std::vector<std::shared_ptr<Session>> open;
    // Sessions already closing are skipped, because their last message is already queued.
    for (auto& [id, s] : sessions_)
        if (!s->closing()) open.push_back(s);
    for (auto& s : open) {
        s->send(WireWriter::msg('I'));
        s->close();
        // The table pointer is cleared so that nothing later reaches a table that is about to be
        // dropped.
        s->table = nullptr;
    }
    lobby_.clear();
    accounts_.clear();
    tablesByHost_.clear();
    tables_.clear();
    // The queued "I|" lines are handed to the sockets now.
    flushPending();
    // With no sessions left, the loop stops here; otherwise removeSession stops it when the last
    // one goes.
    if (sessions_.empty()) io_.stop();
}

void Server::accept() {
    acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        // Aborted means the acceptor was closed at shutdown, so the accept is not re-armed.
        if (ec == asio::error::operation_aborted) return;
        // The accept is not re-armed here; the pause timer or a freed descriptor restarts it.
        if (outOfResources(ec)) return pauseAccepting(ec);
        if (!ec) {
            if (acceptStalled_) log_.info("accepting connections again");
            acceptStalled_ = false;
            onAccepted(std::move(socket));
        }
        accept();
    });
}

// Retrying at once would spin at full speed: accepting resumes when a connection closes, or after a
// short wait (a descriptor may be freed elsewhere).
void Server::pauseAccepting(const asio::error_code& ec) {
    if (!acceptStalled_) log_.warn("cannot accept connections: " + ec.message());
    acceptStalled_ = true;
    acceptPaused_ = true;
    // A 250 ms wait is short enough to notice a descriptor freed outside this server.
    acceptTimer_.expires_after(Millis(250));
    acceptTimer_.async_wait([this](const asio::error_code& e) {
        // A wait cancelled by resumeAccepting does nothing.
        if (!e) resumeAccepting();
    });
}

void Server::resumeAccepting() {
    // removeSession calls this on every close, but only a paused acceptor starts a new accept, so
    // there is never a second accept chain.
    if (!acceptPaused_ || stopping_) return;
    acceptPaused_ = false;
    acceptTimer_.cancel();
    accept();
}

Server::IpState& Server::ipState(const std::string& ip) {
    // The first sight of an address sets up its windows. The sweep erases the entry once it has no
    // connections and all its windows are empty, so the limits last across reconnects within a
    // window.
    auto [it, added] = ips_.try_emplace(ip);
    if (added) {
        it->second.connects.configure(config_.connectsPerIpPerMinute, Millis(60'000));
        it->second.failedLogins.configure(config_.failedLoginsPerIp, Millis(config_.failedLoginWindowMs));
        it->second.registrations.configure(config_.registrationsPerIp, Millis(config_.registrationWindowMs));
    }
    return it->second;
}

Server::AccountRates& Server::accountRates(const std::string& account) {
    // Set up on first use, like ipState, and removed by the sweep once both windows are empty.
    auto [it, added] = accountRates_.try_emplace(account);
    if (added) {
        it->second.creates.configure(config_.createsPerMinute, Millis(60'000));
        it->second.joins.configure(config_.joinsPerMinute, Millis(60'000));
    }
    return it->second;
}

void Server::onAccepted(asio::ip::tcp::socket socket) {
    asio::error_code ec;
    const auto remote = socket.remote_endpoint(ec);
    // If the peer is already gone, the socket is dropped before anything is counted.
    if (ec) return;
    const std::string ip = remote.address().to_string();
    const auto now = Clock::now();
    // A refused connection is still registered, so that its "I|" and its close go through the
    // normal session path.
    auto session = std::make_shared<Session>(*this, std::move(socket), nextSessionId_++, ip);
    sessions_.emplace(session->id(), session);
    IpState& st = ipState(ip);
    // The tests short-circuit: a connection refused for open or fresh connections is not added to
    // the per-minute connect window.
    bool over =
        st.connections >= config_.maxPerIp || st.fresh >= config_.maxNewPerIp || !st.connects.tryAdd(now);
    // When the server is full, the connection is refused only if no connection that has not logged
    // in can be evicted.
    if (!over && liveConnections_ >= config_.maxConnections) over = !makeRoom(now);
    session->acceptedAt = session->lastMessageAt = now;
    session->messages.configure(config_.messageBurst, config_.messagesPerSecond, now);
    session->bytes.configure(config_.byteBurst, config_.bytesPerSecond, now);
    session->chat.configure(config_.chatLines, Millis(config_.chatWindowMs));
    session->drops.configure(config_.dropsPerMinute, Millis(60'000));
    session->passwordChanges.configure(config_.passwordChangesPerMinute, Millis(60'000));
    session->start();
    if (over) {
        refusals_.note(now, "connection from " + ip + " over the limits");
        // departed is set so that departure does not lower counters that were never raised.
        session->departed = true;
        session->send(WireWriter::msg('I'));
        session->close();
        return;
    }
    // counted and fresh record what departure must undo later.
    session->counted = session->fresh = true;
    ++st.connections;
    ++st.fresh;
    ++liveConnections_;
}

// A full server still lets a new connection in: the one that has waited longest without logging in
// is closed instead, so connections that never log in cannot lock the players out. A login being
// checked is left alone.
bool Server::makeRoom(Clock::time_point now) {
    Session* oldest = nullptr;
    // Session ids grow with each accept, so the lowest id is the oldest connection.
    for (auto& [id, s] : sessions_)
        if (s->fresh && !s->closing() && !s->authPending && (!oldest || s->id() < oldest->id()))
            oldest = s.get();
    if (!oldest) return false;
    evictions_.note(now, "closed a connection from " + oldest->ip() + " not logged in, to make room");
    disconnect(*oldest, "I|", "making room");
    return true;
}

void Server::reportThrottled(Clock::time_point now, bool atStop) {
    refusals_.report(now, atStop);
    evictions_.report(now, atStop);
    failedLogins_.report(now, atStop);
}

bool Server::due(const Session& s, Clock::time_point now) const {
    if (s.closing()) return true; // its close deadline is checked by tick()
    // Sessions waiting on a password job are never timed out here.
    if (s.authPending) return false;
    switch (s.state) {
    case SessionState::New:
        // Once a login or registration has been answered, the limit runs from the answer instead
        // of from the accept.
        if (s.answered) return now >= s.answeredAt + Millis(config_.newAfterAnswerMs);
        // While more than half the places are taken, a connection has less time to say something.
        return now >= s.acceptedAt + Millis(busy()
                                                ? std::min(config_.firstMessageMs, config_.firstMessageBusyMs)
                                                : config_.firstMessageMs);
    case SessionState::LoggedIn:
    case SessionState::Lobby:
    case SessionState::AtTable:
        return now >= s.lastMessageAt + Millis(config_.idleMs);
    // Detached sessions have their own idle limit and, in the sweep, are closed without a last
    // message.
    case SessionState::Detached:
        return now >= s.lastMessageAt + Millis(config_.detachedIdleMs);
    case SessionState::Closing:
        break;
    }
    return false;
}

void Server::sweep() {
    sweepTimer_.expires_after(Millis(50));
    sweepTimer_.async_wait([this](const asio::error_code& ec) {
        if (ec) return;
        const auto now = Clock::now();
        // Only the few sessions with something to do are collected: closing ones (their deadline
        // is checked by tick) and those past a deadline.
        std::vector<std::shared_ptr<Session>>& act = sweepList_;
        for (auto& [id, s] : sessions_)
            if (due(*s, now)) act.push_back(s);
        for (auto& s : act) {
            if (s->closing()) {
                s->tick(now);
                continue;
            }
            switch (s->state) {
            case SessionState::New:
                // A connection that never logged in is closed without a last message.
                disconnect(*s, nullptr, "no login");
                break;
            case SessionState::LoggedIn:
            case SessionState::Lobby:
            case SessionState::AtTable:
                disconnect(*s, "I|", "idle");
                break;
            case SessionState::Detached:
                disconnect(*s, nullptr, "idle");
                break;
            case SessionState::Closing:
                break;
            }
        }
        // Cleared so the stored shared pointers do not keep closed sessions alive until the next
        // tick.
        act.clear();
        reportThrottled(now, false);
        // ips_ and accountRates_ are pruned once a second rather than every 50 ms.
        if (now >= nextIpSweep_) {
            nextIpSweep_ = now + Millis(1000);
            for (auto it = ips_.begin(); it != ips_.end();) {
                auto& st = it->second;
                if (st.connections == 0 && st.connects.empty(now) && st.failedLogins.empty(now) &&
                    st.registrations.empty(now))
                    it = ips_.erase(it);
                else
                    ++it;
            }
            for (auto it = accountRates_.begin(); it != accountRates_.end();) {
                if (it->second.creates.empty(now) && it->second.joins.empty(now))
                    it = accountRates_.erase(it);
                else
                    ++it;
            }
        }
        sweep();
    });
}

// ---- input dispatch ----

void Server::handle(Session& s, const WireMessage& m) {
    // In-game messages go only to the table of a session that is at one; elsewhere they are
    // dropped and counted toward the drop limit.
    if (m.inGame()) {
        if (s.state == SessionState::AtTable && s.table)
            s.table->game(s, m);
        else
            drop(s, m, "not at a table");
        return;
    }
    const bool atTable = s.state == SessionState::AtTable && s.table;
    switch (m.letter()) {
    case 'D':
        disconnect(s, nullptr, "leave");
        return;
    case 'M':
        // 'M' is only logged and changes nothing.
        log_.debug("abandon from " + (s.loggedIn() ? s.account : std::to_string(s.id())));
        return;
    case 'A':
        // A login or a registration is accepted only before login; in any other state it falls
        // through to the drop below.
        if (s.state == SessionState::New) return onLogin(s, m);
        break;
    case 'I':
        if (s.state == SessionState::New) return onRegister(s, m);
        break;
    case 'S':
        if (s.loggedIn()) return onPasswordChange(s, m);
        break;
    case 'T':
        // The lobby can be entered from LoggedIn, Lobby or Detached, but not from a table.
        if (emptyField(m) && (s.state == SessionState::LoggedIn || s.state == SessionState::Lobby ||
                              s.state == SessionState::Detached))
            return onEnterLobby(s);
        break;
    case 'P':
        if (emptyField(m) && s.loggedIn()) return; // "back to lobby": nothing to do here
        break;
    case 'B':
        if (s.state == SessionState::Lobby) return onCreate(s, m);
        break;
    case 'O':
        if (s.state == SessionState::Lobby) return onJoin(s, m);
        break;
    case 'K':
        if (s.state == SessionState::Lobby || atTable) return onChat(s, m);
        break;
    case 'F':
        // The table commands below need the session to be at a table, and most also need an empty
        // field.
        if (atTable && emptyField(m)) return s.table->start(s, m);
        break;
    case 'C':
        if (atTable) return s.table->seat(s, m);
        break;
    case 'G':
        if (atTable && emptyField(m)) return s.table->seatsDone(s, m);
        break;
    case 'L':
        if (atTable && emptyField(m)) return s.table->matchBegun(s, m);
        break;
    case 'R':
        if (atTable && emptyField(m)) return s.table->ready(s, m);
        break;
    }
    // Every letter or state not handled above is dropped.
    drop(s, m, "not accepted here");
}

void Server::drop(TableMember& member, const WireMessage& m, const char* why) {
    // Table members are Sessions here, and the cast relies on that.
    drop(static_cast<Session&>(member), m, why);
}

void Server::drop(Session& s, const WireMessage& m, const char* why) {
    log_.debug("dropped " + m.head + " from " + (s.loggedIn() ? s.account : "#" + std::to_string(s.id())) +
               ": " + why);
    // Dropped messages are limited per minute, and going over the limit closes the connection.
    if (!s.drops.tryAdd(Clock::now())) abuse(s, "too many dropped messages");
}

void Server::framingError(Session& s, const char* what) {
    log_.debug("framing error from #" + std::to_string(s.id()) + ": " + what);
    // A framing error closes the connection without a last message.
    disconnect(s, nullptr, "framing error");
}

void Server::abuse(Session& s, const char* what) {
    // Once the session is closing, a repeated call does nothing.
    if (s.closing()) return;
    log_.info(std::string("closing #") + std::to_string(s.id()) + ": " + what);
    // Deferred: this may be called while a table is working on the session.
    asio::post(io_, [this, weak = std::weak_ptr<Session>(s.shared_from_this())] {
        // The weak pointer skips a session that was removed before the post runs.
        if (auto p = weak.lock()) disconnect(*p, nullptr, "limit");
    });
    s.authPending = true; // hold further input until the close
}

void Server::outputOverflow(Session& s) {
    if (s.closing()) return;
    // Deferred like abuse, and skipped if the session closed in the meantime.
    asio::post(io_, [this, weak = std::weak_ptr<Session>(s.shared_from_this())] {
        auto p = weak.lock();
        if (!p || p->closing()) return;
        log_.info("closing #" + std::to_string(p->id()) + ": not reading");
        // The departure runs first, then the queued output is thrown away, since the peer is not
        // reading it.
        departure(*p);
        p->closeDiscardingOutput();
    });
}

void Server::connectionLost(Session& s) {
    // A session that was already closing had its departure when its close began.
    if (!s.closing()) departure(s);
}

void Server::queueFlush(Session& s) {
    dirty_.push_back(s.shared_from_this());
    // Inside a turn, or when a flush is already posted, nothing more is posted, so at most one
    // flush post is outstanding.
    if (turnDepth_ > 0 || flushPosted_) return;
    flushPosted_ = true;
    asio::post(io_, [this] {
        flushPosted_ = false;
        flushPending();
    });
}

void Server::flushPending() {
    // Flushing may end a connection, and the departure may queue output for others: loop.
    while (!dirty_.empty()) {
        // Flushing may queue more output through a departure, so the lists are swapped and the
        // loop repeats until dirty_ stays empty.
        flushing_.swap(dirty_);
        for (auto& s : flushing_)
            s->flush();
        flushing_.clear();
    }
}

void Server::removeSession(std::uint64_t id) {
    sessions_.erase(id);
    // After shutdown, the last session to go ends the loop.
    if (stopping_ && sessions_.empty()) io_.stop();
    resumeAccepting(); // its descriptor is free
}

void Server::disconnect(Session& s, const char* lastMessage, const char* why) {
    // Repeated calls do nothing once the close has begun.
    if (s.closing()) return;
    log_.debug("closing #" + std::to_string(s.id()) + ": " + why);
    // The last message is queued before the close, so it is the final thing the client receives.
    if (lastMessage) s.send(lastMessage);
    departure(s);
    s.close();
}

// ---- departures ----

void Server::departure(Session& s) {
    // departed makes a second call a no-op, so the counters are lowered only once.
    if (s.departed) return;
    s.departed = true;
    IpState& st = ipState(s.ip());
    if (s.counted) {
        --st.connections;
        --liveConnections_;
        s.counted = false;
    }
    if (s.fresh) {
        --st.fresh;
        s.fresh = false;
    }
    // A session that never logged in is in no lobby, table or account map.
    if (!s.loggedIn()) return;
    if (s.state == SessionState::Lobby) lobby_.erase(&s);
    if (s.state == SessionState::AtTable && s.table) {
        // A leaving host ends the table for everyone, while a leaving guest only leaves it.
        if (s.role == Role::Host)
            endTable(*s.table);
        else
            s.table->leave(s);
        s.table = nullptr;
    }
    s.state = SessionState::Detached;
    auto it = accounts_.find(s.account);
    // The entry is erased only if it still points to this session, so a replaced session cannot
    // remove the login that replaced it.
    if (it != accounts_.end() && it->second == &s) accounts_.erase(it);
    log_.info("logout " + s.account);
    // A replaced session stays silent because loginAccepted broadcasts the count itself.
    if (!s.silentDeparture) broadcastCount();
}

void Server::endTable(Table& t) {
    // The name and seq are copied before hostLeft, and erasing from tables_ last destroys the
    // table.
    const std::string host = t.hostName();
    const std::uint64_t seq = t.seq();
    t.hostLeft();
    sendLobby(WireWriter::msg('E', {host}));
    tablesByHost_.erase(host);
    tables_.erase(seq);
}

void Server::detach(TableMember& member) {
    auto& s = static_cast<Session&>(member);
    // The kind of the table being left is kept in lastGame.
    if (s.table) s.lastGame = s.table->kind();
    s.table = nullptr;
    s.role = Role::None;
    s.seat = 0;
    s.state = SessionState::Detached;
    s.lastMessageAt = Clock::now();
}

void Server::sendLobby(const std::string& msg) {
    for (Session* p : lobby_)
        p->send(msg);
}

void Server::broadcastCount() {
    sendLobby(WireWriter::msg('N', {std::to_string(accounts_.size())}));
}

// ---- accounts ----

void Server::onLogin(Session& s, const WireMessage& m) {
    const auto& f = m.fields;
    IpState& st = ipState(s.ip());
    // Exactly seven fields are read. f[2] must be "419", f[6] must be "1", and the name and
    // password must both fit the account-name rule.
    const bool form = FieldRules::print(f[0], 1, 10) && FieldRules::print(f[1], 1, 10) &&
                      FieldRules::print(f[2], 1, 3) && FieldRules::print(f[3], 1, 30) &&
                      FieldRules::signedNumber(f[4], 10) && FieldRules::digits(f[5], 1, 1) && f[6] == "1";
    // The name is logged only from a well-formed message: in a malformed one the fields may have
    // shifted, and the name's place may hold the password.
    if (!form || f[2] != "419" || !FieldRules::name(f[0]) || !FieldRules::name(f[1])) {
        failedLogins_.note(Clock::now(), "failed login from " + s.ip() + ": malformed");
        return loginRefused(s);
    }
    // This only reads the window; a failure is added only when a password check fails.
    if (st.failedLogins.full(Clock::now())) {
        failedLogins_.note(Clock::now(), "failed login for " + cleanName(f[0]) + " from " + s.ip() +
                                             ": too many failures from this address");
        return loginRefused(s);
    }
    const std::uint64_t job = nextJob_++;
    // The password is shared with the worker job in a SecretString and wiped there once it has
    // been checked.
    auto password = std::make_shared<SecretString>(f[1]);
    const std::string name = f[0];
    std::weak_ptr<Session> weak = s.shared_from_this();
    // The job runs in the auth pool. It uses only its captured copies, the store, and dummyHash_,
    // which is not written after start.
    const bool queued = auth_->submit([this, weak, job, name, password](AccountStore& store,
                                                                        const PasswordHasher& hasher) {
        bool ok = false;
        if (auto stored = store.hashOf(name)) {
            ok = PasswordHasher::verify(*stored, password->view());
            // A successful login with a hash of lower cost is stored again at the current cost.
            if (ok && hasher.needsRehash(*stored))
                if (auto fresh = hasher.hash(password->view())) store.updateHash(name, *fresh);
        } else {
            // Unknown name: spend the same time as for a real account.
            PasswordHasher::verify(dummyHash_, password->view());
        }
        password->wipe();
        asio::post(io_, [this, weak, job, name, ok] {
            auto p = weak.lock();
            // A result for a closed session, or for a job other than the session's latest, is
            // ignored.
            if (!p || p->closing() || p->authJob != job) return;
            p->authPending = false;
            if (ok) {
                loginAccepted(*p, name);
            } else {
                ipState(p->ip()).failedLogins.tryAdd(Clock::now());
                failedLogins_.note(Clock::now(), "failed login for " + cleanName(name) + " from " + p->ip());
                loginRefused(*p);
            }
            // Input held while authPending was set is taken up again.
            p->resume();
        });
    });
    if (!queued) {
        failedLogins_.note(Clock::now(),
                           "failed login for " + cleanName(name) + " from " + s.ip() + ": auth queue full");
        return loginRefused(s);
    }
    // authPending holds further input and exempts the session from the timeouts until the result
    // arrives.
    s.authPending = true;
    s.authJob = job;
}

void Server::loginRefused(Session& s) {
    s.send(WireWriter::msg('B'));
    s.answered = true;
    s.answeredAt = Clock::now();
    // After loginAttemptsPerConnection refusals, the connection is closed.
    if (++s.loginRefusals >= config_.loginAttemptsPerConnection) disconnect(s, nullptr, "login attempts");
}

void Server::loginAccepted(Session& s, const std::string& name) {
    auto it = accounts_.find(name);
    if (it != accounts_.end() && it->second != &s) {
        // Newest login wins: the older session is ended first.
        Session& old = *it->second;
        log_.info("login " + name + " replaces an older session");
        old.silentDeparture = true;
        disconnect(old, "I|", "replaced");
    }
    s.account = name;
    accounts_[name] = &s;
    s.state = SessionState::LoggedIn;
    // Once logged in, the session no longer counts toward maxNewPerIp and cannot be evicted by
    // makeRoom.
    if (s.fresh) {
        --ipState(s.ip()).fresh;
        s.fresh = false;
    }
    log_.info("login " + name);
    s.send(WireWriter::msg('A'));
    if (!config_.marquee.empty()) s.send(WireWriter::msg('U', {config_.marquee}));
    // Everyone in the lobby learns the new count of logged-in accounts.
    broadcastCount();
}

void Server::onRegister(Session& s, const WireMessage& m) {
    const auto& f = m.fields;
    const bool form = FieldRules::print(f[0], 1, 20) && FieldRules::print(f[1], 1, 20) &&
                      FieldRules::print(f[2], 6, 50) && FieldRules::print(f[3], 1, 10) &&
                      FieldRules::print(f[4], 1, 10) && FieldRules::digits(f[5], 1, 10) &&
                      FieldRules::print(f[6], 1, 3) && FieldRules::print(f[7], 1, 30);
    // The answer codes are: '2' for a bad form or a failure, '1' for a name taken or reserved, and
    // '0' for success.
    if (!form || !FieldRules::email(f[2]) || !FieldRules::name(f[3]) || !FieldRules::name(f[4]) ||
        f[6] != "419") {
        log_.debug("registration refused: bad form");
        return registered(s, '2');
    }
    // Only well-formed requests count toward the per-address registration limit.
    if (!ipState(s.ip()).registrations.tryAdd(Clock::now())) {
        log_.info("registration refused: rate from " + s.ip());
        return registered(s, '2');
    }
    const std::string name = f[3];
    // A reserved "computer..." name is answered as taken without starting a job.
    if (FieldRules::reservedName(name)) return registered(s, '1');
    const std::uint64_t job = nextJob_++;
    auto password = std::make_shared<SecretString>(f[4]);
    std::weak_ptr<Session> weak = s.shared_from_this();
    const bool queued =
        auth_->submit([this, weak, job, name, password](AccountStore& store, const PasswordHasher& hasher) {
            char result = '2';
            // insert reports Taken on its own as well, so a name stored after nameTaken returned
            // still reads as taken.
            if (store.nameTaken(name)) {
                result = '1';
            } else if (auto hash = hasher.hash(password->view())) {
                switch (store.insert(name, *hash)) {
                case AccountStore::Insert::Ok:
                    result = '0';
                    break;
                case AccountStore::Insert::Taken:
                    result = '1';
                    break;
                case AccountStore::Insert::Error:
                    result = '2';
                    break;
                }
            }
            password->wipe();
            asio::post(io_, [this, weak, job, name, result] {
                // The name is logged only once it is an account's.
                log_.info(result == '0' ? "registered " + name
                                        : std::string("registration refused: ") +
                                              (result == '1' ? "name taken" : "not stored"));
                auto p = weak.lock();
                if (!p || p->closing() || p->authJob != job) return;
                p->authPending = false;
                registered(*p, result);
                p->resume();
            });
        });
    if (!queued) return registered(s, '2');
    s.authPending = true;
    s.authJob = job;
}

void Server::registered(Session& s, char result) {
    s.send(WireWriter::msg('M', {std::string_view(&result, 1)}));
    s.answered = true;
    s.answeredAt = Clock::now();
}

void Server::onPasswordChange(Session& s, const WireMessage& m) {
    const auto& f = m.fields;
    auto notice = [&s](std::string_view text) { s.send(WireWriter::msg('T', {text})); };
    // Only the new password's form is checked before the job; the old one is only checked against
    // the stored hash.
    if (f[1].empty()) return notice("Please enter a Password");
    if (!FieldRules::name(f[1])) return notice("Unacceptable characters in the password");
    if (f[1] != f[2]) return notice("The second password that you provided is different from the first one");
    // Counted only after the form checks, so typing mistakes do not use up the limit.
    if (!s.passwordChanges.tryAdd(Clock::now())) return notice("Please try again later");

    const std::uint64_t job = nextJob_++;
    auto oldPassword = std::make_shared<SecretString>(f[0]);
    auto newPassword = std::make_shared<SecretString>(f[1]);
    const std::string name = s.account;
    std::weak_ptr<Session> weak = s.shared_from_this();
    const bool queued = auth_->submit(
        [this, weak, job, name, oldPassword, newPassword](AccountStore& store, const PasswordHasher& hasher) {
            // This text is kept when hashing or storing fails.
            std::string_view text = "Please try again later";
            auto stored = store.hashOf(name);
            if (!stored || !PasswordHasher::verify(*stored, oldPassword->view())) {
                text = "The old password is not correct";
            } else if (auto hash = hasher.hash(newPassword->view())) {
                if (store.updateHash(name, *hash)) text = "The password has been changed";
            }
            oldPassword->wipe();
            newPassword->wipe();
            asio::post(io_, [this, weak, job, name, text] {
                log_.info("password change " + name + ": " + std::string(text));
                auto p = weak.lock();
                if (!p || p->closing() || p->authJob != job) return;
                p->authPending = false;
                p->send(WireWriter::msg('T', {text}));
                p->resume();
            });
        });
    if (!queued) return notice("Please try again later");
    s.authPending = true;
    s.authJob = job;
}

// ---- lobby ----

void Server::onEnterLobby(Session& s) {
    s.state = SessionState::Lobby;
    lobby_.insert(&s);
    for (auto& [seq, t] : tables_)
        s.send(t->entry('C'));
    s.send(WireWriter::msg('N', {std::to_string(accounts_.size())}));
}

void Server::refuseCreate(Session& s) {
    // A refused create leaves the lobby and sends 'P', and the session must send a lobby-entry 'T'
    // to come back.
    lobby_.erase(&s);
    s.send(WireWriter::msg('P'));
    s.state = SessionState::Detached;
    s.lastMessageAt = Clock::now();
}

void Server::onCreate(Session& s, const WireMessage& m) {
    const protocol::OnlineGame* game = protocol::FindOnlineGame(m.fields[0]);
    if (!game) {
        log_.debug("create refused: unknown title");
        return refuseCreate(s);
    }
    // The create is counted against the rate even when a later test refuses it. There is at most
    // one table per host account.
    if (!accountRates(s.account).creates.tryAdd(Clock::now()) ||
        static_cast<int>(tables_.size()) >= config_.maxTables || tablesByHost_.count(s.account)) {
        log_.info("create refused for " + s.account);
        return refuseCreate(s);
    }
    const std::uint64_t seq = nextTable_++;
    auto table = std::make_unique<Table>(*this, *game, s, seq);
    Table* t = table.get();
    tables_.emplace(seq, std::move(table));
    tablesByHost_[s.account] = t;
    lobby_.erase(&s);
    s.state = SessionState::AtTable;
    s.table = t;
    s.role = Role::Host;
    s.seat = 1;
    log_.info("table " + std::string(game->title) + " created by " + s.account);
    // The creator left the lobby above, so only the others are told about the new table.
    sendLobby(t->entry('C'));
}

void Server::onJoin(Session& s, const WireMessage& m) {
    const std::string& creator = m.fields[0];
    Table* t = nullptr;
    // A join is counted only for a well-formed creator name, and a host cannot join their own
    // table.
    if (FieldRules::print(creator, 1, 10) && accountRates(s.account).joins.tryAdd(Clock::now())) {
        auto it = tablesByHost_.find(creator);
        if (it != tablesByHost_.end() && creator != s.account) t = it->second;
    }
    // The session leaves the lobby before joining. If the join fails, it gets 'O' and is LoggedIn,
    // so it must enter the lobby again.
    lobby_.erase(&s);
    if (t && t->join(s)) return;
    s.state = SessionState::LoggedIn;
    s.send(WireWriter::msg('O'));
}

void Server::onChat(Session& s, const WireMessage& m) {
    const std::string& field = m.fields[0];
    // 93 bytes allows a 10-byte name, " : " and 80 bytes of text.
    if (!FieldRules::print(field, 1, 93)) return drop(s, m, "chat field");
    const auto sep = field.find(" : ");
    const std::string_view text =
        sep == std::string::npos ? std::string_view(field) : std::string_view(field).substr(sep + 3);
    if (!FieldRules::chatText(text)) return drop(s, m, "chat text");
    if (!s.chat.tryAdd(Clock::now())) return drop(s, m, "chat rate");
    const std::string line = s.account + " : " + std::string(text);
    if (s.state == SessionState::Lobby) {
        const std::string msg = WireWriter::msg('R', {line});
        for (Session* p : lobby_)
            if (p != &s) p->send(msg);
    } else {
        s.table->chat(s, line);
    }
}
