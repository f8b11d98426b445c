/*
 * Drives a four-player Belote table through the server's relay: player1 hosts, later players ask
 * to join and are seated, and player6 watches the lobby from the start. Each test sends raw framed
 * messages from one client and checks, with flush, exactly what every other client receives,
 * including nothing where a message must be dropped. Messages addressed to a seat are relayed
 * under a shorter letter, so the host's "$aplayer3|" arrives at seat 2 as "$a|player3|".
 * RunningBeloteTest builds on the fixture by leaving a two-human game in the middle of a deal.
 * Tests then cover joining, leaving, resets and framing at that stage.
 */
#include "ServerHarness.h"

#include <thread>

using namespace std::chrono_literals;

// Four-player Belote: player1 hosts, player2..4 are seated (when asked), player5 watches the lobby.
class BeloteTest : public ServerTest {
  protected:
    // The watcher logs in before the host, so it sees every lobby change made after this; an empty
    // answer shows that creating a table sends nothing back to its host.
    void SetUp() override {
        ServerTest::SetUp();
        startServer();
        registerPlayers(6);
        watcher = lobby("player6");
        p[1] = lobby("player1");
        p[1]->send("BBelote 4 Players|");
        EXPECT_EQ(p[1]->flush(), "");
    }

    // Seats the given players (in seat order 2, 3, ...) and starts the game.
    void startWith(int humans) {
        // Seats are handed out in order from 2, so with humans = 2 player2 and player3 take seats
        // 2 and 3. The final flushes clear the join requests and lobby updates, so each test
        // starts with empty buffers.
        std::string seats;
        for (int i = 2; i < 2 + humans; ++i) {
            p[i] = lobby("player" + std::to_string(i));
            p[i]->send("Oplayer1|");
            EXPECT_EQ(p[i]->flush(), "");
            seats += "C" + std::to_string(i) + "player" + std::to_string(i) + "|";
        }
        p[1]->flush();
        p[1]->send("F|" + seats + "G|");
        EXPECT_EQ(p[1]->flush(), "");
        watcher->flush();
    }

    void expectQuiet(std::initializer_list<int> who) {
        for (int i : who)
            EXPECT_EQ(p[i]->flush(), "") << "player" << i;
    }

    std::unique_ptr<Client> watcher;
    // Indices 1 to 6 match the playerN account names; index 0 is never used.
    std::array<std::unique_ptr<Client>, 7> p;
};

TEST_F(BeloteTest, SeatingNamesFirstPlayerAndCards) {
    for (int i = 2; i <= 4; ++i) {
        p[i] = lobby("player" + std::to_string(i));
        p[i]->send("Oplayer1|");
        EXPECT_EQ(p[i]->flush(), "");
    }
    // Each join request reaches the host as F| with the name, in the order the requests were sent.
    EXPECT_EQ(p[1]->flush(), "F|player2|F|player3|F|player4|");
    // Each login raises the N| count, and the table line begins with C and then changes to D as
    // the seat count grows from 1/4 to 4/4.
    const std::string waiting =
        "N|2|C|player1|Belote 4 Players|1/4|CreateGame|0|N|3|D|player1|Belote 4 Players|2/4|CreateGame|0|"
        "N|4|D|player1|Belote 4 Players|3/4|CreateGame|0|N|5|D|player1|Belote 4 Players|4/4|CreateGame|0|";
    EXPECT_EQ(watcher->flush(), waiting);

    p[1]->send("F|C2player2|C3player3|C4player4|G|");
    EXPECT_EQ(p[1]->flush(), "");
    EXPECT_EQ(watcher->flush(), "D|player1|Belote 4 Players|4/4|Play|0|");
    expectQuiet({2, 3, 4});

    // The letters a, d and g carry names to seats 2, 3 and 4, and each seat receives them as
    // $a|name|.
    p[1]->send("$aplayer3|$aplayer4|$aplayer1|$dplayer4|$dplayer1|$dplayer2|$gplayer1|$gplayer2|$gplayer3|");
    EXPECT_EQ(p[1]->flush(), "");
    EXPECT_EQ(p[2]->flush(), "$a|player3|$a|player4|$a|player1|");
    EXPECT_EQ(p[3]->flush(), "$a|player4|$a|player1|$a|player2|");
    EXPECT_EQ(p[4]->flush(), "$a|player1|$a|player2|$a|player3|");

    // Likewise b, e and h go to seats 2, 3 and 4 and arrive as $b|n|.
    p[1]->send("$b4|$e3|$h2|");
    EXPECT_EQ(p[1]->flush(), "");
    EXPECT_EQ(p[2]->flush(), "$b|4|");
    EXPECT_EQ(p[3]->flush(), "$b|3|");
    EXPECT_EQ(p[4]->flush(), "$b|2|");

    std::string cards, expected;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 8; ++rank) {
            cards += "$c" + std::to_string(suit) + std::to_string(rank) + "|";
            expected += "$c|" + std::to_string(suit) + std::to_string(rank) + "|";
        }
    // Only the 32 cards for seat 2 reach player2. The extra $c11 and the rank 9 card reach nobody,
    // $i11 reaches seat 4 as $c|11|, and seat 3 gets nothing.
    p[1]->send(cards + "$c11|$c19|$i11|");
    EXPECT_EQ(p[1]->flush(), "");
    EXPECT_EQ(p[2]->flush(), expected);
    EXPECT_EQ(p[4]->flush(), "$c|11|");
    EXPECT_EQ(p[3]->flush(), "");
}

