// The card rules the computer players share (SortCodes; TrumpCodes above 100).
#include "BelotFixture.h"

namespace {
using belot_test::BelotTest;

class ComputerRules : public BelotTest {
  protected:
    void SetUp() override {
        game.BrIgrachi = 4;
        game.Naddavane = 1; // clubs
    }
};

TEST_F(ComputerRules, WhichTrumpToRuffWith) {
    struct Case {
        std::vector<int> mine;
        std::vector<int> others; // seat 2's hand
        int expected;
    };
    const Case cases[] = {
        {{107, 108}, {}, 0},           // two trumps, the higher a master
        {{102, 104}, {105}, 104},      // two trumps, the higher beaten by the 10 elsewhere
        {{108, 21}, {}, 108},          // a single trump, even the J
        {{106, 107, 108}, {101}, 0},   // J, 9 and A
        {{101, 102, 104}, {103}, 104}, // K and 8, the Q still in another hand
        {{101, 104, 107}, {106}, 0},   // the 9 and the K while the A is in play
        {{101, 104, 107}, {}, 107},    // the 9 and the K, A and 10 gone
        {{101, 105, 107}, {106}, 0},   // the 9 and the 10 while the A is in play
        {{103, 105, 106}, {}, 106},    // the A with the 10
        {{101, 102, 103}, {}, 0},      // nothing high
    };
    for (const Case& c : cases) {
        Hand(1, c.mine);
        Hand(2, c.others);
        EXPECT_EQ(BelotTestProbe::Cakane(game, 1), c.expected)
            << c.mine.size() << " trumps, highest " << c.mine.back();
    }
}

TEST_F(ComputerRules, OnlyFourPlayerGamesUseTheLeadRules) {
    game.BrIgrachi = 2;
    Hand(1, {11, 32});
    EXPECT_EQ(BelotTestProbe::PuskDrBMinCard(game, 1), 0);
    EXPECT_EQ(BelotTestProbe::PuskDrBMaxCard(game, 1), 0);
    game.BrIgrachi = 4;
    game.Naddavane = 5; // no trumps
    Hand(1, {11, 32});
    Hand(2, {12});
    EXPECT_EQ(BelotTestProbe::PuskDrBMinCard(game, 1), 1) << "a lone 7 of clubs that is not a master";
}

TEST_F(ComputerRules, LeadingHighCards) {
    // Clubs are trumps; after six tricks p holds the A and Q of hearts, the 10 and K gone.
    game.BrVziatki = 6;
    Hand(1, {35, 38});
    Hand(2, {31, 32});
    EXPECT_EQ(BelotTestProbe::PuskDrBMaxCard(game, 1), BelotTestProbe::PuskCard(game, 38, 1));
    game.BrVziatki = 0;
    // The Q and 9 of spades, the J of spades gone.
    Hand(1, {43, 45});
    Hand(2, {48, 41});
    EXPECT_EQ(BelotTestProbe::PuskDrBMaxCard(game, 1), BelotTestProbe::PuskCard(game, 45, 1));
}

TEST_F(ComputerRules, SafeWinnersAvoidARuff) {
    game.KoiPuskaParvi = 1;
    Hand(1, {28, 38});
    Hand(2, {101, 31}); // next seat: void in diamonds and holds a trump
    Hand(4, {21, 32});
    EXPECT_EQ(BelotTestProbe::PuskVlastnaKarta(game, 1, 2, 3, 4), BelotTestProbe::PuskCard(game, 38, 1))
        << "the ace of diamonds is skipped";
    // A trump was led: no seat but the leader answers.
    game.KoiPuskaParvi = 4;
    game.ParviPuska = 105;
    EXPECT_EQ(BelotTestProbe::PuskVlastnaKarta(game, 1, 2, 3, 4), 0);
}

TEST_F(ComputerRules, DrawingOutTheMasterOnlyInAllTrumps) {
    Hand(1, {21, 23, 27});
    Hand(2, {28});
    EXPECT_EQ(BelotTestProbe::CheckIzbivane(game, 1, 3), 0);
    EXPECT_EQ(game.Signal[1][2], 0);
    game.Naddavane = 6;
    EXPECT_EQ(BelotTestProbe::CheckIzbivane(game, 1, 3), BelotTestProbe::PuskCard(game, 21, 1))
        << "the 9 with three cards, the J elsewhere";
    EXPECT_EQ(game.Signal[1][2], 1);
    game.Signal[1][2] = 0;
    game.SuitMark[3][2] = 1;
    EXPECT_EQ(BelotTestProbe::CheckIzbivane(game, 1, 3), 0) << "the partner's mark stops it";
}
} // namespace
