/*
 * Tests two-seat Schnapsen and Backgammon tables end to end. A host creates a table with "B", a
 * guest joins with "O", and the server relays "$" game messages between the seats while dropping
 * those that are out of place. The fixture registers player1 to player4 and raises the join rate
 * so that one account may join fifty times in a row. Each step sends from one client and flushes
 * both sender and receiver, so an empty result means the message was dropped or not echoed. A
 * third lobby player checks what the table list shows.
 */
#include "ServerHarness.h"

#include <set>

class TwoPlayerTest : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        cfg_.joinsPerMinute = 1000; // one account joins a Backgammon table 50 times in a row
        startServer();
        registerPlayers(4);
    }
};

TEST_F(TwoPlayerTest, SchnapsenFromCreationToAPlayedDeal) {
    auto p1 = lobby("player1");
    auto p2 = lobby("player2");
    auto p3 = lobby("player3");
    p1->flush();
    p2->flush();

    p1->send("BSchnapsen (66)|");
    EXPECT_EQ(p1->flush(), "");
    EXPECT_EQ(p2->flush(), "C|player1|Schnapsen (66)|1/2|CreateGame|0|");
    EXPECT_EQ(p3->flush(), "C|player1|Schnapsen (66)|1/2|CreateGame|0|");
    p2->send("Oplayer1|");
    EXPECT_EQ(p2->flush(), "");
    EXPECT_EQ(p1->flush(), "F|player2|");
    // A Schnapsen joiner takes the seat at once, so the lobby sees 2/2 before the game starts.
    EXPECT_EQ(p3->flush(), "D|player1|Schnapsen (66)|2/2|CreateGame|0|");
    p3->send("Oplayer1|");
    // A full table refuses the join with "O|".
    EXPECT_EQ(p3->flush(), "O|");
    p3->send("P|T|");
    EXPECT_EQ(p3->flush(), "C|player1|Schnapsen (66)|2/2|CreateGame|0|N|3|");
    // "F|" from the host starts the game, and the table's state becomes Play.
    p1->send("F|");
    EXPECT_EQ(p1->flush(), "");
    EXPECT_EQ(p3->flush(), "D|player1|Schnapsen (66)|2/2|Play|0|");

    std::string cards, expected;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 6; ++rank) {
            cards += "$c" + std::to_string(suit) + std::to_string(rank) + "|";
            expected += "$c|" + std::to_string(suit) + std::to_string(rank) + "|";
        }
    // The host sends "$b1|" and the 24 cards, suits 1 to 4 by ranks 1 to 6. The guest receives
    // each with a bar after its letter code, and the final "$c11|", a card already sent, is not
    // relayed.
    p1->send("$b1|" + cards + "$c11|");
    EXPECT_EQ(p1->flush(), "");
    EXPECT_EQ(p2->flush(), "$b|1|" + expected);

    // One message from one client, and what the other seat must receive; this is empty when the
    // message is dropped.
    struct Step {
        Client* from;
        std::string sent;
        Client* to;
        std::string got;
    };
    // Steps run in order against one deal. "R|" from the guest reaches the host as "$h|", while
    // "R|" from the host is not relayed. Chat inside the table arrives as "S|" rather than the
    // lobby's "R|".
    const std::vector<Step> steps = {
        {p2.get(), "$l3|", p1.get(), "$f|3|"},
        {p2.get(), "$l2|", p1.get(), ""}, // same trick
        {p1.get(), "$k5|", p2.get(), "$f|5|"},
        {p2.get(), "$a|", p1.get(), "$a|"},
        {p1.get(), "$a|", p2.get(), ""}, // one exchange per deal
        {p1.get(), "$d|", p2.get(), "$d|"},
        {p2.get(), "$d|", p1.get(), ""}, // closed once
        {p2.get(), "$l0|", p1.get(), ""},
        {p2.get(), "R|", p1.get(), "$h|"},
        {p1.get(), "R|", p2.get(), ""},
        {p2.get(), "$k1|$b1|$c11|$s1|$u|1|2|$v2|", p1.get(), ""}, // host letters from the guest
        {p1.get(), "L|$n1|11 : 7|", p2.get(), ""},
        {p2.get(), "Kplayer2 : gg|", p1.get(), "S|player2 : gg|"},
    };
    for (const Step& s : steps) {
        s.from->send(s.sent);
        EXPECT_EQ(s.from->flush(), "") << s.sent;
        EXPECT_EQ(s.to->flush(), s.got) << s.sent;
    }
    // None of the table's traffic reaches the lobby player.
    EXPECT_EQ(p3->flush(), "");

    p2->send("D|");
    EXPECT_TRUE(p2->closedGracefully());
    EXPECT_EQ(p1->flush(), "$g|player2|");
    // The table drops to 1/2 but stays in Play.
    EXPECT_EQ(p3->flush(), "D|player1|Schnapsen (66)|1/2|Play|0|N|2|");

    // Seat 2 is a computer now: a newcomer may ask to take it at the end of the deal.
    auto p4 = lobby("player4");
    p4->send("Oplayer1|");
    EXPECT_EQ(p4->flush(), "");
    // The host is asked, not the joiner: "$p|" names the newcomer and the seat.
    EXPECT_EQ(p1->flush(), "$p|player4|2|");
    p3->send("Oplayer1|"); // only one request at a time
    EXPECT_EQ(p3->flush(), "N|3|O|");
    // While the request is pending, player4 receives part of the host's traffic: "$s1" arrives as
    // "$q|1|" and "$u" as "$r|", while "$k1" and "$v2" are not relayed.
    p1->send("$k1|$s1|$u|7|3|$v2|");
    EXPECT_EQ(p1->flush(), "");
    EXPECT_EQ(p4->flush(), "$q|1|$r|7|3|");
    // The next deal's "$b2|" is relayed to the requester as well.
    p1->send("$b2|");
    EXPECT_EQ(p1->flush(), "");
    EXPECT_EQ(p4->flush(), "$b|2|");
}

