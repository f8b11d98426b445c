// A table driven without sockets: scripted people at it and a scripted lobby around it.
#include "Table.h"
#include "Logger.h"
#include "ServerConfig.h"
#include "TableHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for a connection. Every message sent to it is appended to one string so a test can
// compare the exact wire text, and heard() empties that string, so each check sees only what
// arrived since the one before.
class ScriptedMember final : public TableMember {
  public:
    explicit ScriptedMember(std::string name) { account = std::move(name); }
    void send(std::string_view msg) override { heard_ += msg; }
    // Everything heard since the last call.
    std::string heard() { return std::exchange(heard_, {}); }

  private:
    std::string heard_;
};

// Stands in for the server around the table: lobby broadcasts are appended to `lobby`, and drops
// are recorded rather than acted on. detach resets exactly the member fields the tests later
// check. The random generator has a fixed seed, so a run draws the same numbers each time.
class ScriptedLobby final : public TableHost {
  public:
    const ServerConfig& config() const override { return config_; }
    Logger& log() override { return log_; }
    std::mt19937_64& rng() override { return rng_; }
    void sendLobby(const std::string& msg) override { lobby += msg; }
    void detach(TableMember& m) override {
        m.table = nullptr;
        m.role = Role::None;
        m.seat = 0;
        m.state = SessionState::Detached;
    }
    // Records "account: reason" and ignores the message; tests compare these strings and their
    // order.
    void drop(TableMember& m, const WireMessage&, const char* why) override {
        drops.push_back(m.account + ": " + why);
    }
    std::vector<std::string> takeDrops() { return std::exchange(drops, {}); }

    ServerConfig config_;
    std::string lobby;
    std::vector<std::string> drops;

  private:
    Logger log_;
    std::mt19937_64 rng_{7};
};

// The default of one empty field matches what the parser yields for a bare head such as "T|".
WireMessage Msg(std::string head, std::vector<std::string> fields = {""}) {
    return WireMessage{std::move(head), std::move(fields)};
}

// A table whose host is already seated, as the server leaves it after "B".
struct Fixture {
    // Members are built in declaration order, so lobby and host exist before the table's
    // constructor takes them. The body then sets the host's fields the way the server does after
    // "B".
    explicit Fixture(protocol::OnlineGameKind kind) : table(lobby, protocol::Online(kind), host, 1) {
        host.state = SessionState::AtTable;
        host.table = &table;
        host.role = Role::Host;
        host.seat = 1;
    }
    ScriptedLobby lobby;
    ScriptedMember host{"host"};
    Table table;
};

} // namespace

TEST(Table, SchnapsenRelaysBetweenHostAndGuestAndDropsWhatTheRowOrTheDealRefuses) {
    Fixture f(protocol::OnlineGameKind::Schnapsen);
    ScriptedMember guest("guest"), late("late");
    // The lobby line counts taken places: one of two here, and "2/2" in the broadcast once the
    // guest joins.
    EXPECT_EQ(f.table.entry('C'), "C|host|Schnapsen (66)|1/2|CreateGame|0|");
    ASSERT_TRUE(f.table.join(guest));
    EXPECT_FALSE(f.table.join(late)); // one joiner waits at most
    EXPECT_EQ(f.host.heard(), "F|guest|");
    EXPECT_EQ(f.lobby.lobby, "D|host|Schnapsen (66)|2/2|CreateGame|0|");

    // Starting moves the table to Running and makes the waiting joiner a seated player.
    f.table.start(f.host, Msg("F"));
    EXPECT_EQ(f.table.state(), Table::State::Running);
    EXPECT_EQ(guest.role, Role::Seated);

    struct Step {
        ScriptedMember* from;
        WireMessage msg;
        std::string hostHears, guestHears, dropped;
    };
    // Each row gives the sender, the message, what the host and the guest hear, and the first drop
    // reason; an empty string means nothing.
    const std::vector<Step> steps = {
        {&f.host, Msg("$b", {"1"}), "", "$b|1|", ""},
        {&f.host, Msg("$c", {"36"}), "", "$c|36|", ""},
        {&f.host, Msg("$c", {"37"}), "", "", "host: fields"}, // no such rank in Schnapsen
        {&f.host, Msg("$k", {"3"}), "", "$f|3|", ""},
        {&f.host, Msg("$k", {"4"}), "", "", "host: card"}, // the host's second card to one trick
        {&guest, Msg("$l", {"2"}), "$f|2|", "", ""},
        {&guest, Msg("$c", {"11"}), "", "", "guest: not a guest letter"},
        {&guest, Msg("$a", {""}), "$a|", "", ""},
        {&f.host, Msg("$a", {""}), "", "", "host: exchange"}, // one exchange a deal
        {&guest, Msg("$j", {"0"}), "", "", "guest: fields"},  // no bidding in Schnapsen
    };
    // heard() and takeDrops() both clear, so each row sees only the effects of its own message.
    for (const Step& s : steps) {
        f.table.game(*s.from, s.msg);
        SCOPED_TRACE(s.msg.head);
        EXPECT_EQ(f.host.heard(), s.hostHears);
        EXPECT_EQ(guest.heard(), s.guestHears);
        const auto drops = f.lobby.takeDrops();
        // Only the first drop reason is compared.
        EXPECT_EQ(drops.empty() ? "" : drops.front(), s.dropped);
    }

    f.table.ready(guest, Msg("R"));
    EXPECT_EQ(f.host.heard(), "$h|");
}

