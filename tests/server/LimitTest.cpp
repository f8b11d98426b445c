#include "ServerHarness.h"

#include <vector>

// The abuse limits, one case each, all of the same shape: the limit is set small through its
// `--limit` name, a client goes up to it and gets the normal answers, one step more gets the
// refusal the client knows (or the close), and another client doing that step is unaffected.
// Per-address limits are driven from 127.0.0.2 while the accounts and the lobby watcher use
// 127.0.0.1, and the other client comes from 127.0.0.3. The windows are never waited out.

class LimitTest;

namespace {

enum class Who { Main, Other };

using Step = std::string (*)(LimitTest&, Who);

struct LimitCase {
    const char* name;
    std::vector<std::string> limits; // name=value, as on the command line
    int allowed;                     // how often `fill` passes before the limit is reached
    Step fill;
    std::string filled; // what `fill` gets each time
    Step probe;         // the step past the limit
    std::string refused;
    bool closes;       // the refusal also closes the connection
    std::string other; // what `probe` gets when another client makes it
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

const char* address(Who w) {
    return w == Who::Main ? "127.0.0.2" : "127.0.0.3";
}

std::string account(Who w) {
    return w == Who::Main ? "player1" : "player2";
}

std::string loginLine(const std::string& name, const std::string& password) {
    return "A" + name + "|" + password + "|419|English|0|0|1|";
}

// Well framed but of the wrong form, so it is answered M|2| and changes nothing.
const std::string kBadRegistration = "I||||||||";
const std::string kLongBadRegistration = "I" + std::string(41, 'x') + "||||||||"; // 50 bytes

} // namespace

class LimitTest : public ServerTest, public ::testing::WithParamInterface<LimitCase> {
  public:
    // A connection kept open until the end of the test; `last()` is the one the latest step used.
    Client& open(Who w) {
        held_.push_back(connect(address(w)));
        return *(last_ = held_.back().get());
    }
    Client& last() { return *last_; }
    // The main client's one connection, for per-connection limits; the other client opens its own.
    Client& kept(Who w) {
        if (w == Who::Other) return open(w);
        if (!main_) main_ = &open(w);
        return *(last_ = main_);
    }
    Client& inLobby(Who w) {
        held_.push_back(lobby(account(w)));
        return *(last_ = held_.back().get());
    }
    // player9's four-player Belote table, waiting for joiners.
    void hostTable() {
        if (host_) return;
        host_ = lobby("player9");
        host_->send("BBelote 4 Players|");
        EXPECT_EQ(host_->flush(), "");
    }
    int serial = 0;