TEST_F(TwoPlayerTest, BackgammonMatchesAtTheFirstJoin) {
    auto watcher = lobby("player4");
    auto p1 = lobby("player1");
    p1->send("BBackgammon|");
    EXPECT_EQ(p1->flush(), "");
    // "N|2|" is the count from player1 entering, followed by the new table.
    EXPECT_EQ(watcher->flush(), "N|2|C|player1|Backgammon|1/2|CreateGame|0|");

    std::set<std::string> starters;
    // Fifty joins, each ended by the guest leaving, show that either seat may start. The guest's
    // starting digit sits at index 14, after "$a|player1|$b|".
    for (int run = 0; run < 50; ++run) {
        auto p2 = lobby("player2");
        p2->send("Oplayer1|");
        const std::string guest = p2->flush();
        const std::string host = p1->flush();
        // Backgammon starts at the first join: each side gets "$a|" with the other's name and
        // "$b|" with its own starting digit, and the host's digit is always the other one.
        ASSERT_TRUE(guest == "$a|player1|$b|1|" || guest == "$a|player1|$b|2|") << guest;
        EXPECT_EQ(host, "$a|player2|$b|" + std::string(guest[14] == '1' ? "2" : "1") + "|");
        starters.insert(host);
        if (run == 0) {
            EXPECT_EQ(watcher->flush(), "N|3|D|player1|Backgammon|2/2|Play|0|");
            auto p3 = lobby("player3");
            p3->send("Oplayer1|");
            EXPECT_EQ(p3->flush(), "O|");
            p2->send("$j0|$b1|"); // Backgammon has no in-game messages of its own
            EXPECT_EQ(p2->flush(), "");
            EXPECT_EQ(p1->flush(), "");
        }
        p2->send("D|");
        EXPECT_TRUE(p2->closedGracefully());
        EXPECT_EQ(p1->flush(), "$g|player2|");
    }
    // Both starting orders turned up; a fixed starter would give only one.
    EXPECT_EQ(starters.size(), 2u);
    watcher->flush();

    auto p2 = lobby("player2");
    p2->send("Oplayer1|");
    p2->flush();
    p1->flush();
    watcher->flush();
    // An abortive close by the host also ends the table: the guest gets "$g|" and the lobby gets
    // "E|".
    p1->reset();
    EXPECT_EQ(p2->read(11), "$g|player1|");
    EXPECT_EQ(watcher->read(10), "E|player1|");
}

TEST_F(TwoPlayerTest, BackgammonRelaysRollsMovesAndPassesBetweenTheSeats) {
    auto p1 = lobby("player1");
    auto p2 = lobby("player2");
    auto p3 = lobby("player3");
    p1->send("BBackgammon|");
    p2->send("Oplayer1|");
    p2->flush();
    p1->flush();
    p3->flush();
    struct Case {
        bool fromHost;
        const char* sent;
        const char* relayed; // "" when dropped
    };
    // Rolls 35 and 66 pass, while 70 and a single digit are dropped. Moves need four digits, and
    // 2500 and 0505 are dropped too. "$e" passes only bare and is relayed with an empty field.
    // Schnapsen letters such as $b, $a and $k go nowhere.
    const Case cases[] = {
        {true, "$d35|", "$d|35|"},     {false, "$d66|", "$d|66|"},    {false, "$m0003|", "$m|0003|"},
        {true, "$m2400|", "$m|2400|"}, {true, "$m1824|", "$m|1824|"}, {false, "$e|", "$e||"},
        {true, "$d70|", ""},           {true, "$d3|", ""},            {false, "$m2500|", ""},
        {false, "$m0505|", ""},        {true, "$m000|", ""},          {true, "$ex|", ""},
        {false, "$b1|", ""},           {true, "$a1|", ""},            {false, "$k1|", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        (c.fromHost ? p1 : p2)->send(c.sent);
        EXPECT_EQ((c.fromHost ? p2 : p1)->flush(), c.relayed);
        EXPECT_EQ((c.fromHost ? p1 : p2)->flush(), "");
    }
    // Nobody else at the table: a lobby player's roll reaches no one.
    p3->send("$d35|");
    EXPECT_EQ(p1->flush(), "");
    EXPECT_EQ(p2->flush(), "");
}
