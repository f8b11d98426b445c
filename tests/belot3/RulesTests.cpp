// The rules of a trick in three-player Belote: which card may be played in each place, who
// wins and how many points, the forced cards that play themselves, the voids a card
// reveals, and the computer seats' card choice.
#include "Belot3Fixture.h"

namespace {
using namespace belot3_test;

constexpr int kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4, kNoTrumps = 5, kAllTrumps = 6;

class Rules : public Belot3Test {
  protected:
    // The cards before seat 1's: seat 3 leads one card (seat 1 second), or seats 2 and 3
    // play two (seat 1 third). The seats hold just the cards they play plus a spare.
    void TrickBeforeSeat1(int contract, const std::string& hand1, const std::string& before, int tricks = 0) {
        const std::vector<int> cards = Faces(before);
        const auto text = [&](std::size_t i) { return before.substr(3 * i, 2); };
        if (cards.size() == 1) {
            SetUpPlay(game, contract, hand1, "8C", text(0) + (tricks < 7 ? " 7S" : ""), 3, tricks);
            Put(3, text(0));
        } else {
            SetUpPlay(game, contract, hand1, text(0) + (tricks < 7 ? " 7S" : ""),
                      text(1) + (tricks < 7 ? " 7D" : ""), 2, tricks);
            Put(2, text(0));
            Put(3, text(1));
        }
        ASSERT_EQ(game.KoiENaRed, 1);
    }
};

TEST_F(Rules, WhichCardSeatOneMayPlaySecondAndThird) {
    struct Case {
        int contract;
        const char* hand;   // seat 1
        const char* before; // one card: seat 3 led; two: seats 2 and 3
        const char* card;
        bool allowed;
    };
    const Case cases[] = {
        // Second, a trump led: a trump, above the lead when possible.
        {kHearts, "TH QH 9C", "KH", "TH", true},
        {kHearts, "TH QH 9C", "KH", "QH", false},
        {kHearts, "QH 9C AD", "KH", "QH", true},
        {kHearts, "QH 9C AD", "KH", "9C", false},
        // Second, a plain lead: follow, else trump, else anything.
        {kClubs, "9S JH 9C", "AS", "JH", false},
        {kClubs, "AH JH 9C", "AS", "JH", false},
        {kClubs, "AH JH 9C", "AS", "9C", true},
        {kClubs, "AH JH KD", "AS", "JH", true},
        {kNoTrumps, "9S AH", "KS", "AH", false},
        {kAllTrumps, "JS KS AH", "AS", "KS", false},
        {kAllTrumps, "JS KS AH", "AS", "JS", true},
        // Third, a plain lead not trumped: a discard is free.
        {kClubs, "AH JH 9C", "AS KS", "JH", true},
        {kClubs, "AH JH 9C", "AS KS", "9C", true},
        {kClubs, "AH 9S", "AS KS", "AH", false},
        // Third, the second card trumped: overtrump when possible, else anything.
        {kClubs, "AH JC KD", "AS 9C", "AH", false},
        {kClubs, "AH JC KD", "AS 9C", "JC", true},
        {kClubs, "AH AC KD", "AS 9C", "AH", true},
        {kClubs, "AH AC KD", "AS 9C", "AC", true},
        // Third, trumps led: above both trumps when possible.
        {kHearts, "AH KH 9C", "QH TH", "KH", false},
        {kHearts, "AH KH 9C", "QH TH", "AH", true},
        {kHearts, "KH 9C", "QH TH", "KH", true},
        {kHearts, "KH 9C", "QH TH", "9C", false},
        // Third in all trumps: above the best card of the led suit.
        {kAllTrumps, "KS JS AH", "AS 9D", "KS", false},
        {kAllTrumps, "KS JS AH", "AS 9D", "JS", true},
        {kAllTrumps, "KS JS AH", "AS 9D", "AH", false},
        {kAllTrumps, "AS JS", "KS 9S", "AS", false},
        {kAllTrumps, "AS JS", "KS 9S", "JS", true},
        {kAllTrumps, "AS TS", "KS 9S", "AS", true},
        {kNoTrumps, "9S AH", "KS QD", "AH", false},
        {kNoTrumps, "AD AH", "KS QD", "AH", true},
    };
    for (const Case& c : cases) {
        TrickBeforeSeat1(c.contract, c.hand, c.before);
        const int slot = BelotTestProbe::PuskCard(game, Held(c.contract, c.card), 1);
        EXPECT_EQ(game.CanPlayCard(slot), c.allowed)
            << c.contract << ": " << c.hand << " after " << c.before << ", " << c.card;
    }
}

TEST_F(Rules, TheLeaderMayPlayAnyCardAndOnlyOnItsTurn) {
    SetUpPlay(game, kClubs, "9C AH KS", "9D TD", "JD QD", 1);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_TRUE(game.CanPlayCard(slot));
    EXPECT_FALSE(game.CanPlayCard(4)) << "an empty slot";
    struct Gate {
        const char* what;
        void (*set)(Belot3Players&);
    };
    const Gate gates[] = {
        {"before the play", [](Belot3Players& g) { g.Faza = 4; }},
        {"while a card flies", [](Belot3Players& g) { g.MoveFlag = 1; }},
        {"on seat 2's turn", [](Belot3Players& g) { g.KoiENaRed = 2; }},
        {"on seat 3's turn", [](Belot3Players& g) { g.KoiENaRed = 3; }},
        {"with the player's card on the table", [](Belot3Players& g) { g.MasaKarta[1] = 11; }},
    };
    for (const Gate& gate : gates) {
        SetUpPlay(game, kClubs, "9C AH KS", "9D TD", "JD QD", 1);
        gate.set(game);
        EXPECT_FALSE(game.CanPlayCard(1)) << gate.what;
    }
}

TEST_F(Rules, TrickWinnerAndPoints) {
    struct Case {
        int contract;
        const char* cards; // seats 1, 2, 3
        int leader;
        int tricksBefore;
        int winner;
        int points;
    };
    const Case cases[] = {
        {kHearts, "AS TS KS", 1, 0, 1, 25},    {kHearts, "AS 9H KS", 1, 0, 2, 29},
        {kHearts, "AS 9H JH", 1, 0, 3, 45},    {kHearts, "9C KD AD", 2, 0, 3, 15},
        {kNoTrumps, "AS TS KS", 2, 0, 1, 50},  {kNoTrumps, "9C JD 9D", 1, 0, 1, 4},
        {kAllTrumps, "9S AS JD", 2, 0, 1, 45}, {kAllTrumps, "JD 9S AS", 3, 0, 2, 45},
        {kClubs, "QC KD 9H", 2, 7, 1, 17},     {kNoTrumps, "QC KC 9D", 1, 7, 2, 34},
        {kSpades, "QS KS 9S", 3, 7, 3, 31},    {kDiamonds, "AH TH 9D", 1, 3, 3, 35},
    };
    for (const Case& c : cases) {
        const std::string cards = c.cards;
        SetUpPlay(game, c.contract, cards.substr(0, 2), cards.substr(3, 2), cards.substr(6, 2), c.leader,
                  c.tricksBefore);
        for (int i = 0; i < 3; ++i) {
            const int seat = (c.leader - 1 + i) % 3 + 1;
            Put(seat, cards.substr(std::size_t(3 * (seat - 1)), 2));
        }
        BelotTestProbe::DealPoints(game).fill(0);
        EXPECT_EQ(BelotTestProbe::Strelka(game), c.winner) << c.cards;
        EXPECT_EQ(game.BrVziatki, c.tricksBefore + 1);
        EXPECT_EQ(BelotTestProbe::DealPoints(game)[std::size_t(c.winner)], c.points) << c.cards;
        EXPECT_EQ(BelotTestProbe::DealPoints(game)[1] + BelotTestProbe::DealPoints(game)[2] +
                      BelotTestProbe::DealPoints(game)[3],
                  c.points);
    }
}

TEST_F(Rules, ForcedCardsPlayThemselves) {
    struct Case {
        int contract;
        const char* hand;
        const char* before; // empty: seat 1 leads
        int tricksBefore;
        const char* played; // empty: none is forced
    };
    const Case cases[] = {
        {kClubs, "KS", "", 7, "KS"},                // the last card, leading
        {kClubs, "KS", "AS", 7, "KS"},              // the last card
        {kNoTrumps, "KS AH QH", "AS", 5, "KS"},     // one card of the led suit
        {kNoTrumps, "KS QS AH", "AS", 5, ""},       //
        {kHearts, "QH AS 9C", "KH", 5, "QH"},       // one trump to a trump lead
        {kSpades, "9S AH KH", "AD", 5, "9S"},       // second, void: the one trump
        {kHearts, "JH QH 9C", "AH", 5, "JH"},       // second: one trump above the lead
        {kHearts, "JH 9H QH", "AH", 5, ""},         //
        {kAllTrumps, "JD KD QS", "AD", 5, "JD"},    // second: one card above the lead
        {kAllTrumps, "JD 9D QS", "AD", 5, ""},      //
        {kClubs, "JC AH KH", "AD 9C", 5, "JC"},     // third: the one trump, above the ruff
        {kClubs, "JC QC AH", "AD 9C", 5, "JC"},     // third: one trump above the ruff
        {kClubs, "JC QC AH", "AD AC", 5, "JC"},     //
        {kClubs, "JC 9C AH", "AD AC", 5, ""},       //
        {kClubs, "QC AH KH", "AD KD", 5, "QC"},     // third, untrumped: the one trump
        {kClubs, "QC KC AH", "AD KD", 5, ""},       //
        {kHearts, "JH QH 9C", "KH TH", 5, "JH"},    // third: one trump above both
        {kAllTrumps, "JD KD QS", "QD AD", 5, "JD"}, // third: one card above the second
        {kClubs, "9D KD", "", 6, ""},               // leading before the last trick
    };
    for (const Case& c : cases) {
        if (*c.before) {
            TrickBeforeSeat1(c.contract, c.hand, c.before, c.tricksBefore);
        } else {
            SetUpPlay(game, c.contract, c.hand, c.tricksBefore < 7 ? "TD 9H" : "TD",
                      c.tricksBefore < 7 ? "TS 9S" : "TS", 1, c.tricksBefore);
        }
        Belot3PlayersTestProbe::AvtomatichnoPuskane(game, &view);
        if (*c.played)
            EXPECT_EQ(OnTable(1), Face(c.played)) << c.hand << " after " << c.before;
        else
            EXPECT_EQ(game.MasaKarta[1], 0) << c.hand << " after " << c.before;
    }
}

TEST_F(Rules, PlayedCardsRevealVoids) {
    struct Case {
        int contract;
        const char* hands[3];
        int leader;
        const char* cards; // in playing order from the leader
        int seat, suit;    // the void expected after the trick
        bool marked;
    };
    const Case cases[] = {
        {kHearts, {"AS", "9D", "KS"}, 1, "AS 9D KS", 2, kSpades, true},
        {kHearts, {"AS", "9D", "KS"}, 1, "AS 9D KS", 3, kSpades, false},
        {kHearts, {"KH", "9D", "AH"}, 1, "KH 9D AH", 2, kHearts, true},
        // The queen of trumps under the king, second: no trump is left; third, it proves nothing.
        {kHearts, {"9C", "QH", "KH"}, 3, "KH 9C QH", 2, kHearts, false},
        {kHearts, {"QH", "9C", "KH"}, 3, "KH QH 9C", 1, kHearts, true},
        {kHearts, {"QH", "9C", "KH"}, 3, "KH QH 9C", 1, kClubs, false},
    };
    for (const Case& c : cases) {
        SetUpPlay(game, c.contract, c.hands[0], c.hands[1], c.hands[2], c.leader);
        const std::string cards = c.cards;
        for (int i = 0; i < 3; ++i) {
            const int seat = (c.leader - 1 + i) % 3 + 1;
            game.MoveFlag = 0;
            game.PlayCard(
                &view, seat,
                BelotTestProbe::PuskCard(game, Held(c.contract, cards.substr(std::size_t(3 * i), 2)), seat));
        }
        EXPECT_EQ(game.Niama[std::size_t(c.seat)][std::size_t(c.suit)] == 1, c.marked)
            << c.cards << ": seat " << c.seat << ", suit " << c.suit;
    }
}

TEST_F(Rules, AnnouncementsAreDeclaredWithTheFirstCard) {
    SetUpPlay(game, kHearts, "9C", "9D TD", "KS AS", 2);
    BelotTestProbe::Obiava1(game)[2] = 3;
    BelotTestProbe::Obiava1(game)[3] = 1;
    BelotTestProbe::Obiava2(game)[3] = 34;
    game.PlayCard(&view, 2, 9);
    EXPECT_EQ(BelotTestProbe::ObiavaKazana(game)[2][0], 1);
    EXPECT_EQ(BelotTestProbe::ObiavaKazana(game)[2][1], 0);
    EXPECT_EQ(BelotTestProbe::ObiavaKazana(game)[3][0], 0) << "seat 3 declares with its own card";
    game.MoveFlag = 0;
    game.PlayCard(&view, 3, 17);
    EXPECT_EQ(BelotTestProbe::ObiavaKazana(game)[3][0], 1);
    EXPECT_EQ(BelotTestProbe::ObiavaKazana(game)[3][1], 1);
}

TEST_F(Rules, TheComputerSeatsCard) {
    struct Case {
        int contract;
        const char* hands[3];
        int leader;
        const char* before; // the cards already on the table, from the leader
        const char* expected;
        int voidSeat = 0, voidSuit = 0; // a void the seat has shown before
    };
    const Case cases[] = {
        // Leading with trumps only: the highest when it is a master, else the lowest.
        {kHearts, {"9C", "JH 9H", "AH"}, 2, "", "JH"},
        {kHearts, {"JH", "9H AH", "KD"}, 2, "", "AH"},
        // A master of a suit an opponent can ruff is kept; a suit it lacks is led low.
        {kHearts, {"KD JD", "AS 9S 9D QD", "TD 9C AH"}, 2, "", "9S", 3, kSpades},
        {kHearts, {"KD JD", "AS 9S 9D QD", "TD 9C"}, 2, "", "AS"},
        // Second, void in the led suit with one trump that is a master: it must trump.
        {kHearts, {"AS", "JH 9D KC", "TS"}, 1, "AS", "JH"},
        // Second, a trump led: the highest when a master, else the lowest it may play.
        {kHearts, {"TH", "KH AH", "9H JH"}, 1, "TH", "AH"},
        {kHearts, {"TH", "KH JH", "9H AD"}, 1, "TH", "JH"},
        // Third over a ruff: the cheapest overtrump that is no master, else it must still overtrump.
        {kHearts, {"AS JH", "KH", "AH QD 9C"}, 1, "AS KH", "AH"},
        {kHearts, {"AS", "9H", "JH QD 9C"}, 1, "AS 9H", "JH"},
        {kHearts, {"AS", "9H", "KH QD 9C"}, 1, "AS 9H", "9C"},
        // Third, untrumped: the cheapest card that beats both, else the lowest of the suit.
        {kClubs, {"QS", "KS", "AS TS 9S"}, 1, "QS KS", "TS"},
        {kClubs, {"TS", "AS", "KS 9S QD"}, 1, "TS AS", "9S"},
        // No trumps: the lowest of the led suit, even when a higher one would win.
        {kNoTrumps, {"KS", "9S AS", "QD"}, 1, "KS", "9S"},
        {kNoTrumps, {"AS AD", "KS QD", "TS TD"}, 2, "", "QD"},
        {kNoTrumps, {"KS AD", "AS QD", "TS TD"}, 2, "", "AS"},
        // All trumps: the third seat ignores a second card of another suit.
        {kAllTrumps, {"QD", "9S", "KD JD"}, 1, "QD 9S", "KD"},
        {kAllTrumps, {"QD", "KD", "AD JD"}, 1, "QD KD", "AD"},
        {kAllTrumps, {"JD", "KD", "AD TD"}, 1, "JD KD", "TD"},
    };
    for (const Case& c : cases) {
        SetUpPlay(game, c.contract, c.hands[0], c.hands[1], c.hands[2], c.leader);
        const std::string before = c.before;
        for (std::size_t i = 0; 3 * i < before.size(); ++i)
            Put((c.leader - 1 + int(i)) % 3 + 1, before.substr(3 * i, 2));
        if (c.voidSeat) game.Niama[std::size_t(c.voidSeat)][std::size_t(c.voidSuit)] = 1;
        const int seat = game.KoiENaRed;
        const int slot = game.ChooseCard(seat);
        EXPECT_EQ(FaceInSlot(slot), Face(c.expected))
            << c.contract << ": seat " << seat << " after " << c.before;
        EXPECT_TRUE(game.IsLegal(seat, game.Karti[std::size_t(slot)]));
    }
}
} // namespace