// The table starts as soon as the guest joins. Who moves first is random, so either order is
// accepted, but the guest must always get the other seat number.
TEST(Table, BackgammonStartsAtTheJoinAndWaitsAgainWhenTheGuestLeaves) {
    Fixture f(protocol::OnlineGameKind::Backgammon);
    ScriptedMember guest("guest"), second("second");
    ASSERT_TRUE(f.table.join(guest));
    EXPECT_EQ(f.table.state(), Table::State::Running);
    const std::string hostHears = f.host.heard(), guestHears = guest.heard();
    ASSERT_TRUE(hostHears == "$a|guest|$b|1|" || hostHears == "$a|guest|$b|2|") << hostHears;
    const bool hostFirst = hostHears == "$a|guest|$b|1|";
    EXPECT_EQ(guestHears, hostFirst ? "$a|host|$b|2|" : "$a|host|$b|1|");
    EXPECT_FALSE(f.table.join(second));

    f.table.game(f.host, Msg("$d", {"35"}));
    f.table.game(guest, Msg("$m", {"0004"}));
    f.table.game(guest, Msg("$m", {"0000"}));
    f.table.ready(guest, Msg("R"));
    EXPECT_EQ(guest.heard(), "$d|35|");
    EXPECT_EQ(f.host.heard(), "$m|0004|");
    // The guest's "$m" with 0004 is relayed, while its "$m" with 0000 and its "R" are both
    // refused, in that order.
    EXPECT_EQ(f.lobby.takeDrops(), (std::vector<std::string>{"guest: fields", "guest: ready"}));

    // Cleared so that only the broadcast caused by the leave is checked.
    f.lobby.lobby.clear();
    f.table.leave(guest);
    EXPECT_EQ(f.host.heard(), "$g|guest|");
    EXPECT_EQ(f.table.state(), Table::State::Waiting);
    EXPECT_EQ(f.lobby.lobby, "D|host|Backgammon|1/2|CreateGame|0|");
    // After the guest left, the table accepts a new joiner. heard() here discards what the join
    // sent.
    ASSERT_TRUE(f.table.join(second));
    second.heard();
    f.table.hostLeft();
    EXPECT_EQ(second.heard(), "$g|host|");
    EXPECT_EQ(second.state, SessionState::Detached);
}

// With four waiting joiners allowed, p2 to p5 are accepted and p6 is refused.
TEST(Table, BeloteHostSeatsItsJoinersAndTurnsTheOthersAway) {
    Fixture f(protocol::OnlineGameKind::Belote4);
    f.lobby.config_.beloteWaitingJoiners = 4;
    std::vector<std::unique_ptr<ScriptedMember>> joiners;
    for (const char* name : {"p2", "p3", "p4", "p5", "p6"}) {
        joiners.push_back(std::make_unique<ScriptedMember>(name));
        EXPECT_EQ(f.table.join(*joiners.back()), joiners.size() <= 4) << name;
    }
    ScriptedMember &p2 = *joiners[0], &p3 = *joiners[1], &p5 = *joiners[3];

    // This seat comes before start and is dropped as "host: seat". After start, 2p2 and 3p3
    // succeed, 4p3 names someone already seated ("no such joiner"), and 5p5 is dropped as "seat".
    f.table.seat(f.host, Msg("C", {"2p2"}));
    f.table.start(f.host, Msg("F"));
    EXPECT_EQ(f.table.state(), Table::State::Starting);
    f.table.seat(f.host, Msg("C", {"2p2"}));
    f.table.seat(f.host, Msg("C", {"3p3"}));
    f.table.seat(f.host, Msg("C", {"4p3"}));
    f.table.seat(f.host, Msg("C", {"5p5"}));
    EXPECT_EQ(f.lobby.takeDrops(),
              (std::vector<std::string>{"host: seat", "host: no such joiner", "host: seat"}));
    // Finishing the seating turns away p5, which hears "K|" and is detached.
    f.table.seatsDone(f.host, Msg("G"));
    EXPECT_EQ(f.table.state(), Table::State::Running);
    EXPECT_EQ(p5.heard(), "K|");
    EXPECT_EQ(p5.state, SessionState::Detached);
    EXPECT_EQ(f.table.seatedCount(), 2);

    f.table.game(f.host, Msg("$a", {"Ivan"}));
    f.table.game(f.host, Msg("$d", {"a;b"}));
    f.table.game(f.host, Msg("$g", {"Maria"})); // seat 4 is a computer's
    EXPECT_EQ(p2.heard(), "$a|Ivan|");
    EXPECT_EQ(p3.heard(), "$a|Computer2|");
    // "$d" with a name the seat-name rule rejects is not dropped; only the "$g" aimed at the
    // computer seat is.
    EXPECT_EQ(f.lobby.takeDrops(), std::vector<std::string>{"host: names for a computer seat"});

    // Emptied so that the host's check below covers only the leave.
    f.host.heard();
    f.table.leave(p3);
    EXPECT_EQ(f.host.heard(), "$g|p3|");
    EXPECT_EQ(p2.heard(), "$g|p3|");
    // When the host leaves a Belote table, the remaining player hears "P|", not the "$g|host|" of
    // Backgammon, and is detached.
    f.table.hostLeft();
    EXPECT_EQ(p2.heard(), "P|");
    EXPECT_EQ(p2.state, SessionState::Detached);
}
