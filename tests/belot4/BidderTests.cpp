// The computer bidder: the values of a hand per contract, their corrections, the strict
// thresholds, and when it doubles or redoubles.
#include "Belot4Fixture.h"

namespace {
using namespace belot4_test;

using Values = std::array<int, 7>;

// Every test here calls BidValues, ChooseBid or Anonsi for a single seat on a game reset by
// InitGame4, with the auction state written by hand.
class Bidder : public Belot4Test {
  protected:
    // The seat's six bidding slots (faces) in the order given; the auction empty.
    void Deal(int seat, const std::string& six, int leader) {
        // The reset comes first so that the hand, the leader and the cleared points written after
        // it are what the case sees.
        Belot4PlayersTestProbe::InitGame4(game);
        SetHand(game, seat, six);
        game.KoiPuskaParvi = leader;
        // Zeroed so that no earlier deal's game points reach the bid, since ChooseBid weighs the
        // points of the last deal.
        BelotTestProbe::GamePoints(game) = {};
    }
};

// The array is indexed by contract 1 to 6 with slot 0 unused, and it is compared whole. Worked
// from the first three cases: clubs 210 becomes 230 when seat 2 leads, 220 when the partner leads
// and 200 when an opponent leads. No trumps 170 becomes 210, 200 and 140, and all trumps 110
// becomes 150, 140 and 80.
TEST_F(Bidder, HandValuesPerContract) {
    struct Case {
        const char* what;
        const char* hand;
        int leader, standing, namedBy;
        Values values;
    };
    // JC AD TH 7S 8D KS: clubs 210, diamonds 125, hearts 110, spades 150, no trumps 170, all trumps 110.
    const char* hand = "JC AD TH 7S 8D KS";
    const Case cases[] = {
        {"seat 2 leads", hand, 2, 0, 0, {0, 230, 145, 130, 170, 210, 150}},
        {"the partner leads", hand, 4, 0, 0, {0, 220, 135, 120, 160, 200, 140}},
        {"an opponent leads", hand, 1, 0, 0, {0, 200, 115, 100, 140, 140, 80}},
        {"hearts stands: clubs and diamonds not valued",
         hand,
         2,
         3,
         1,
         {0, 20, 20, 130, 170 - 20, 210 - 20, 150 - 20}},
        {"the partner's clubs", hand, 2, 1, 4, {0, 230, 145 - 20, 130 - 20, 170 - 20, 210 - 50, 150 + 50}},
        {"four jacks in the five dealt",
         "JC JD JH JS 7C 8C",
         2,
         0,
         0,
         {0, 335, 290, 290, 290, 40, 360 + 200 + 40}},
        {"the fourth jack in the sixth slot",
         "JC JD JH 7C 8C JS",
         2,
         0,
         0,
         {0, 185, 140, 140, 140, 40, 360 + 40}},
    };
    for (const Case& c : cases) {
        Deal(2, c.hand, c.leader);
        game.Naddavane = c.standing;
        // A namedBy of 0 means nobody named the standing contract, so no mark is set. Otherwise
        // row namedBy, column standing records who named it, and that seat's side decides how the
        // values are corrected.
        if (c.namedBy) game.Obiavil[std::size_t(c.namedBy)][std::size_t(c.standing)] = 1;
        EXPECT_EQ(game.BidValues(2), c.values) << c.what;
    }
}

// ChooseBid's result is 0 to pass, 1 to 6 for a contract, 7 to double and 8 to redouble. Short
// value lists such as {0, 225} leave the rest zero. Kontra and Rekontra hold the seat that doubled
// or redoubled, or 0.
TEST_F(Bidder, ThresholdsDoublesAndRedoubles) {
    struct Case {
        const char* what;
        int seat, standing, namedBy, kontra, passes;
        Values values;
        int own, opposing; // game points of the last deal
        int bid;
    };
    const Case cases[] = {
        {"clubs at 225 passes", 2, 0, 0, 0, 0, {0, 225}, 0, 0, 0},
        {"clubs at 226 bids", 2, 0, 0, 0, 0, {0, 226}, 0, 0, 1},
        {"a tie goes to the lower contract", 2, 0, 0, 0, 0, {0, 0, 0, 250, 250}, 0, 0, 3},
        {"the highest over every lower value", 2, 0, 0, 0, 0, {0, 230, 240, 250, 260, 270, 280}, 0, 0, 6},
        {"only contracts above the standing one", 2, 3, 1, 0, 0, {0, 400, 0, 0, 0, 0, 0}, 0, 0, 0},
        {"an opponent's hearts doubled", 2, 3, 1, 0, 0, {0, 0, 0, 251, 0, 0, 400}, 0, 0, 7},
        {"not above the double value", 2, 3, 1, 0, 0, {0, 0, 0, 250, 0, 0, 0}, 0, 0, 0},
        {"the partner's contract is never doubled", 2, 3, 4, 0, 0, {0, 0, 0, 400, 0, 0, 0}, 0, 0, 0},
        {"the standing doubles after a pass", 3, 5, 2, 0, 1, {0, 0, 0, 0, 0, 0, 0}, 124, 138, 7},
        {"but not before a pass", 3, 5, 2, 0, 0, {0, 0, 0, 0, 0, 0, 0}, 124, 138, 0},
        {"an opponent's double redoubled", 2, 3, 2, 3, 0, {0, 0, 0, 271, 0, 0, 0}, 0, 0, 8},
        {"the own side's double is never redoubled", 2, 3, 1, 4, 0, {0, 0, 0, 400, 0, 0, 0}, 0, 0, 0},
        {"seat 3 redoubles no trumps above 290", 3, 5, 1, 2, 0, {0, 0, 0, 0, 0, 290, 0}, 0, 0, 0},
        {"seats 2 and 4 above 275", 4, 5, 2, 1, 0, {0, 0, 0, 0, 0, 276, 0}, 0, 0, 8},
        {"the standing redoubles after a pass", 4, 6, 2, 3, 1, {0, 0, 0, 0, 0, 0, 0}, 93, 95, 8},
    };
    for (const Case& c : cases) {
        Belot4PlayersTestProbe::InitGame4(game);
        game.Naddavane = c.standing;
        if (c.namedBy) game.Obiavil[std::size_t(c.namedBy)][std::size_t(c.standing)] = 1;
        game.Kontra = c.kontra;
        BelotTestProbe::BrPas(game) = c.passes;
        // Team gives 1 or 2, so 3 minus it is the other team, and the case's own and opposing
        // points land on the correct sides.
        BelotTestProbe::GamePoints(game)[std::size_t(Belot4Players::Team(c.seat))] = c.own;
        BelotTestProbe::GamePoints(game)[std::size_t(3 - Belot4Players::Team(c.seat))] = c.opposing;
        EXPECT_EQ(game.ChooseBid(c.seat, c.values), c.bid) << c.what;
    }
}

TEST_F(Bidder, TheBidIsAppliedToTheAuction) {
    // The same hand as the first HandValuesPerContract case with seat 2 leading, so clubs is
    // valued 230, above the 225 that passes.
    Deal(2, "JC AD TH 7S 8D KS", 2); // clubs at 230
    // Anonsi returns the same code as ChooseBid and also applies it: the contract, who named it
    // and the partner signal. It leaves the pass count at 0.
    EXPECT_EQ(Belot4PlayersTestProbe::Anonsi(game, 2), 1);
    EXPECT_EQ(game.Naddavane, 1);
    EXPECT_EQ(game.Obiavil[2][1], 1);
    EXPECT_EQ(game.Signal[2][1], 1) << "the bid suit is shown to the partner";
    EXPECT_EQ(BelotTestProbe::BrPas(game), 0);
    EXPECT_GE(game.Title.Find("Club"), 0);
    // The opponent after it holds clubs enough to double them.
    SetHand(game, 3, "JC 9C AC TC KH KS");
    // 7 is a double. It records seat 3 in Kontra, leaves the contract at clubs and does not count
    // as a pass.
    EXPECT_EQ(Belot4PlayersTestProbe::Anonsi(game, 3), 7);
    EXPECT_EQ(game.Kontra, 3);
    EXPECT_EQ(BelotTestProbe::BrPas(game), 0);
    EXPECT_EQ(game.Naddavane, 1);
    // Seat 4, with nothing, passes.
    SetHand(game, 4, "7C 8C 7D 8D 7H 8H");
    // A pass leaves the double in place and raises the pass count from 0 to 1.
    EXPECT_EQ(Belot4PlayersTestProbe::Anonsi(game, 4), 0);
    EXPECT_EQ(BelotTestProbe::BrPas(game), 1);
    EXPECT_EQ(game.Kontra, 3);
}
} // namespace
