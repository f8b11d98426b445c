// Questions about the hands during play (SortCodes, and TrumpCodes above 100).
#include "BelotFixture.h"

namespace {
using belot_test::BelotTest;

// Checks the Belote hand queries on hands that the fixture's Hand helper puts into seat blocks,
// with seat p holding slots 8p-7 to 8p. Each test fills one or more seats, may set the trick count
// or the player count, and compares what a BelotTestProbe query returns: a slot, a card code, a
// count or a master flag. Card codes are the suit times ten plus a rank from 1 to 8. Trumps of the
// contract suit are coded above 100. The cases cover empty hands, out-of-range seats, tie breaks,
// played tricks, and the two- and three-player seat layouts.
class HandQueries : public BelotTest {
  protected:
    void SetUp() override {
        // Four seats are set here, so all four blocks of slots 1 to 32 are hands unless a test
        // lowers BrIgrachi.
        game.BrIgrachi = 4;
        game.Naddavane = 3; // hearts: the trumps are 101..108
    }
};

TEST_F(HandQueries, AnEmptyHandGivesItsFirstSlotOrNothing) {
    for (int player = 1; player <= 4; ++player) {
        // Queries that answer with a slot fall back to the seat's first slot (1, 9, 17 or 25) when
        // nothing is found, while card-valued queries answer 0.
        EXPECT_EQ(BelotTestProbe::PuskCard(game, 11, player), 8 * player - 7);
        EXPECT_EQ(BelotTestProbe::MinCard(game, player), 8 * player - 7);
        EXPECT_EQ(BelotTestProbe::GetSmallestCard(game, player), 0);
        EXPECT_EQ(BelotTestProbe::CheckNMCard(game, player, 1), 0);
        EXPECT_EQ(BelotTestProbe::CheckNGCard(game, player, 3), 0);
        EXPECT_EQ(BelotTestProbe::GetNextHigherCard(game, player, 11), 0);
        EXPECT_EQ(BelotTestProbe::GetVlastnaKarta(game, player), 0);
        EXPECT_EQ(BelotTestProbe::CountSuit(game, 2, player), 0);
        EXPECT_FALSE(BelotTestProbe::HasCard(game, 11, player, true));
    }
    EXPECT_FALSE(BelotTestProbe::IsCardInHands(game, 11));
    EXPECT_FALSE(BelotTestProbe::IsCardInHands(game, 0)) << "an empty slot is no card";
}

TEST_F(HandQueries, SeatsOutsideOneToFourFindNothing) {
    Hand(1, {11, 12});
    // Negative seats, seat 0 and any seat above 4 are all rejected, even though seat 1 holds two
    // clubs.
    for (int player : {-1, 0, 5, 11}) {
        EXPECT_EQ(BelotTestProbe::PuskCard(game, 11, player), 0);
        EXPECT_EQ(BelotTestProbe::MinCard(game, player), 0);
        EXPECT_EQ(BelotTestProbe::GetSmallestCard(game, player), 0);
        EXPECT_EQ(BelotTestProbe::CheckNMCard(game, player, 1), 0);
        EXPECT_EQ(BelotTestProbe::GetBigestCard(game, player, 1, 11, 0), 0);
        EXPECT_FALSE(BelotTestProbe::HasCard(game, 11, player, true));
        EXPECT_FALSE(BelotTestProbe::CheckBelot(game, 103, player));
        EXPECT_EQ(BelotTestProbe::DetectAnnouncements(game, true, player), 0);
    }
    // CountSuit treats seat 0 as a count over all hands, so it finds seat 1's two clubs; seat 5
    // still finds none.
    EXPECT_EQ(BelotTestProbe::CountSuit(game, 1, 0), 2) << "seat 0 counts every hand";
    EXPECT_EQ(BelotTestProbe::CountSuit(game, 1, 5), 0);
}

TEST_F(HandQueries, TheWeakestCardTieBreaksRunOppositeWays) {
    Hand(2, {11, 41, 42, 45}); // 7 of clubs; 7, 8 and queen of spades
    // GetSmallestCard returns a card code and, when ranks are equal, it takes the spade.
    EXPECT_EQ(BelotTestProbe::GetSmallestCard(game, 2), 41) << "spades first at equal order";
    // MinCard returns a slot and keeps the earlier one on a tie; slot 9 is seat 2's first slot,
    // which holds 11.
    EXPECT_EQ(BelotTestProbe::MinCard(game, 2), 9) << "the club is found first";
    Hand(2, {23, 101, 104});
    EXPECT_EQ(BelotTestProbe::MinCard(game, 2), 9) << "plain cards before trumps";
    EXPECT_EQ(BelotTestProbe::GetSmallestCard(game, 2), 23);
    Hand(2, {104, 106});
    EXPECT_EQ(BelotTestProbe::MinCard(game, 2), 9);
    // With only trumps in hand, MinCard still names slot 9 but GetSmallestCard has no plain card
    // to return.
    EXPECT_EQ(BelotTestProbe::GetSmallestCard(game, 2), 0) << "trumps are never the smallest plain card";
}

TEST_F(HandQueries, PlayedTricksShortenTheHand) {
    Hand(1, {11, 12, 13, 14, 15, 16, 17, 18});
    // Three tricks played leave 8 - 3 = 5 cards, so only slots 1 to 5 (codes 11 to 15) still count
    // as the hand.
    game.BrVziatki = 3;
    EXPECT_EQ(BelotTestProbe::CheckNGCard(game, 1, 1), 15);
    EXPECT_EQ(BelotTestProbe::CountSuit(game, 1, 1), 5);
    // Code 18 lies in slot 8, outside the five remaining slots, so the lookup falls back to seat
    // 1's first slot.
    EXPECT_EQ(BelotTestProbe::PuskCard(game, 18, 1), 1) << "slot 8 is no longer in the hand";
    EXPECT_TRUE(BelotTestProbe::HasCard(game, 18, 1, true)) << "HasCard looks at the whole block";
    EXPECT_FALSE(BelotTestProbe::HasCard(game, 16, 1, false)) << "slot 8p-2 is not among the first five";
    EXPECT_TRUE(BelotTestProbe::HasCard(game, 15, 1, false));
}

TEST_F(HandQueries, LowestHighestAndCountOfASuitFollowTheContract) {
    // Codes 31 and 33 are the plain-coded cards of suit 3; 102, 104 and 107 are the heart trumps.
    Hand(3, {11, 31, 33, 102, 104, 107});
    // Only the three trump codes are counted, so the plain 31 and 33 do not count as hearts under
    // this contract.
    EXPECT_EQ(BelotTestProbe::CountSuit(game, 3, 3), 3) << "hearts are trumps";
    EXPECT_EQ(BelotTestProbe::CheckNMCard(game, 3, 3), 102);
    EXPECT_EQ(BelotTestProbe::CheckNGCard(game, 3, 3), 107);
    EXPECT_EQ(BelotTestProbe::CheckNMCard(game, 3, 1), 11);
    // Seat 3 holds no suit 4 card, so the lowest card of that suit is 0.
    EXPECT_EQ(BelotTestProbe::CheckNMCard(game, 3, 4), 0);
    // Under contract 5, suit 3 is read from its plain codes, so 31, 33 and 38 count and give the
    // lowest and the highest.
    game.Naddavane = 5;
    Hand(3, {11, 31, 33, 38});
    EXPECT_EQ(BelotTestProbe::CountSuit(game, 3, 3), 3);
    EXPECT_EQ(BelotTestProbe::CheckNMCard(game, 3, 3), 31);
    EXPECT_EQ(BelotTestProbe::CheckNGCard(game, 3, 3), 38);
}

TEST_F(HandQueries, CountingEveryHandIncludesTheUndealtRestOfTwoPlayers) {
    // With two players, seats 1 and 2 play from slots 1 to 16, and the blocks of seats 3 and 4
    // hold the undealt cards.
    game.BrIgrachi = 2;
    Hand(1, {11});
    Hand(3, {12, 13}); // slots 17 to 24: the rest of the deck
    Hand(4, {14});
    // Counting over all hands (seat 0) still adds the blocks of seats 3 and 4: 11 + 12 + 13 + 14
    // gives 4 clubs.
    EXPECT_EQ(BelotTestProbe::CountSuit(game, 1, 0), 4);
    EXPECT_FALSE(BelotTestProbe::IsCardInHands(game, 12)) << "two players hold slots 1 to 16 only";
    EXPECT_TRUE(BelotTestProbe::IsCardInHands(game, 11));
}

TEST_F(HandQueries, NextHigherAndLowerStayInTheSuitOrAmongTheTrumps) {
    Hand(1, {12, 14, 17, 22, 101, 105, 108});
    struct Case {
        int card, higher, lower;
    };
    // Each case gives a probe card, the nearest held card above it and the nearest held card below
    // it, both in the probe's suit or both among the trumps. The probe need not be held: 13 lies
    // between the held 12 and 14. Codes 55 and 0 match nothing.
    const Case cases[] = {{13, 14, 12},    {11, 12, 0},   {18, 0, 17}, {21, 22, 0},
                          {104, 105, 101}, {108, 0, 105}, {55, 0, 0},  {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(BelotTestProbe::GetNextHigherCard(game, 1, c.card), c.higher) << c.card;
        EXPECT_EQ(BelotTestProbe::GetNextLowerCard(game, 1, c.card), c.lower) << c.card;
    }
}

TEST_F(HandQueries, TheCheapestCardThatBeatsTheTrick) {
    // Seat 4 holds the clubs 12, 14, 16 and 18 and the trumps 102, 105 and 107.
    Hand(4, {12, 14, 16, 18, 102, 105, 107});
    struct Case {
        int suit, best, second, expected;
    };
    const Case cases[] = {
        {1, 13, 0, 14},                        // the next card above the led one
        {1, 13, 15, 16},                       // above the second card of the suit too
        {1, 13, 23, 14},                       // a second card of another suit does not count
        {1, 13, 103, 0},                       // a trump on the table: no club wins, even the ace
        {1, 18, 0, 0},                         // nothing above the ace
        {1, 23, 0, 0},                         // the led card is not a club
        {3, 104, 0, 105},                      // trumps led: the cheapest higher trump
        {3, 104, 106, 107}, {3, 104, 15, 105}, // a plain second card is ignored
        {3, 31, 0, 0},                         // trumps asked but a plain card led
    };
    // Each case passes, in order, the suit asked for, the best card on the table and a second
    // card. Taking the second case as an example: the answer must beat both 13 and 15, so 14 is
    // passed over and 16 is chosen.
    for (const Case& c : cases)
        EXPECT_EQ(BelotTestProbe::GetBigestCard(game, 4, c.suit, c.best, c.second), c.expected)
            << c.suit << " " << c.best << " " << c.second;
}

TEST_F(HandQueries, MastersOfTwoAndThreePlayerGames) {
    struct Case {
        int players, player, card;
        bool master;
    };
    // The hands stay fixed while each case sets the player count: seat 1 holds 15 and 104, seat 2
    // holds 16 and 33, seat 3 holds 17 and 106.
    game.BrIgrachi = 3;
    Hand(1, {15, 104});
    Hand(2, {16, 33});
    Hand(3, {17, 106});
    const Case cases[] = {
        {3, 1, 15, false}, {3, 2, 16, false}, {3, 3, 17, true},  {3, 1, 104, false},
        {3, 3, 106, true}, {3, 2, 33, true},  {2, 1, 15, false}, {2, 2, 16, true},
        {2, 1, 104, true}, {4, 1, 11, true},  {3, 5, 11, true},  {3, 1, 0, true},
    };
    // With two players, seat 3's block is not counted as a hand, so 16 and 104 become masters. The
    // check also reports a master for four players, for seat 5 and for card 0, even where higher
    // clubs are held.
    for (const Case& c : cases) {
        game.BrIgrachi = c.players;
        EXPECT_EQ(BelotTestProbe::CheckVlastnaKarta(game, c.card, c.player), c.master)
            << c.players << " players, seat " << c.player << ", card " << c.card;
    }
}

TEST_F(HandQueries, TheHighestMasterPassesOverTheCardAlreadyOnTheTable) {
    game.BrIgrachi = 2;
    // Five tricks leave three slots. The 0 in slot 3 is the card already on the table, so the
    // search skips it and finds the ace 18.
    Hand(1, {13, 18, 0}); // seat 1 has put its third card on the table in trick 6
    Hand(2, {14, 35});
    game.BrVziatki = 5;
    EXPECT_EQ(BelotTestProbe::GetVlastnaKarta(game, 1), 18);
    Hand(1, {13, 15});
    Hand(2, {16, 35});
    // After six tricks, seat 1 holds only 13 and 15, and seat 2's 16 ranks above both, so no
    // master is found.
    game.BrVziatki = 6;
    EXPECT_EQ(BelotTestProbe::GetVlastnaKarta(game, 1), 0) << "the king of clubs is still out";
}

TEST_F(HandQueries, MastersAfterTheHandsAndTheTrick) {
    Hand(1, {15, 102});
    Hand(3, {12, 105});
    // CheckVlastnaKartaAfter takes no seat and looks across every hand.
    EXPECT_FALSE(BelotTestProbe::CheckVlastnaKartaAfter(game, 12)) << "its own hand counts too";
    EXPECT_TRUE(BelotTestProbe::CheckVlastnaKartaAfter(game, 15));
    EXPECT_FALSE(BelotTestProbe::CheckVlastnaKartaAfter(game, 102));
    EXPECT_TRUE(BelotTestProbe::CheckVlastnaKartaAfter(game, 105));
    EXPECT_TRUE(BelotTestProbe::CheckVlastnaKartaAfter(game, 60));
    // The trick's cards are checked as well: a higher club led in ParviPuska takes the master
    // status away from 15.
    game.ParviPuska = 16; // the king of clubs leads the trick
    EXPECT_FALSE(BelotTestProbe::CheckVlastnaKartaVziatka(game, 15));
    // ParviPuska is cleared so that only the fourth trick card is set in the next check.
    game.ParviPuska = 0;
    game.ChetvartiPuska = 16;
    EXPECT_TRUE(BelotTestProbe::CheckVlastnaKartaVziatka(game, 15)) << "the fourth card is not examined";
    // A trump played third beats the trump 105 but not the plain club 15.
    game.TretiPuska = 106;
    EXPECT_FALSE(BelotTestProbe::CheckVlastnaKartaVziatka(game, 105));
    EXPECT_TRUE(BelotTestProbe::CheckVlastnaKartaVziatka(game, 15))
        << "a trump is no higher card of the suit";
}

TEST_F(HandQueries, SlotOfACard) {
    Hand(2, {21, 22, 23});
    // Seat 2's three cards fill slots 9 to 11, so 23 is found in slot 11.
    EXPECT_EQ(BelotTestProbe::PuskCard(game, 23, 2), 11);
    EXPECT_EQ(BelotTestProbe::PuskCard(game, 24, 2), 9);
    // The empty slots 12 to 16 do not match code 0, so the lookup falls back to slot 9.
    EXPECT_EQ(BelotTestProbe::PuskCard(game, 0, 2), 9) << "an empty slot is not a card";
}
} // namespace