TEST_F(BeloteTest, BiddingPlayAnnouncementsReadinessAndLeaving) {
    startWith(3);
    p[1]->send("$b4|$e3|$h2|");
    p[1]->flush();
    for (int i = 2; i <= 4; ++i)
        p[i]->flush();

    // Each step: sender, bytes, and what every player receives.
    struct Step {
        int from;
        std::string sent;
        std::array<std::string, 5> got; // index 1..4
    };
    // The sender's slot in got is always empty, because nothing echoes back to it; the comments
    // mark steps that must reach nobody.
    const std::vector<Step> bidding = {
        {1, "$j0|", {"", "", "$d|0|", "$d|0|", "$d|0|"}},
        {3, "$m3|", {"", "", "", "", ""}}, // seat 2 is on turn
        {2, "$m3|", {"", "$d|3|", "", "$d|3|", "$d|3|"}},
        {3, "$m2|", {"", "", "", "", ""}}, // not above hearts
        {3, "$m7|", {"", "$d|7|", "$d|7|", "", "$d|7|"}},
        {4, "$m7|", {"", "", "", "", ""}}, // own team's contract, already doubled
        {4, "$m8|", {"", "$d|8|", "$d|8|", "$d|8|", ""}},
        {1, "$j0|", {"", "", "$d|0|", "$d|0|", "$d|0|"}},
        {2, "$m0|", {"", "$d|0|", "", "$d|0|", "$d|0|"}},
        {3, "$m0|", {"", "$d|0|", "$d|0|", "", "$d|0|"}},
        {4, "$m0|", {"", "", "", "", ""}}, // the auction is closed
        // play
        {1, "$q1|0|", {"", "", "$n|0|4|", "$n|0|3|", "$n|0|2|"}},
        {1, "$k2|", {"", "", "$f|2|", "$f|2|", "$f|2|"}},
        {1, "$k3|", {"", "", "", "", ""}}, // the host has no card left in this trick
        {2, "$r1|", {"", "$n|1|2|", "", "$n|1|4|", "$n|1|3|"}},
        {2, "$r1|", {"", "", "", "", ""}}, // announced already
        {2, "$p0|", {"", "$m|0|", "", "$m|0|", "$m|0|"}},
        {2, "$l5|", {"", "$f|5|", "", "$f|5|", "$f|5|"}},
        {2, "$l1|", {"", "", "", "", ""}},
        {3, "$l0|", {"", "", "", "", ""}},
        {3, "$l8|", {"", "$f|8|", "$f|8|", "", "$f|8|"}},
        {4, "$l3|", {"", "$f|3|", "$f|3|", "$f|3|", ""}},
        {4, "$r0|", {"", "", "", "", ""}}, // announcements only on the first trick
        {2, "$p0|", {"", "", "", "", ""}}, // the trick index is now 1
        {2, "$p1|", {"", "$m|1|", "", "$m|1|", "$m|1|"}},
        {2, "$b1|", {"", "", "", "", ""}}, // a host letter from a client
        {1, "$l1|", {"", "", "", "", ""}}, // a client letter from the host
        {2, "$c21|", {"", "", "", "", ""}},
        {1, "$k9|$b5|$q5|0|$u3|12345|0|C5player2|C2zed|", {"", "", "", "", ""}},
        // readiness
        {2, "R|", {"", "$h|", "", "", ""}},
        {3, "R|", {"", "$i|", "", "", ""}},
        {4, "R|", {"", "$j|", "", "", ""}},
        {1, "R|", {"", "", "", "", ""}},
        {1, "L|$n1|162 : 0|", {"", "", "", "", ""}},
    };
    for (const Step& step : bidding) {
        p[step.from]->send(step.sent);
        for (int i = 1; i <= 4; ++i) {
            // Reads the sender first and then wraps through the seats: from = 3 gives 3, 4, 1, 2.
            const int who = (step.from + i - 2) % 4 + 1; // the sender first: its input is handled
            EXPECT_EQ(p[who]->flush(), step.got[who]) << "player" << step.from << " sent " << step.sent;
        }
    }

    // A seated client leaves: everybody else is told, and the host plays that seat from now on.
    p[3]->send("D|");
    EXPECT_TRUE(p[3]->closedGracefully());
    EXPECT_EQ(p[1]->flush(), "$g|player3|");
    EXPECT_EQ(p[2]->flush(), "$g|player3|");
    EXPECT_EQ(p[4]->flush(), "$g|player3|");
    // The table drops to 3/4, and the lobby count falls from 5 to 4 because the connection is
    // gone.
    EXPECT_EQ(watcher->flush(), "D|player1|Belote 4 Players|3/4|Play|0|N|4|");
    p[1]->send("$k4|$k5|$k6|"); // host's own card and seat 3's, then one too many
    EXPECT_EQ(p[1]->flush(), "");
    EXPECT_EQ(p[2]->flush(), "$f|4|$f|5|");
    auto joiner = lobby("player5");
    joiner->send("Oplayer1|");
    EXPECT_EQ(joiner->flush(), "");
    // The seat left empty by player3 is offered to the next join request.
    EXPECT_EQ(p[1]->flush(), "$p|player5|3|");
}

