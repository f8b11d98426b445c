#include "ServerHarness.h"

#include <sys/resource.h>

#include <fstream>
#include <string>
#include <vector>

// Connections that never send a byte must not lock the players out of a full server.

class SilentCrowdTest : public ServerTest {};

namespace {

// The process's resident memory in KiB.
long residentKiB(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

} // namespace

// 600 silent connections, four from each of 150 addresses, against the program's 512 places and its
// own per-address limits: two players still log in at once, play a Schnapsen deal and leave. Room is
// made by closing the connections that have waited longest without logging in.
TEST_F(SilentCrowdTest, PlayersLogInAndPlayPastSixHundredSilentConnections) {
    constexpr int kAddresses = 150, kPerAddress = 4;
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files); // the server program inherits it too
    ASSERT_GE(files.rlim_cur, 1024u) << "too few descriptors for the crowd";
    startProcess(
        {"--limit", "max_connections=512", "--limit", "max_per_ip=8", "--limit", "max_new_per_ip=4"});
    registerPlayers(2);
    const long before = residentKiB(process_->pid());

    std::vector<std::unique_ptr<Client>> crowd;
    for (int a = 0; a < kAddresses; ++a) {
        const std::string source = "127.0.0." + std::to_string(a + 2);
        for (int i = 0; i < kPerAddress; ++i)
            crowd.push_back(connect(source.c_str()));
    }
    auto logIn = [this](const std::string& name) {
        auto c = connect();
        c->send("A" + name + "|" + passwordOf(name) + "|419|English|0|0|1|");
        EXPECT_EQ(c->read(2), "A|") << name;
        return c;
    };
    auto host = logIn("player1");
    auto guest = logIn("player2");
    const long loaded = residentKiB(process_->pid());

    host->send("T|BSchnapsen (66)|");
    host->flush();
    guest->send("T|Oplayer1|");
    guest->flush();
    EXPECT_EQ(host->flush(), "F|player2|");
    host->send("F|");
    host->flush();
    std::string cards, dealt;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 6; ++rank) {
            cards += "$c" + std::to_string(suit) + std::to_string(rank) + "|";
            dealt += "$c|" + std::to_string(suit) + std::to_string(rank) + "|";
        }
    host->send("$b1|" + cards + "$c11|");
    EXPECT_EQ(host->flush(), "");
    EXPECT_EQ(guest->flush(), "$b|1|" + dealt);
    // Each sender's own probe first: the server has then read its message before the other
    // side's probe, which travels on another connection.
    guest->send("$l3|");
    EXPECT_EQ(guest->flush(), "");
    EXPECT_EQ(host->flush(), "$f|3|");
    host->send("$k5|");
    EXPECT_EQ(host->flush(), "");
    EXPECT_EQ(guest->flush(), "$f|5|");
    host->send("L|$n1|11 : 7|");
    EXPECT_EQ(host->flush(), "");
    guest->send("D|");
    EXPECT_TRUE(guest->closedGracefully());
    EXPECT_EQ(host->flush(), "$g|player2|");
    host->send("D|");
    EXPECT_TRUE(host->closedGracefully());

    // The 88 connections over the 512 places and the two players' took the oldest ones' places.
    for (int i = 0; i < 90; ++i)
        EXPECT_EQ(crowd[i]->readToEnd(), "I|") << "connection " << i;
    const long after = residentKiB(process_->pid());
    RecordProperty("rss_kib_before", std::to_string(before));
    RecordProperty("rss_kib_loaded", std::to_string(loaded));
    RecordProperty("rss_kib_after", std::to_string(after));
    EXPECT_LT(after - before, 32 * 1024) << before << " KiB before the crowd, " << after << " KiB after";
    EXPECT_NE(logText().find("closed a connection from 127.0.0.2 not logged in, to make room"),
              std::string::npos);
}

// While more than half the places are taken, a connection that has said nothing is closed after the
// shorter wait; the full one (a minute) is not waited for here.
TEST_F(SilentCrowdTest, TheFirstMessageWaitIsShorterWhileMoreThanHalfThePlacesAreTaken) {
    cfg_.maxConnections = 4;
    cfg_.firstMessageBusyMs = 1;
    startServer();
    std::vector<std::unique_ptr<Client>> silent;
    for (int i = 0; i < 3; ++i)
        silent.push_back(connect());
    for (auto& c : silent)
        EXPECT_TRUE(c->closedGracefully());
}
