/*
 * Runs one table through its states: Waiting while joiners gather in the host's room (pending_),
 * Starting while a host that chooses seats places them, and Running once the game has begun. While
 * running, further joiners request a free seat, the host answers, and an accepted joiner takes the
 * seat through seatAccepted. The table keeps raw pointers to the host and its members and drops
 * them in leave and hostLeft, so callers must report every departure. Changes in player count or
 * state send the lobby a 'D' row through update, and behaviour that differs per game goes through
 * game_, made from the row's kind.
 */
#include "Table.h"

#include "FieldRules.h"
#include "Logger.h"
#include "ServerConfig.h"
#include "TableHost.h"
#include "WireWriter.h"

#include <algorithm>

namespace {

// Gives one character, so it only yields a digit for 0..9.
std::string digit(int d) {
    return std::string(1, static_cast<char>('0' + d));
}

} // namespace

Table::Table(TableHost& server, const protocol::OnlineGame& row, TableMember& host, std::uint64_t seq)
    : server_(server), row_(row), game_(TableGame::make(row.kind)), host_(&host), hostName_(host.account),
      seq_(seq) {}

std::string Table::entry(char letter) const {
    const int n = row_.seats;
    // Running: the host plus seated humans. Waiting or Starting: the host plus joiners, capped at
    // n − 1. A 4-seat table with 5 joiners waiting shows "4/4"; a running one with humans on seats
    // 2 and 4 shows "3/4".
    const int h =
        state_ == State::Running ? 1 + seatedCount() : 1 + std::min(static_cast<int>(pending_.size()), n - 1);
    const std::string players = digit(h) + "/" + digit(n);
    return WireWriter::msg(
        letter, {hostName_, row_.title, players, state_ == State::Running ? "Play" : "CreateGame", "0"});
}

void Table::update() {
    server_.sendLobby(entry('D'));
}

void Table::drop(TableMember& s, const WireMessage& m, const char* why) {
    server_.drop(s, m, why);
}

int Table::seatedCount() const {
    int n = 0;
    // Counts only while running, so seats placed during Starting do not count yet.
    for (int s = 2; s <= 4; ++s)
        if (seats_[s] && state_ == State::Running) ++n;
    return n;
}

std::vector<TableMember*> Table::members() const {
    // Joiners come first. During Starting a placed joiner is both in pending_ and on a seat, hence
    // the duplicate check. The host is never included, and a request whose requester has gone is
    // skipped.
    std::vector<TableMember*> out(pending_.begin(), pending_.end());
    for (int s = 2; s <= 4; ++s) {
        if (seats_[s] && std::find(out.begin(), out.end(), seats_[s]) == out.end()) out.push_back(seats_[s]);
        if (requests_[s].active && requests_[s].who) out.push_back(requests_[s].who);
        if (accepted_[s]) out.push_back(accepted_[s]);
    }
    return out;
}

void Table::toSeated(const std::string& msg, const TableMember* except) {
    if (state_ != State::Running) return;
    for (int s = 2; s <= 4; ++s)
        if (seats_[s] && seats_[s] != except) seats_[s]->send(msg);
}

void Table::toOthers(TableMember& from, const std::string& msg) {
    // The host is not among members(), so it is reached separately unless it is the sender.
    if (&from != host_) host_->send(msg);
    for (TableMember* p : members())
        if (p != &from) p->send(msg);
}

// ---- joining and starting ----

