#include "Table.h"

#include "FieldRules.h"
#include "Server.h"
#include "Session.h"
#include "WireWriter.h"

#include <algorithm>

namespace {

std::string digit(int d) {
    return std::string(1, static_cast<char>('0' + d));
}

} // namespace

Table::Table(Server& server, GameType type, Session& host, std::uint64_t seq)
    : server_(server), type_(type), host_(&host), hostName_(host.account), seq_(seq) {}

std::string Table::entry(char letter) const {
    const int n = gameSeats(type_);
    const int h =
        state_ == State::Running ? 1 + seatedCount() : 1 + std::min(static_cast<int>(pending_.size()), n - 1);
    const std::string players = digit(h) + "/" + digit(n);
    return WireWriter::msg(letter, {hostName_, gameTitle(type_), players,
                                    state_ == State::Running ? "Play" : "CreateGame", "0"});
}

void Table::update() {
    server_.sendLobby(entry('D'));
}

void Table::drop(Session& s, const WireMessage& m, const char* why) {
    server_.drop(s, m, why);
}

int Table::seatedCount() const {
    int n = 0;
    for (int s = 2; s <= 4; ++s)
        if (seats_[s] && state_ == State::Running) ++n;
    return n;
}

std::vector<Session*> Table::members() const {
    std::vector<Session*> out(pending_.begin(), pending_.end());
    for (int s = 2; s <= 4; ++s) {
        if (seats_[s] && std::find(out.begin(), out.end(), seats_[s]) == out.end()) out.push_back(seats_[s]);
        if (requests_[s].active && requests_[s].who) out.push_back(requests_[s].who);
        if (accepted_[s]) out.push_back(accepted_[s]);
    }
    return out;
}

void Table::toSeated(const std::string& msg, const Session* except) {
    if (state_ != State::Running) return;
    for (int s = 2; s <= 4; ++s)
        if (seats_[s] && seats_[s] != except) seats_[s]->send(msg);
}

void Table::toOthers(Session& from, const std::string& msg) {
    if (&from != host_) host_->send(msg);
    for (Session* p : members())
        if (p != &from) p->send(msg);
}

// ---- joining and starting ----

bool Table::join(Session& s) {
    auto enter = [&](Role role, int seat) {
        s.state = SessionState::AtTable;
        s.table = this;
        s.role = role;
        s.seat = seat;
        s.dealt = 0;
    };
    if (state_ == State::Waiting) {
        if (type_ == GameType::Backgammon) {
            if (seats_[2]) return false;
            enter(Role::Seated, 2);
            seats_[2] = &s;
            state_ = State::Running;
            const bool hostStarts = std::uniform_int_distribution<int>(0, 1)(server_.rng()) == 1;
            host_->send(WireWriter::game('a', {s.account}));
            host_->send(WireWriter::game('b', {hostStarts ? "1" : "2"}));
            s.send(WireWriter::game('a', {hostName_}));
            s.send(WireWriter::game('b', {hostStarts ? "2" : "1"}));
            update();
            return true;
        }
        const std::size_t cap =
            type_ == GameType::Belote4 ? static_cast<std::size_t>(server_.config().beloteWaitingJoiners) : 1;
        if (pending_.size() >= cap) return false;
        enter(Role::Pending, 0);
        pending_.push_back(&s);
        host_->send(WireWriter::msg('F', {s.account}));
        update();
        return true;
    }
    if (state_ != State::Running || type_ == GameType::Backgammon) return false;
    for (int seat = 2; seat <= gameSeats(type_); ++seat) {
        if (seats_[seat] || requests_[seat].active || accepted_[seat]) continue;
        enter(Role::Requester, seat);
        requests_[seat] = Request{true, &s, s.account};
        host_->send(WireWriter::game('p', {s.account, digit(seat)}));
        return true;
    }
    return false;
}

void Table::start(Session& s, const WireMessage& m) {
    if (&s != host_ || state_ != State::Waiting || type_ == GameType::Backgammon) return drop(s, m, "start");
    if (type_ == GameType::Belote4) {
        state_ = State::Starting;
        return;
    }
    if (!pending_.empty()) {
        Session* guest = pending_.front();
        pending_.clear();
        seats_[2] = guest;
        guest->role = Role::Seated;
        guest->seat = 2;
        guest->dealt = 0;
    }
    state_ = State::Running;
    schnapsen_.reset();
    update();
}

void Table::seat(Session& s, const WireMessage& m) {
    const std::string& f = m.fields[0];
    if (&s != host_ || type_ != GameType::Belote4 || state_ != State::Starting ||
        !FieldRules::print(f, 2, 11) || f[0] < '2' || f[0] > '4')
        return drop(s, m, "seat");
    const int seat = f[0] - '0';
    const std::string_view name = std::string_view(f).substr(1);
    if (seats_[seat]) return drop(s, m, "seat taken");
    for (Session* p : pending_) {
        if (p->account == name && p->seat == 0) {
            seats_[seat] = p;
            p->seat = seat;
            return;
        }
    }
    drop(s, m, "no such joiner");
}

void Table::seatsDone(Session& s, const WireMessage& m) {
    if (&s != host_ || type_ != GameType::Belote4 || state_ != State::Starting)
        return drop(s, m, "seats done");
    const auto waiting = pending_;
    pending_.clear();
    state_ = State::Running;
    belote_.reset();
    for (Session* p : waiting) {
        if (p->seat > 0) {
            p->role = Role::Seated;
            p->dealt = 0;
        } else {
            p->send(WireWriter::msg('K'));
            server_.detach(*p);
        }
    }
    update();
}

// ---- leaving ----

void Table::leave(Session& s) {
    const std::string gone = WireWriter::game('g', {s.account});
    switch (s.role) {
    case Role::Pending:
        pending_.erase(std::remove(pending_.begin(), pending_.end(), &s), pending_.end());
        if (s.seat > 0 && seats_[s.seat] == &s) seats_[s.seat] = nullptr;
        host_->send(gone);
        update();
        break;
    case Role::Seated:
        seats_[s.seat] = nullptr;
        host_->send(gone);
        if (type_ == GameType::Belote4) {
            toSeated(gone);
            for (int seat = 2; seat <= 4; ++seat)
                if (accepted_[seat]) accepted_[seat]->send(gone);
        }
        if (type_ == GameType::Backgammon) state_ = State::Waiting;
        update();
        break;
    case Role::Requester:
        // Kept outstanding so the seat is not offered again while the host may still be asked.
        requests_[s.seat].who = nullptr;
        break;
    case Role::Accepted:
        accepted_[s.seat] = nullptr;
        host_->send(gone);
        break;
    case Role::None:
    case Role::Host:
        break;
    }
    s.role = Role::None;
    s.seat = 0;
}

void Table::hostLeft() {
    const std::string farewell =
        type_ == GameType::Backgammon ? WireWriter::game('g', {hostName_}) : WireWriter::msg('P');
    for (Session* p : members()) {
        p->send(farewell);
        server_.detach(*p);
    }
    pending_.clear();
    seats_ = {};
    requests_ = {};
    accepted_ = {};
}

// ---- in-game messages ----

void Table::chat(Session& s, const std::string& line) {
    toOthers(s, WireWriter::msg('S', {line}));
}

void Table::ready(Session& s, const WireMessage& m) {
    if (state_ != State::Running || s.role != Role::Seated || type_ == GameType::Backgammon)
        return drop(s, m, "ready");
    static constexpr char letters[] = {0, 0, 'h', 'i', 'j'};
    host_->send(WireWriter::game(letters[s.seat]));
}

void Table::matchBegun(Session& s, const WireMessage& m) {
    if (state_ != State::Running || (&s != host_ && s.role != Role::Seated)) return drop(s, m, "match begun");
    server_.log().debug("match begun at " + std::string(gameTitle(type_)) + " by " + s.account);
}

void Table::game(Session& s, const WireMessage& m) {
    if (state_ == State::Waiting && &s == host_ && m.letter() == 'x' && type_ != GameType::Backgammon) {
        if (!FieldRules::gameFields(type_, m)) return drop(s, m, "fields");
        const std::string& name = m.fields[0];
        auto it =
            std::find_if(pending_.begin(), pending_.end(), [&](Session* p) { return p->account == name; });
        if (it == pending_.end()) return drop(s, m, "refusal of no joiner");
        Session* p = *it;
        pending_.erase(it);
        p->send(WireWriter::game('t'));
        p->send(WireWriter::msg('T', {"You can't connect with this game"}));
        server_.detach(*p);
        update();
        return;
    }
    if (state_ != State::Running) return drop(s, m, "table not running");
    if (!FieldRules::gameFields(type_, m)) return drop(s, m, "fields");
    if (type_ == GameType::Backgammon) return relayBackgammon(s, m);
    if (m.letter() == 'n') {
        if (&s == host_ || s.role == Role::Seated)
            server_.log().debug("result from " + s.account + " at " + std::string(gameTitle(type_)));
        else
            drop(s, m, "role");
        return;
    }
    if (&s == host_) {
        if (type_ == GameType::Belote4)
            hostBelote(m);
        else
            hostSchnapsen(m);
    } else if (s.role == Role::Seated) {
        if (type_ == GameType::Belote4)
            clientBelote(s, m);
        else
            guestSchnapsen(s, m);
    } else {
        drop(s, m, "not seated");
    }
}