// player1 hosts with player2 at seat 2 and two computer seats, in the play of a deal.
class RunningBeloteTest : public BeloteTest {
  protected:
    // The host sets seat 2's value and bids with $j1. Player2 bids $m0, and then the host sends
    // two more $j0, so the auction is closed before any test runs.
    void SetUp() override {
        BeloteTest::SetUp();
        startWith(1);
        p[1]->send("$b4|$j1|");
        p[1]->flush();
        p[2]->send("$m0|");
        EXPECT_EQ(p[2]->flush(), "$b|4|$d|1|");
        p[1]->send("$j0|$j0|");
        EXPECT_EQ(p[1]->flush(), "$d|0|");
        EXPECT_EQ(p[2]->flush(), "$d|0|$d|0|");
        p[5] = lobby("player5");
        watcher->flush();
    }
};

TEST_F(RunningBeloteTest, JoiningARunningGame) {
    p[5]->send("Oplayer1|");
    EXPECT_EQ(p[5]->flush(), "");
    EXPECT_EQ(p[1]->flush(), "$p|player5|3|");
    p[1]->send("$s3|1|$t3|Computer4|player1|player2|");
    EXPECT_EQ(p[1]->flush(), "");
    // Each name in the host's $t list reaches the joiner as $a|name|.
    EXPECT_EQ(p[5]->flush(), "$q|1|$a|Computer4|$a|player1|$a|player2|");
    p[1]->send("$k1|");
    EXPECT_EQ(p[1]->flush(), "");
    EXPECT_EQ(p[2]->flush(), "$f|1|");
    // The joiner has been accepted but not yet seated, so card relays skip it.
    EXPECT_EQ(p[5]->flush(), "");
    p[2]->send("$l4|");
    EXPECT_EQ(p[2]->flush(), "");
    EXPECT_EQ(p[1]->flush(), "$f|4|");
    EXPECT_EQ(p[5]->flush(), "");
    p[5]->send("Kplayer5 : hi|");
    EXPECT_EQ(p[5]->flush(), "");
    // Chat from an accepted joiner already reaches the table as S| lines.
    EXPECT_EQ(p[1]->flush(), "S|player5 : hi|");
    EXPECT_EQ(p[2]->flush(), "S|player5 : hi|");
    p[1]->send("$u3|16|0|$v3|$w3|player5|");
    EXPECT_EQ(p[1]->flush(), "");
    EXPECT_EQ(p[5]->flush(), "$r|16|0|");
    EXPECT_EQ(p[2]->flush(), "$s|2|player5|");
    // Seating the joiner leaves the listed count at 3/4.
    EXPECT_EQ(watcher->flush(), "D|player1|Belote 4 Players|3/4|Play|0|");
    p[1]->send("$b1|$e4|");
    EXPECT_EQ(p[1]->flush(), "");
    EXPECT_EQ(p[2]->flush(), "$b|1|");
    // The joiner now holds seat 3, so it receives the e letter as $b.
    EXPECT_EQ(p[5]->flush(), "$b|4|");
}