bool Table::join(TableMember& s) {
    // Every entry resets the person's place at the table, including the count of cards dealt.
    auto enter = [&](Role role, int seat) {
        s.state = SessionState::AtTable;
        s.table = this;
        s.role = role;
        s.seat = seat;
        s.dealt = 0;
    };
    if (state_ == State::Waiting) {
        // A game that starts at the join has one guest: the first joiner takes seat 2 and the game
        // begins, and any later join fails.
        if (row_.startsAtJoin) {
            if (seats_[2]) return false;
            enter(Role::Seated, 2);
            seats_[2] = &s;
            state_ = State::Running;
            game_->begin(*this);
            update();
            return true;
        }
        // The waiting room's size comes from the game; the host is told the joiner's name with
        // 'F'.
        if (pending_.size() >= game_->waitingRoom(server_.config())) return false;
        enter(Role::Pending, 0);
        pending_.push_back(&s);
        host_->send(WireWriter::msg('F', {s.account}));
        update();
        return true;
    }
    // A game that starts at the join has no seat to request once it runs.
    if (state_ != State::Running || row_.startsAtJoin) return false;
    // The first seat with no person, no open request and no accepted joiner is requested, and the
    // host is asked with 'p' and the seat digit.
    for (int seat = 2; seat <= row_.seats; ++seat) {
        if (seats_[seat] || requests_[seat].active || accepted_[seat]) continue;
        enter(Role::Requester, seat);
        requests_[seat] = Request{true, &s, s.account};
        host_->send(WireWriter::game('p', {s.account, digit(seat)}));
        return true;
    }
    return false;
}

void Table::start(TableMember& s, const WireMessage& m) {
    // Only the host may start, only while waiting, and never a game that starts at the join.
    if (&s != host_ || state_ != State::Waiting || row_.startsAtJoin) return drop(s, m, "start");
    // The host will place joiners with seat() and finish with seatsDone(); the game begins there.
    if (game_->hostChoosesSeats()) {
        state_ = State::Starting;
        return;
    }
    // Without seat choosing, only the first joiner gets a seat (seat 2), and the waiting list is
    // emptied.
    if (!pending_.empty()) {
        TableMember* guest = pending_.front();
        pending_.clear();
        seats_[2] = guest;
        guest->role = Role::Seated;
        guest->seat = 2;
        guest->dealt = 0;
    }
    state_ = State::Running;
    game_->begin(*this);
    update();
}

void Table::seat(TableMember& s, const WireMessage& m) {
    const std::string& f = m.fields[0];
    // The field is a seat digit followed by an account name, 2 to 11 printable characters: "2xyz"
    // places the joiner "xyz" on seat 2; the seat must lie in 2..row_.seats.
    if (&s != host_ || state_ != State::Starting || !FieldRules::print(f, 2, 11) || f[0] < '2' ||
        f[0] > '0' + row_.seats)
        return drop(s, m, "seat");
    const int seat = f[0] - '0';
    const std::string_view name = std::string_view(f).substr(1);
    if (seats_[seat]) return drop(s, m, "seat taken");
    for (TableMember* p : pending_) {
        // A joiner already placed has a nonzero seat, so it cannot be placed twice; it stays in
        // pending_ until seatsDone.
        if (p->account == name && p->seat == 0) {
            seats_[seat] = p;
            p->seat = seat;
            return;
        }
    }
    drop(s, m, "no such joiner");
}