void Table::relayBackgammon(Session& s, const WireMessage& m) {
    // Rolls, moves and passes go from one seat to the other as they are.
    Session* guest = seats_[2];
    if (&s == host_ && guest)
        guest->send(WireWriter::game(m.letter(), {m.fields[0]}));
    else if (&s == guest)
        host_->send(WireWriter::game(m.letter(), {m.fields[0]}));
    else
        drop(s, m, "not seated");
}

void Table::answerRequest(int s, bool yes, const WireMessage& m) {
    Request& r = requests_[s];
    if (!r.active) return drop(*host_, m, "no request");
    Session* who = r.who;
    const std::string name = r.name;
    r = Request{};
    if (!who) {
        // The requester has gone; the host's game clears its pending seat on "g".
        if (yes) host_->send(WireWriter::game('g', {name}));
        return;
    }
    who->send(WireWriter::game('q', {yes ? "1" : "0"}));
    if (yes) {
        accepted_[s] = who;
        who->role = Role::Accepted;
    } else {
        server_.detach(*who);
    }
}

void Table::seatAccepted(int s) {
    Session* p = accepted_[s];
    accepted_[s] = nullptr;
    seats_[s] = p;
    p->role = Role::Seated;
    p->dealt = 0;
    update();
}

void Table::hostBelote(const WireMessage& m) {
    Session& h = *host_;
    const auto& f = m.fields;
    const char l = m.letter();
    auto owns = [this](int seat) { return hostOwns(seat); };
    // With nobody seated the host's own moves have no audience.
    if (seatedCount() == 0 && std::string_view("abcdefghijkoq").find(l) != std::string_view::npos) {
        belote_.reset();
        return;
    }
    switch (l) {
    case 'a':
    case 'd':
    case 'g': {
        const int seat = l == 'a' ? 2 : l == 'd' ? 3 : 4;
        if (!seats_[seat]) return drop(h, m, "names for a computer seat");
        seats_[seat]->send(WireWriter::game('a', {FieldRules::seatName(f[0])}));
        return;
    }
    case 'b':
    case 'e':
    case 'h': {
        const int seat = l == 'b' ? 2 : l == 'e' ? 3 : 4;
        if (!seats_[seat]) return drop(h, m, "first player for a computer seat");
        const int v = f[0][0] - '0';
        belote_.firstPlayer((v + seat - 2) % 4 + 1);
        seats_[seat]->dealt = 0;
        seats_[seat]->send(WireWriter::game('b', {f[0]}));
        return;
    }
    case 'c':
    case 'f':
    case 'i': {
        const int seat = l == 'c' ? 2 : l == 'f' ? 3 : 4;
        if (!seats_[seat] || seats_[seat]->dealt >= 32) return drop(h, m, "card for the deal");
        ++seats_[seat]->dealt;
        seats_[seat]->send(WireWriter::game('c', {f[0]}));
        return;
    }
    case 'j':
        if (!belote_.bid(0, f[0][0] - '0', owns)) return drop(h, m, "bid");
        return toSeated(WireWriter::game('d', {f[0]}));
    case 'k':
        if (!belote_.card(0, owns)) return drop(h, m, "card");
        return toSeated(WireWriter::game('f', {f[0]}));
    case 'o':
        if (!belote_.belote(0, f[0][0] - '0', owns)) return drop(h, m, "belote");
        return toSeated(WireWriter::game('m', {f[0]}));
    case 'q': {
        const int seat = f[0][0] - '0';
        if (!hostOwns(seat) || !belote_.announce(0, seat, f[1][0] - '0', owns))
            return drop(h, m, "announcement");
        for (int r = 2; r <= 4; ++r)
            if (seats_[r]) seats_[r]->send(WireWriter::game('n', {f[1], digit(convert(seat, r))}));
        return;
    }
    case 's':
        return answerRequest(f[0][0] - '0', f[1] == "1", m);
    case 't': {
        Session* p = accepted_[f[0][0] - '0'];
        if (!p) return drop(h, m, "names for no joiner");
        for (int i = 1; i <= 3; ++i)
            p->send(WireWriter::game('a', {FieldRules::seatName(f[i])}));
        return;
    }
    case 'u': {
        Session* p = accepted_[f[0][0] - '0'];
        if (!p) return drop(h, m, "result for no joiner");
        p->send(WireWriter::game('r', {f[1], f[2]}));
        return;
    }
    case 'v': {
        const int seat = f[0][0] - '0';
        if (!accepted_[seat]) return drop(h, m, "seating no joiner");
        return seatAccepted(seat);
    }
    case 'w': {
        const int seat = f[0][0] - '0';
        if (!seats_[seat]) return drop(h, m, "name of a computer seat");
        for (int r = 2; r <= 4; ++r)
            if (seats_[r] && r != seat)
                seats_[r]->send(WireWriter::game('s', {digit(convert(seat, r)), seats_[seat]->account}));
        return;
    }
    default:
        return drop(h, m, "not a host letter");
    }
}