  private:
    std::vector<std::unique_ptr<Client>> held_;
    Client* main_ = nullptr;
    Client* last_ = nullptr;
    std::unique_ptr<Client> host_;
};

namespace {

std::string newConnection(LimitTest& t, Who w) {
    Client& c = t.open(w);
    c.send(kBadRegistration);
    return c.read(4); // "I|" when refused: read stops at the close
}

// A connection that logs in gives its place back; one that stays unlogged keeps it.
std::string loginThenNewConnection(LimitTest& t, Who w) {
    Client& c = t.open(w);
    c.send(loginLine("player1", "pw_1"));
    const std::string got = c.read(2);
    return got + newConnection(t, w);
}

std::string registration(LimitTest& t, Who w) {
    Client& c = t.open(w);
    c.send("IFirst|Last|someone@mail.bg|new" + std::to_string(++t.serial) + "|pw|0|419|English|");
    return c.read(4);
}

// A good login still passes, then a wrong one fails: the failures pile up at this address.
std::string goodThenWrongLogin(LimitTest& t, Who w) {
    Client& good = t.open(w);
    good.send(loginLine("player1", "pw_1"));
    std::string got = good.read(2);
    good.send("D|");
    Client& bad = t.open(w);
    bad.send(loginLine("player1", "wrong"));
    return got + bad.read(2);
}

std::string goodLogin(LimitTest& t, Who w) {
    Client& c = t.open(w);
    c.send(loginLine("player1", "pw_1"));
    return c.read(2);
}

std::string wrongLoginOnOneConnection(LimitTest& t, Who w) {
    Client& c = t.kept(w);
    c.send(loginLine("player1", "wrong"));
    return c.read(2);
}

// After a refused login the connection may stay only briefly; one that logs in again at once is kept.
std::string refusedLogin(LimitTest& t, Who w) {
    Client& c = t.open(w);
    if (w == Who::Main) {
        c.send(loginLine("player1", "wrong"));
        return c.read(2);
    }
    c.send(loginLine("player2", "wrong") + loginLine("player2", "pw_2"));
    return c.read(4);
}

std::string bytesOnOneConnection(LimitTest& t, Who w) {
    Client& c = t.kept(w);
    c.send(kLongBadRegistration);
    return c.read(4);
}

// Each create is made on a new connection, as the client logs in anew every time; the host leaves.
std::string createAndLeave(LimitTest& t, Who w) {
    Client& c = t.inLobby(w);
    c.send("BSchnapsen (66)|");
    const std::string got = c.flush();
    c.send("D|");
    return got;
}

std::string joinAndLeave(LimitTest& t, Who w) {
    t.hostTable();
    Client& c = t.inLobby(w);
    c.send("Oplayer9|");
    const std::string got = c.flush();
    c.send("D|");
    return got;
}

// clang-format off
const LimitCase kCases[] = {
    // name, limits, allowed, fill, filled, probe, refused, closes, other
    {"NotLoggedInPerAddress", {"max_new_per_ip=2"}, 2, loginThenNewConnection, "A|M|2|",
     newConnection, "I|", true, "M|2|"},
    {"ConnectsPerMinutePerAddress", {"connects_per_minute=3"}, 3, newConnection, "M|2|",
     newConnection, "I|", true, "M|2|"},
    {"RegistrationsPerAddress", {"registrations_per_ip=2"}, 2, registration, "M|0|",
     registration, "M|2|", false, "M|0|"},
    {"FailedLoginLockoutPerAddress", {"failed_logins_per_ip=2"}, 2, goodThenWrongLogin, "A|B|",
     goodLogin, "B|", false, "A|"},
    {"FifthRefusedLoginCloses", {}, 4, wrongLoginOnOneConnection, "B|",
     wrongLoginOnOneConnection, "B|", true, "B|"},
    {"WaitAfterARefusedLogin", {"new_after_answer_ms=1"}, 0, nullptr, "",
     refusedLogin, "B|", true, "B|A|"},
    {"ByteRate", {"byte_burst=100", "bytes_per_second=0"}, 2, bytesOnOneConnection, "M|2|",
     bytesOnOneConnection, "", true, "M|2|"},
    {"CreatesPerAccount", {"creates_per_minute=2"}, 2, createAndLeave, "",
     createAndLeave, "P|", false, ""},
    {"JoinsPerAccount", {"joins_per_minute=2"}, 2, joinAndLeave, "",
     joinAndLeave, "O|", false, ""},
};
// clang-format on

} // namespace

TEST_P(LimitTest, RefusesJustPastTheLimitAndNobodyElse) {
    const LimitCase& c = GetParam();
    // The accounts are made first, so the small limits meet only the steps below.
    startServer();
    for (const char* name : {"player1", "player2", "player8", "player9"})
        registerAccount(name);
    stopServer();
    for (const std::string& limit : c.limits) {
        const auto eq = limit.find('=');
        ASSERT_TRUE(cfg_.setLimit(limit.substr(0, eq), limit.substr(eq + 1))) << limit;
    }
    startServer();
    auto watcher = lobby("player8");

    for (int i = 1; i <= c.allowed; ++i)
        EXPECT_EQ(c.fill(*this, Who::Main), c.filled) << "step " << i;
    EXPECT_EQ(c.probe(*this, Who::Main), c.refused);
    if (c.closes) {
        EXPECT_TRUE(last().closedGracefully());
    }
    EXPECT_EQ(c.probe(*this, Who::Other), c.other);
    watcher->flush(); // still served
}

INSTANTIATE_TEST_SUITE_P(Abuse, LimitTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });
