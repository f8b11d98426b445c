#include "ServerHarness.h"

#include <sys/socket.h>

#include <thread>

using namespace std::chrono_literals;

class BadInputTest : public ServerTest {
  protected:
    void begin() {
        startServer();
        registerPlayers(3);
    }
    // Ten hosts, each waiting at a Backgammon table of its own: a long game list.
    std::vector<std::unique_ptr<Client>> openTenTables() {
        std::vector<std::unique_ptr<Client>> hosts;
        for (int i = 0; i < 10; ++i) {
            const std::string name = "h" + std::to_string(i);
            registerAccount(name);
            hosts.push_back(lobby(name));
            hosts.back()->send("BBackgammon|");
            hosts.back()->flush();
        }
        return hosts;
    }
};

TEST_F(BadInputTest, FramingErrorsCloseOnlyTheOffender) {
    begin();
    auto watcher = lobby("player1");
    const std::vector<std::string> inputs = {
        "X|",
        "a|",
        "1|",
        "||",
        "$z|",
        "Kplayer2 : a" + std::string(1, '\0') + "b|",
        "Kplayer2 : a\nb|",
        "T\x7f|",
        "K" + std::string(600, 'a'),
        "\xC0|",
    };
    for (const std::string& bad : inputs) {
        auto c = lobby("player2");
        EXPECT_EQ(watcher->flush(), "N|2|");
        c->send(bad + "Kplayer2 : after|"); // nothing after the error is acted on
        EXPECT_TRUE(c->closedGracefully()) << Logger::escape(bad);
        EXPECT_EQ(watcher->flush(), "N|1|") << Logger::escape(bad);
    }
}

TEST_F(BadInputTest, InGameMessagesFromOutsideATableAreDropped) {
    begin();
    auto host = lobby("player1");
    host->send("BSchnapsen (66)|");
    host->flush();
    auto p2 = lobby("player2");
    p2->send("Oplayer1|");
    p2->flush();
    host->send("F|");
    EXPECT_EQ(host->flush(), "F|player2|");
    auto p3 = lobby("player3");
    p2->flush();
    p3->send("$l3|$j0|Kplayer3 : ok|");
    EXPECT_EQ(p3->flush(), "");
    EXPECT_EQ(host->flush(), "");
    EXPECT_EQ(p2->flush(), "");

    // Before a login nothing but a login or registration is acted on.
    auto fresh = connect();
    fresh->send("T|BSchnapsen (66)|Kx : y|");
    fresh->send("Aplayer3|pw_3|419|English|0|0|1|");
    EXPECT_EQ(fresh->read(2), "A|");
}

TEST_F(BadInputTest, PendingJoinerSendsNoGameMessages) {
    begin();
    auto host = lobby("player1");
    host->send("BBelote 4 Players|");
    host->flush();
    auto p2 = lobby("player2");
    p2->send("Oplayer1|$m0|$l1|R|");
    EXPECT_EQ(p2->flush(), "");
    EXPECT_EQ(host->flush(), "F|player2|");
}

TEST_F(BadInputTest, FloodsAreCutOff) {
    cfg_.messageBurst = 20;
    cfg_.messagesPerSecond = 10;
    begin();
    auto watcher = lobby("player1");
    auto flooder = lobby("player2");
    watcher->flush();
    flooder->send(repeat("Kplayer2 : x|", 30));
    EXPECT_TRUE(flooder->closedGracefully());
    EXPECT_EQ(watcher->flush(), "R|player2 : x|R|player2 : x|R|player2 : x|R|player2 : x|R|player2 : x|N|1|");
}

TEST_F(BadInputTest, DefaultLimitsLetABeloteStartThrough) {
    begin();
    registerAccount("player4");
    auto host = lobby("player1");
    host->send("BBelote 4 Players|");
    host->flush();
    std::array<std::unique_ptr<Client>, 5> p;
    for (int i = 2; i <= 4; ++i) {
        p[i] = lobby("player" + std::to_string(i));
        p[i]->send("Oplayer1|");
        p[i]->flush();
    }
    host->flush();
    std::string burst = "F|C2player2|C3player3|C4player4|G|";
    for (char l : {'a', 'd', 'g'})
        burst += repeat(std::string("$") + l + "x|", 3);
    burst += "$b1|$e4|$h3|";
    for (char l : {'c', 'f', 'i'})
        for (int s = 1; s <= 4; ++s)
            for (int r = 1; r <= 8; ++r)
                burst += std::string("$") + l + std::to_string(s) + std::to_string(r) + "|";
    host->send(burst);
    EXPECT_EQ(host->flush(), "");
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(p[i]->flush().size(), 3 * 5 + 5 + 32 * 6u);
}

TEST_F(BadInputTest, DroppedMessagesHaveALimit) {
    cfg_.dropsPerMinute = 5;
    begin();
    auto c = lobby("player1");
    c->send(repeat("$l1|", 6));
    EXPECT_TRUE(c->closedGracefully());
}