void Table::seatsDone(TableMember& s, const WireMessage& m) {
    if (&s != host_ || state_ != State::Starting) return drop(s, m, "seats done");
    // A copy is kept because pending_ is cleared before begin, so the game sees only the seats.
    const auto waiting = pending_;
    pending_.clear();
    state_ = State::Running;
    game_->begin(*this);
    for (TableMember* p : waiting) {
        // Placed joiners become seated players; the others are told 'K' and sent back out of the
        // table.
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

void Table::leave(TableMember& s) {
    // Built once as 'g' with the account and used for every case that tells the host.
    const std::string gone = WireWriter::game('g', {s.account});
    switch (s.role) {
    case Role::Pending:
        pending_.erase(std::remove(pending_.begin(), pending_.end(), &s), pending_.end());
        // A joiner placed during Starting also holds a seat, which is freed with it.
        if (s.seat > 0 && seats_[s.seat] == &s) seats_[s.seat] = nullptr;
        host_->send(gone);
        update();
        break;
    case Role::Seated:
        seats_[s.seat] = nullptr;
        host_->send(gone);
        // The game gets the same message so it can pass the departure on to the seated players.
        game_->seatLeft(*this, gone);
        update();
        break;
    case Role::Requester:
        // Kept outstanding so the seat is not offered again while the host may still be asked.
        requests_[s.seat].who = nullptr;
        break;
    case Role::Accepted:
        // The accepted joiner had not yet taken its seat, so only the accepted slot is freed.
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
    const std::string farewell = game_->farewell(hostName_);
    // Every member except the host hears the game's farewell and is detached; the arrays are then
    // reset so no pointer outlives the table.
    for (TableMember* p : members()) {
        p->send(farewell);
        server_.detach(*p);
    }
    pending_.clear();
    seats_ = {};
    requests_ = {};
    accepted_ = {};
}

// ---- in-game messages ----

void Table::chat(TableMember& s, const std::string& line) {
    toOthers(s, WireWriter::msg('S', {line}));
}

void Table::ready(TableMember& s, const WireMessage& m) {
    if (state_ != State::Running || s.role != Role::Seated) return drop(s, m, "ready");
    game_->ready(*this, s, m);
}

void Table::matchBegun(TableMember& s, const WireMessage& m) {
    if (state_ != State::Running || (&s != host_ && s.role != Role::Seated)) return drop(s, m, "match begun");
    server_.log().debug("match begun at " + std::string(row_.title) + " by " + s.account);
}

void Table::result(TableMember& s, const WireMessage& m) {
    if (&s == host_ || s.role == Role::Seated)
        server_.log().debug("result from " + s.account + " at " + std::string(row_.title));
    else
        drop(s, m, "role");
}

void Table::game(TableMember& s, const WireMessage& m) {
    // A game with a waiting room lets its host turn a joiner away before the start.
    if (state_ == State::Waiting && &s == host_ && m.letter() == 'x' && !row_.startsAtJoin)
        return refuseJoiner(s, m);
    // Apart from the refusal above, in-game messages are accepted only while running, and only
    // with fields valid for this row and letter.
    if (state_ != State::Running) return drop(s, m, "table not running");
    if (!protocol::ClientGameFields(row_, m.letter(), m.fields)) return drop(s, m, "fields");
    game_->play(*this, s, m);
}

void Table::refuseJoiner(TableMember& s, const WireMessage& m) {
    if (!protocol::ClientGameFields(row_, m.letter(), m.fields)) return drop(s, m, "fields");
    // The refusal's first field names the joiner to turn away.
    const std::string& name = m.fields[0];
    auto it =
        std::find_if(pending_.begin(), pending_.end(), [&](TableMember* p) { return p->account == name; });
    if (it == pending_.end()) return drop(s, m, "refusal of no joiner");
    TableMember* p = *it;
    pending_.erase(it);
    // The refused joiner gets 't', then a 'T' text, and goes back to the lobby.
    p->send(WireWriter::game('t'));
    p->send(WireWriter::msg('T', {"You can't connect with this game"}));
    server_.detach(*p);
    update();
}

void Table::answerRequest(int s, bool yes, const WireMessage& m) {
    Request& r = requests_[s];
    if (!r.active) return drop(*host_, m, "no request");
    TableMember* who = r.who;
    const std::string name = r.name;
    // The request is cleared before anything else, so a refused seat can be requested again.
    r = Request{};
    if (!who) {
        // The requester has gone; the host's game clears its pending seat on "g".
        if (yes) host_->send(WireWriter::game('g', {name}));
        return;
    }
    // The requester hears the answer as 'q' with "1" for yes and "0" for no.
    who->send(WireWriter::game('q', {yes ? "1" : "0"}));
    if (yes) {
        accepted_[s] = who;
        who->role = Role::Accepted;
    } else {
        // A refused requester leaves the table.
        server_.detach(*who);
    }
}

void Table::seatAccepted(int s) {
    // accepted_[s] must hold a joiner: it is used without a check.
    TableMember* p = accepted_[s];
    accepted_[s] = nullptr;
    seats_[s] = p;
    p->role = Role::Seated;
    p->dealt = 0;
    update();
}