TEST_F(RunningBeloteTest, JoinRaces) {
    auto p4 = lobby("player4");
    p[5]->send("Oplayer1|");
    p[5]->flush();
    p4->send("Oplayer1|");
    p4->flush();
    // The two requests are given the free seats 3 and 4, in the order they arrived.
    EXPECT_EQ(p[1]->flush(), "$p|player5|3|$p|player4|4|");
    p4->send("D|");
    EXPECT_TRUE(p4->closedGracefully());
    EXPECT_EQ(p[1]->flush(), ""); // a requester's departure is told only when the host says yes
    p[1]->send("$s4|1|$t4|a|b|c|");
    // The departure is reported only when the host accepts that seat.
    EXPECT_EQ(p[1]->flush(), "$g|player4|");

    // Accepted, then gone before being seated.
    p[1]->send("$s3|1|");
    p[1]->flush();
    EXPECT_EQ(p[5]->flush(), "$q|1|");
    p[5]->send("D|");
    EXPECT_TRUE(p[5]->closedGracefully());
    EXPECT_EQ(p[1]->flush(), "$g|player5|");
    EXPECT_EQ(p[2]->flush(), "");
    p[1]->send("$u3|1|2|$v3|$w3|player5|");
    EXPECT_EQ(p[1]->flush(), "");
    // Seating messages for a joiner who has already left reach nobody.
    EXPECT_EQ(p[2]->flush(), "");

    // Refused.
    auto p6 = lobby("player3");
    p6->send("Oplayer1|");
    p6->flush();
    EXPECT_EQ(p[1]->flush(), "$p|player3|3|");
    p[1]->send("$s3|0|");
    p[1]->flush();
    EXPECT_EQ(p6->flush(), "$q|0|");
    p6->send("$l1|T|");
    // The refused client's $l1 is dropped, while T is answered with the lobby list, where the
    // table shows 2/4.
    EXPECT_EQ(p6->flush(), "C|player1|Belote 4 Players|2/4|Play|0|N|4|");
}

TEST_F(RunningBeloteTest, HostConnectionResetEndsTheGame) {
    p[5]->send("Oplayer1|");
    p[5]->flush();
    p[1]->send("$s3|1|");
    p[1]->flush();
    EXPECT_EQ(p[5]->flush(), "$q|1|");
    watcher->flush();
    p[1]->reset();
    // A reset host ends the table, and each remaining member receives P|.
    EXPECT_EQ(p[2]->read(2), "P|");
    EXPECT_EQ(p[5]->read(2), "P|");
    // 14 is the length of the expected string: the table is removed and the lobby count falls to
    // 3.
    EXPECT_EQ(watcher->read(14), "E|player1|N|3|");
    p[2]->send("R|$l1|");
    // After the game ends, the former member's R| and game letters get no answer.
    EXPECT_EQ(p[2]->flush(), "");
}

TEST_F(RunningBeloteTest, DisconnectInTheMiddleOfAMessage) {
    p[2]->send("$l");
    p[2]->reset();
    // 11 bytes is exactly "$g|player2|", and the later empty flush shows that the half-sent $l was
    // never relayed.
    EXPECT_EQ(p[1]->read(11), "$g|player2|");
    EXPECT_EQ(p[1]->flush(), "");
}

TEST_F(RunningBeloteTest, SplitAndJoinedMessages) {
    p[2]->send("Kplayer2 : h");
    // The pause makes it likely that the two halves arrive in separate reads, so the server has to
    // join them.
    std::this_thread::sleep_for(50ms);
    p[2]->send("i|");
    p[2]->send("Kplayer2 : a|Kplayer2 : b|");
    EXPECT_EQ(p[2]->flush(), "");
    EXPECT_EQ(p[1]->flush(), "S|player2 : hi|S|player2 : a|S|player2 : b|");
}

TEST_F(BeloteTest, EmptySeatNameBecomesAComputerName) {
    startWith(1);
    p[1]->send("$a|$a;x|");
    EXPECT_EQ(p[1]->flush(), "");
    // Both the empty name and the ";x" form reach seat 2 as Computer2.
    EXPECT_EQ(p[2]->flush(), "$a|Computer2|$a|Computer2|");
}

TEST_F(BeloteTest, HostAloneIsNotCountedAsDropping) {
    startWith(0);
    // Far more moves than the drop allowance, with nobody to relay them to.
    std::string moves;
    // 100 rounds give 200 moves, all sent in one write.
    for (int i = 0; i < 100; ++i)
        moves += "$j0|$k1|";
    p[1]->send(moves);
    EXPECT_EQ(p[1]->flush(), "");
}