TEST_F(BadInputTest, ClosesAreGracefulEvenWithUnreadInput) {
    begin();
    auto a = lobby("player1");
    a->send("D|" + repeat("Kplayer1 : more|", 20));
    EXPECT_TRUE(a->closedGracefully());
    auto b = lobby("player2");
    b->send("X|" + repeat("Kplayer2 : more|", 20));
    EXPECT_TRUE(b->closedGracefully());
}

TEST_F(BadInputTest, ConnectionsPerAddress) {
    cfg_.maxPerIp = 8;
    begin();
    std::vector<std::unique_ptr<Client>> held;
    for (int i = 0; i < 8; ++i)
        held.push_back(connect());
    auto ninth = connect();
    EXPECT_EQ(ninth->read(2), "I|");
    EXPECT_TRUE(ninth->closedGracefully());
}

TEST_F(BadInputTest, Timeouts) {
    // Far above what a step of this test takes even on a loaded machine, so no connection is closed
    // before its step is done; the three closes are waited for together.
    cfg_.firstMessageMs = 1000;
    cfg_.idleMs = 1000;
    cfg_.detachedIdleMs = 1000;
    begin();
    auto silent = connect();
    auto late = connect();
    std::this_thread::sleep_for(100ms);
    late->send("Aplayer3|pw_3|419|English|0|0|1|");
    EXPECT_EQ(late->read(2), "A|");
    auto idle = lobby("player1");
    auto detached = lobby("player2");
    detached->send("BChess|");
    EXPECT_EQ(detached->read(2), "P|");

    EXPECT_EQ(silent->read(1), ""); // closed with no bytes
    EXPECT_TRUE(silent->closedGracefully(100));
    EXPECT_TRUE(idle->readToEnd().ends_with("I|"));
    EXPECT_TRUE(idle->eof());
    EXPECT_EQ(detached->read(1), "");
    EXPECT_TRUE(detached->closedGracefully(100));
}

TEST_F(BadInputTest, AClientThatDoesNotReadIsClosed) {
    cfg_.outputCap = 4096;
    cfg_.messageBurst = 1000;
    cfg_.byteBurst = 1 << 20;
    begin();
    auto hosts = openTenTables();
    auto watcher = lobby("player1");
    Client sleeper(server_->port(), 4096);
    sleeper.send("Aplayer2|pw_2|419|English|0|0|1|");
    EXPECT_EQ(sleeper.read(2), "A|");
    EXPECT_EQ(watcher->flush(), "N|12|");
    sleeper.send(repeat("T|", 900)); // each answer is the whole list; none is ever read
    EXPECT_EQ(watcher->read(5), "N|11|");
    auto other = lobby("player3");
    other->send("Kplayer3 : fine|");
    EXPECT_EQ(other->flush(), "");
    EXPECT_EQ(watcher->flush(), "N|12|R|player3 : fine|");
}

TEST_F(BadInputTest, AClientThatReadsLateGetsEverythingInOrder) {
    cfg_.messageBurst = 20000;
    cfg_.outputCap = 16 << 20;
    cfg_.byteBurst = 1 << 20;
    begin();
    auto hosts = openTenTables();
    std::string list;
    auto watcher = lobby("player1", &list);
    ASSERT_TRUE(list.ends_with("N|11|"));
    // Far more than the socket buffers hold (they grow to a few MiB): the server has to wait for the
    // reader and go on where its last write stopped, message boundaries or not.
    Client late(server_->port(), 4096);
    late.send("Aplayer2|pw_2|419|English|0|0|1|");
    EXPECT_EQ(late.read(2), "A|");
    EXPECT_EQ(watcher->flush(), "N|12|");
    late.send(repeat("T|", 16000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::string expected;
    for (int i = 0; i < 16000; ++i)
        expected += list.substr(0, list.size() - 5) + "N|12|";
    EXPECT_EQ(late.read(expected.size()), expected);
    EXPECT_EQ(late.flush(), "");
}

TEST_F(BadInputTest, AuthQueueFullGivesTheBusyAnswer) {
    // The accounts are made on a server of their own: a job whose answer has been sent still counts
    // against the pool until its worker is back, so the registrations could take a place below.
    begin();
    stopServer();
    cfg_.hashOps = 3;
    cfg_.hashMemBytes = 64ull << 20; // each login raises its account's hash to this cost: the three overlap
    cfg_.authQueue = 1;
    cfg_.authWorkers = 1;
    startServer();
    std::vector<std::unique_ptr<Client>> c;
    for (int i = 1; i <= 3; ++i)
        c.push_back(connect());
    auto loginLine = [](int i) {
        return "Aplayer" + std::to_string(i) + "|pw_" + std::to_string(i) + "|419|English|0|0|1|";
    };
    // Sent together: whichever the server reads first goes to the worker, the next waits in the queue
    // and the last finds the queue full, all long before the first hash is done. (Waiting between the
    // sends would let a fast machine finish that hash first.)
    for (int i = 0; i < 3; ++i)
        c[i]->send(loginLine(i + 1));
    int accepted = 0, refused = 0;
    for (auto& client : c) {
        // Production-cost hashes take seconds on a loaded machine under the sanitizers.
        const std::string got = client->read(2, 60000);
        accepted += got == "A|";
        refused += got == "B|";
    }
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(refused, 1);
}
