/*
 * Drives the server's lobby through the harness: each test logs players in, sends them into the
 * lobby with "T|" and checks the exact bytes every client receives. Client::flush returns only
 * what arrived before the answer to its probe, so an empty string means nothing was sent to that
 * client. The fixture starts an in-process server and registers player1 to player5 plus intruder,
 * while JoinAgainTest runs the server program instead. The tests cover the player count and table
 * list, chat relaying and its filters, refused or unseated joins, a host leaving, and a long table
 * list.
 */
#include "ServerHarness.h"

class LobbyTest : public ServerTest {
  protected:
    // Order matters here: the base SetUp fills cfg_, startServer reads it, and accounts can only
    // be registered once the server listens.
    void SetUp() override {
        ServerTest::SetUp();
        startServer();
        registerPlayers(5);
        registerAccount("intruder");
    }
};

TEST_F(LobbyTest, CountListAndChat) {
    std::string list;
    // lobby() stores what the entering player received, which here is only the player count
    // "N|1|".
    auto p1 = lobby("player1", &list);
    EXPECT_EQ(list, "N|1|");
    auto p2 = lobby("player2", &list);
    EXPECT_EQ(list, "N|2|");
    // A player already in the lobby is sent the new count when someone else enters.
    EXPECT_EQ(p1->flush(), "N|2|");

    p2->send("Kplayer2 : hi|");
    EXPECT_EQ(p2->flush(), ""); // no echo
    EXPECT_EQ(p1->flush(), "R|player2 : hi|");
    p2->send("Kplayer1 : hi|"); // the name part is never trusted
    EXPECT_EQ(p2->flush(), "");
    // The relayed line carries the sender's own name, player2, and not the one written in the
    // message.
    EXPECT_EQ(p1->flush(), "R|player2 : hi|");
    p1->send("Kplayer1 : \xC7\xE4\xF0\xE0\xE2\xE5\xE9|");
    EXPECT_EQ(p1->flush(), "");
    EXPECT_EQ(p2->flush(), "R|player1 : \xC7\xE4\xF0\xE0\xE2\xE5\xE9|");
    // Each of these is dropped: a double quote, the bytes 0xFB and 0x98, and a text of 81 letters.
    // None of them is relayed, and the sender gets no answer.
    for (const std::string& bad :
         std::vector<std::string>{"Kplayer2 : a\"b|", "Kplayer2 : \xFB|", "Kplayer2 : \x98|",
                                  "Kplayer2 : " + std::string(81, 'a') + "|"})
        p2->send(bad);
    EXPECT_EQ(p2->flush(), "");
    EXPECT_EQ(p1->flush(), "");

    auto p3 = lobby("player3");
    p3->send("BSchnapsen (66)|");
    EXPECT_EQ(p3->flush(), "");
    auto p4 = lobby("player4");
    p4->send("BBelote 4 Players|");
    EXPECT_EQ(p4->flush(), "");
    lobby("player5", &list);
    // A newcomer first gets one "C" entry per open table, in the order they were created here,
    // with host, game, seats taken over seats, state and a trailing 0, and then the count.
    EXPECT_EQ(list,
              "C|player3|Schnapsen (66)|1/2|CreateGame|0|C|player4|Belote 4 Players|1/4|CreateGame|0|N|5|");
}

TEST_F(LobbyTest, ChatIsLimitedToFiveLinesPerWindow) {
    auto p1 = lobby("player1");
    auto p2 = lobby("player2");
    for (int i = 0; i < 6; ++i)
        p2->send("Kplayer2 : line" + std::to_string(i) + "|");
    EXPECT_EQ(p2->flush(), "");
    // The leading "N|2|" is the count sent when player2 entered, which player1 has not read yet.
    EXPECT_EQ(p1->flush(), "N|2|R|player2 : line0|R|player2 : line1|R|player2 : line2|R|player2 : line3|"
                           "R|player2 : line4|");
}

// The host's ignore list decides every join: a player refused through it once reaches the host again
// at her next join, and waits for a seat once the host no longer ignores her. Run on the server
// program itself.
class JoinAgainTest : public ServerTest {};