void Table::clientBelote(Session& s, const WireMessage& m) {
    const auto& f = m.fields;
    const int p = s.seat;
    auto owns = [this](int seat) { return hostOwns(seat); };
    auto relay = [&](const std::string& msg) {
        host_->send(msg);
        toSeated(msg, &s);
    };
    switch (m.letter()) {
    case 'm':
        if (!belote_.bid(p, f[0][0] - '0', owns)) return drop(s, m, "bid");
        return relay(WireWriter::game('d', {f[0]}));
    case 'l':
        if (!belote_.card(p, owns)) return drop(s, m, "card");
        return relay(WireWriter::game('f', {f[0]}));
    case 'p':
        if (!belote_.belote(p, f[0][0] - '0', owns)) return drop(s, m, "belote");
        return relay(WireWriter::game('m', {f[0]}));
    case 'r':
        if (!belote_.announce(p, p, f[0][0] - '0', owns)) return drop(s, m, "announcement");
        host_->send(WireWriter::game('n', {f[0], digit(p)}));
        for (int r = 2; r <= 4; ++r)
            if (seats_[r] && r != p) seats_[r]->send(WireWriter::game('n', {f[0], digit(convert(p, r))}));
        return;
    default:
        return drop(s, m, "not a client letter");
    }
}

void Table::hostSchnapsen(const WireMessage& m) {
    Session& h = *host_;
    Session* guest = seats_[2];
    const auto& f = m.fields;
    const char l = m.letter();
    if (!guest && std::string_view("abcdk").find(l) != std::string_view::npos) {
        schnapsen_.reset();
        return;
    }
    switch (l) {
    case 'b':
        schnapsen_.dealStart();
        guest->dealt = 0;
        return guest->send(WireWriter::game('b', {f[0]}));
    case 'c':
        if (guest->dealt >= 24) return drop(h, m, "card for the deal");
        ++guest->dealt;
        return guest->send(WireWriter::game('c', {f[0]}));
    case 'k':
        if (!schnapsen_.card(0)) return drop(h, m, "card");
        return guest->send(WireWriter::game('f', {f[0]}));
    case 'a':
        if (!schnapsen_.exchange()) return drop(h, m, "exchange");
        return guest->send(WireWriter::game('a'));
    case 'd':
        if (!schnapsen_.close()) return drop(h, m, "closing");
        return guest->send(WireWriter::game('d'));
    case 's':
        return answerRequest(2, f[0] == "1", m);
    case 'u':
        if (!accepted_[2]) return drop(h, m, "result for no joiner");
        return accepted_[2]->send(WireWriter::game('r', {f[1], f[2]}));
    case 'v':
        if (!accepted_[2]) return drop(h, m, "seating no joiner");
        schnapsen_.reset();
        return seatAccepted(2);
    default:
        return drop(h, m, "not a host letter");
    }
}

void Table::guestSchnapsen(Session& s, const WireMessage& m) {
    switch (m.letter()) {
    case 'l':
        if (!schnapsen_.card(1)) return drop(s, m, "card");
        return host_->send(WireWriter::game('f', {m.fields[0]}));
    case 'a':
        if (!schnapsen_.exchange()) return drop(s, m, "exchange");
        return host_->send(WireWriter::game('a'));
    case 'd':
        if (!schnapsen_.close()) return drop(s, m, "closing");
        return host_->send(WireWriter::game('d'));
    default:
        return drop(s, m, "not a guest letter");
    }
}
