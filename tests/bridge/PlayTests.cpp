// After the auction the local player's cards go to the table one by one; before it, or
// while a trick arrow shows, a click does nothing.
#include "BridgeFixture.h"

#include <vector>

namespace {
using namespace bridge_test;

// Each test starts after a full auction. Dealer 1 is the local seat, it bids 1 No Trump (level 1,
// strain 5), and the computers pass.
class Play : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        DealBy(1);
        calls = {Bid(1, 5)};
        Auction();
        ASSERT_EQ(game.Faza, Bridge::kBiddingOver);
    }
    // Seat 1's hand, slots 1 to 13.
    std::vector<int> Hand() const {
        return std::vector<int>(game.Karti.begin() + 1, game.Karti.begin() + 14);
    }
    // Ticks until the card in flight reaches its place.
    void Land() {
        ASSERT_TRUE(TickUntil([&] { return !game.MoveFlag; }));
    }
};

// x = 100 + 2 * 42 + 41 = 225 is the last pixel of card 3's strip, so before[2] is played.
TEST_F(Play, AClickOnACardStripSendsItToTheTableAndTheHandCloses) {
    const std::vector<int> before = Hand();
    // Card 3: its visible strip is 42 pixels wide.
    game.OnLButtonDown(&view, 100 + 2 * 42 + 41, 407 + 50);
    EXPECT_EQ(game.MasaKarta[1], before[2]);
    EXPECT_EQ(game.ParviPuska, before[2]) << "dealer 1 bid first, so seat 1 leads";
    // The turn passes to seat 2.
    EXPECT_EQ(game.KoiENaRed, 2);
    Land();
    EXPECT_EQ(game.KartiXY[53].x, 360);
    EXPECT_EQ(game.KartiXY[53].y, 270);
    std::vector<int> expected = before;
    // The hand closes up the gap and its last slot is left empty.
    expected.erase(expected.begin() + 2);
    expected.push_back(0);
    EXPECT_EQ(Hand(), expected);
    // The next click replaces the table card.
    game.OnLButtonDown(&view, 101, 408);
    EXPECT_EQ(game.MasaKarta[1], before[0]);
    Land();
    // After two plays the 11 remaining cards fill slots 1 to 11, so the former last card,
    // before[12], ends up in slot 11.
    EXPECT_EQ(game.Karti[12], 0);
    EXPECT_EQ(game.Karti[11], before[12]);
}

// Hand rectangles include their left and top edges but not their right and bottom ones: x 142 is
// already card 2, and x 675 or y 503 hit nothing.
TEST_F(Play, WhereAClickPlays) {
    struct Case {
        POINT at;
        int slot; // 0: nothing
    };
    const Case cases[] = {
        {{100, 407}, 1},  {{141, 502}, 1},  {{142, 407}, 2}, {{603, 450}, 12},
        {{604, 450}, 13}, {{674, 502}, 13}, {{675, 450}, 0}, {{99, 450}, 0},
        {{300, 406}, 0},  {{300, 503}, 0},  {{360, 270}, 0}, {{20, 100}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BridgeTestProbe::SlotAt(game, c.at), c.slot) << c.at.x << "," << c.at.y;
    // After a play the whole-card rectangle stays at place 13: the new last card is hit
    // only on its left strip.
    BridgeTestProbe::PuskaneNaKartta(game, &view, 13);
    Land();
    // After the play, slot 13 is empty, so its rectangle finds no card. Card 12 is hit only on its
    // strip, from 562 to 604.
    EXPECT_EQ(BridgeTestProbe::SlotAt(game, {604, 450}), 0);
    EXPECT_EQ(BridgeTestProbe::SlotAt(game, {570, 450}), 12);
    EXPECT_EQ(BridgeTestProbe::SlotAt(game, {610, 450}), 0) << "beyond the strip of card 12";
}

TEST_F(Play, ClicksBeforeTheAuctionEndsOrUnderAnArrowDoNothing) {
    // A nonzero StrelkaKam means a trick arrow is showing.
    game.StrelkaKam = 2;
    game.OnLButtonDown(&view, 101, 408);
    EXPECT_EQ(game.MasaKarta[1], 0);
    game.StrelkaKam = 0;
    // The phase is set back to bidding, so the click comes before the auction has ended.
    game.Faza = Bridge::kBidding;
    game.OnLButtonDown(&view, 101, 408);
    EXPECT_EQ(game.MasaKarta[1], 0);
    EXPECT_EQ(game.Karti[13] != 0, true);
    // The turn and trick-end ticks change nothing.
    const auto karti = game.Karti;
    // Timers 3 and 4 must leave the hands as they are outside the play phase.
    game.OnTimer3(&view);
    game.OnTimer4(&view);
    EXPECT_EQ(game.Karti, karti);
}

// RemoveFromHand returns the slot it emptied: the last slot of the card's block (20 gives 26).
// Slots outside 1 to 52 give 0.
TEST_F(Play, RemoveFromHandClosesTheGapInEveryBlock) {
    struct Case {
        int slot, emptied;
    };
    const Case cases[] = {{1, 13}, {13, 13}, {20, 26}, {52, 52}, {0, 0}, {53, 0}};
    for (const Case& c : cases) {
        // A marker in table slot 53 shows whether a call outside the hands wrote there.
        game.Karti[53] = 999;
        const int first = c.slot >= 1 && c.slot <= 52 ? Bridge::HandFirst((c.slot - 1) / 13 + 1) : 0;
        for (int i = 0; first && i < 13; ++i)
            game.Karti[std::size_t(first + i)] = 100 + i + 2;
        EXPECT_EQ(BridgeTestProbe::RemoveFromHand(game, c.slot), c.emptied);
        if (!first) continue;
        // Cards after the removed one shift down by one, so the expected code skips the removed
        // card.
        for (int i = 0, card = 2; i < 12; ++i, ++card) {
            if (first + i == c.slot) ++card;
            EXPECT_EQ(game.Karti[std::size_t(first + i)], 100 + card);
        }
        EXPECT_EQ(game.Karti[std::size_t(first + 12)], 0);
    }
    EXPECT_EQ(game.Karti[53], 999) << "a slot outside the hands changes nothing";
}

// Strelka returns the seat that wins the trick and adds one to BrVziatki. ParviPuska is the led
// card's code, so the lead suit is its hundreds.
TEST_F(Play, TheTrickWinner) {
    struct Case {
        std::array<int, 5> table; // by seat
        int lead;
        int winner;
    };
    // 214 wins in the led suit 2. Trump 514 beats the lead 310. 312 is the highest of suit 3. With
    // no lead card (0) the result is seat 1.
    const Case cases[] = {
        {{0, 210, 214, 302, 212}, 210, 2},
        {{0, 310, 514, 502, 212}, 310, 2},
        {{0, 310, 414, 302, 312}, 312, 4},
        {{0, 110, 414, 302, 312}, 0, 1},
    };
    for (const Case& c : cases) {
        game.MasaKarta = c.table;
        game.ParviPuska = c.lead;
        game.BrVziatki = 0;
        EXPECT_EQ(BridgeTestProbe::Strelka(game), c.winner);
        EXPECT_EQ(game.BrVziatki, 1);
    }
}
} // namespace