TEST_F(JoinAgainTest, EveryJoinReachesTheHostWhoseIgnoreListDecides) {
    startProcess();
    registerPlayers(5);
    registerAccount("intruder");
    auto watcher = lobby("player5");
    auto host = lobby("player1");
    host->send("BBelote 4 Players|");
    EXPECT_EQ(host->flush(), "");
    auto intruder = lobby("intruder");
    intruder->send("Oplayer1|");
    // A join goes to the host first as "F|name|", and the joiner gets nothing yet.
    EXPECT_EQ(host->flush(), "F|intruder|");
    watcher->flush();
    host->send("$xintruder|"); // she is on the host's ignore list
    EXPECT_EQ(host->flush(), "");
    EXPECT_EQ(intruder->flush(), "$t|T|You can't connect with this game|");
    // The refusal took no seat, so the lobby still sees 1/4.
    EXPECT_EQ(watcher->flush(), "D|player1|Belote 4 Players|1/4|CreateGame|0|");
    // The host has taken her off the list: her next join is the host's to answer again.
    intruder->send("T|Oplayer1|");
    // "T|" returns her to the lobby, which resends the list and count. The join that follows goes
    // to the host again.
    EXPECT_EQ(intruder->flush(), "C|player1|Belote 4 Players|1/4|CreateGame|0|N|3|");
    EXPECT_EQ(host->flush(), "F|intruder|");
    // This time she holds a seat while she waits, so the table shows 2/4.
    EXPECT_EQ(watcher->flush(), "D|player1|Belote 4 Players|2/4|CreateGame|0|");
    host->send("$xplayer9|"); // not a pending joiner
    EXPECT_EQ(host->flush(), "");
    EXPECT_EQ(intruder->flush(), "");
}

TEST_F(LobbyTest, UnseatedJoinersAreToldTheGameBeganWithoutThem) {
    auto watcher = lobby("intruder");
    auto host = lobby("player1");
    host->send("BBelote 4 Players|");
    EXPECT_EQ(host->flush(), "");
    std::vector<std::unique_ptr<Client>> joiners;
    for (int i = 2; i <= 5; ++i) {
        joiners.push_back(lobby("player" + std::to_string(i)));
        joiners.back()->send("Oplayer1|");
        EXPECT_EQ(joiners.back()->flush(), "");
    }
    EXPECT_EQ(host->flush(), "F|player2|F|player3|F|player4|F|player5|");
    watcher->flush();
    // The host seats player2 to player4 with C2 to C4 and starts with "G|". Only player5, who is
    // left out, is told "K|".
    host->send("F|C2player2|C3player3|C4player4|G|");
    EXPECT_EQ(host->flush(), "");
    EXPECT_EQ(watcher->flush(), "D|player1|Belote 4 Players|4/4|Play|0|");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(joiners[i]->flush(), "");
    EXPECT_EQ(joiners[3]->flush(), "K|");
    // A game message from a player without a seat reaches no one.
    joiners[3]->send("$l1|");
    EXPECT_EQ(joiners[3]->flush(), "");
    EXPECT_EQ(host->flush(), "");
}

TEST_F(LobbyTest, HostLeavingAWaitingRoomEndsTheTable) {
    auto watcher = lobby("player5");
    auto host = lobby("player1");
    host->send("BSchnapsen (66)|");
    EXPECT_EQ(host->flush(), "");
    auto p2 = lobby("player2");
    p2->send("Oplayer1|");
    EXPECT_EQ(p2->flush(), "");
    EXPECT_EQ(host->flush(), "F|player2|");
    watcher->flush();
    // "D|" from the host closes its connection, sends the waiting joiner "P|", and tells the lobby
    // "E|" for the table along with the new count.
    host->send("D|");
    EXPECT_TRUE(host->closedGracefully());
    EXPECT_EQ(p2->flush(), "P|");
    EXPECT_EQ(watcher->flush(), "E|player1|N|2|");
    p2->send("$l1|");
    EXPECT_EQ(p2->flush(), "");
}

TEST_F(LobbyTest, CreateAndJoinRefusals) {
    auto p1 = lobby("player1");
    p1->send("BChess|");
    // Chess is not accepted as a table's game, so the creator is answered "P|".
    EXPECT_EQ(p1->flush(), "P|");
    p1->send("T|Oplayer1|"); // own name: no such table
    // "T|" resends the count, then "O|" refuses the join.
    EXPECT_EQ(p1->flush(), "N|1|O|");
    p1->send("P|T|Onobody|");
    EXPECT_EQ(p1->flush(), "N|1|O|");
}

TEST_F(LobbyTest, ALongListArrivesWhole) {
    std::vector<std::unique_ptr<Client>> hosts;
    // 150 tables, each with its own host account. The newcomer's single flush must return all of
    // them whole and in order.
    for (int i = 0; i < 150; ++i) {
        const std::string name = "h" + std::to_string(i);
        registerAccount(name);
        hosts.push_back(lobby(name));
        hosts.back()->send("BBackgammon|");
    }
    for (auto& h : hosts)
        h->flush();
    std::string list;
    lobby("player1", &list);
    std::string expected;
    for (int i = 0; i < 150; ++i)
        expected += "C|h" + std::to_string(i) + "|Backgammon|1/2|CreateGame|0|";
    // 151 is the 150 hosts plus the newcomer.
    expected += "N|151|";
    EXPECT_EQ(list, expected);
}
