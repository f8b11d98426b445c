// The Bridge deal: the dealer's order, the deck stack, the end of the deal, the sorted hands.
#include "BridgeFixture.h"

#include "Random.h"

#include <algorithm>
#include <vector>

namespace {
using namespace bridge_test;

class Deal : public BridgeTest {};

// KartaZaRazdavane is called by hand, with no timers. The first six and last four slots are
// checked against each dealer's order, and each slot must appear once. Dealer 1 gives 1, 14, 27,
// 40, then 2, 15: one card to each block of 13 in turn.
TEST_F(Deal, EachDealerHasItsOrderAndTheDeckThinsAsItGoes) {
    struct Case {
        int dealer;
        std::vector<int> start, end;
    };
    const Case cases[] = {
        {1, {1, 14, 27, 40, 2, 15}, {13, 26, 39, 52}},
        {2, {40, 1, 14, 27, 41, 2}, {52, 13, 26, 39}},
        {3, {27, 40, 1, 14, 28, 41}, {39, 52, 13, 26}},
        {4, {14, 27, 40, 1, 15, 28}, {26, 39, 52, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealer);
        // InitGame moves the deal to the seat after KoiRazdava, so the previous seat is set. For
        // dealer 1 that is 4, because seat 4 wraps to 1.
        game.KoiRazdava = c.dealer == 1 ? 4 : c.dealer - 1;
        BridgeTestProbe::InitGame(game);
        ASSERT_EQ(game.KoiRazdava, c.dealer) << "each deal goes to the next dealer";
        EXPECT_EQ(BridgeTestProbe::KoiObiaviava(game), c.dealer) << "the dealer calls first";
        std::vector<int> slots;
        for (int i = 1; i <= 52; ++i) {
            const int slot = BridgeTestProbe::KartaZaRazdavane(game);
            ASSERT_GT(slot, 0);
            slots.push_back(slot);
            // The deck picture thins as cards leave: depth 3 for cards 1 to 20, 2 for 21 to 40, 1
            // for 41 to 52.
            EXPECT_EQ(game.DeckDepth, i <= 20 ? 3 : i <= 40 ? 2 : 1) << "card " << i;
            EXPECT_EQ(BridgeTestProbe::Razdavane(game), i < 52 ? 1 : 0) << "card " << i;
            EXPECT_EQ(game.Faza, i < 52 ? Bridge::kDealing : Bridge::kDealt);
            // Placing the card at its own spot marks it as dealt. A card left at ClickXY[0], the
            // deck, counts as still on the deck.
            game.KartiXY[std::size_t(slot)] = game.ClickXY[std::size_t(slot)];
        }
        EXPECT_TRUE(std::equal(c.start.begin(), c.start.end(), slots.begin()));
        EXPECT_TRUE(std::equal(c.end.begin(), c.end.end(), slots.end() - 4));
        std::vector<int> sorted = slots;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < 52; ++i)
            EXPECT_EQ(sorted[std::size_t(i)], i + 1) << "every slot once";
        // With every card placed, there is nothing left to deal and 0 comes back.
        EXPECT_EQ(BridgeTestProbe::KartaZaRazdavane(game), 0);
    }
}

TEST_F(Deal, ACardBackOnTheDeckIsDealtAgainFirst) {
    game.KoiRazdava = 4;
    BridgeTestProbe::InitGame(game); // dealer 1
    const auto order = BridgeTestProbe::DealOrder(1);
    for (int i = 0; i < 30; ++i) {
        const int slot = BridgeTestProbe::KartaZaRazdavane(game);
        ASSERT_EQ(slot, order[std::size_t(i)]);
        game.KartiXY[std::size_t(slot)] = game.ClickXY[std::size_t(slot)];
    }
    // Back on the deck, whether the whole deal or only its first cards.
    for (int back : {30, 1}) {
        for (int i = 0; i < back; ++i)
            game.KartiXY[std::size_t(order[std::size_t(i)])] = game.ClickXY[0];
        EXPECT_EQ(BridgeTestProbe::KartaZaRazdavane(game), order[0]) << back;
        for (int i = 0; i < back; ++i)
            game.KartiXY[std::size_t(order[std::size_t(i)])] =
                game.ClickXY[std::size_t(order[std::size_t(i)])];
        // Once the cards are back in place, dealing goes on from the 31st card of the order.
        EXPECT_EQ(BridgeTestProbe::KartaZaRazdavane(game), order[30]) << back;
    }
}

// InitGame hands the deal to drawn % 4 + 1 (4 gives 1). That seat also has the turn and the first
// lead.
TEST_F(Deal, TheFirstDealerIsTheSeatAfterTheDrawnOne) {
    for (int drawn = 1; drawn <= 4; ++drawn) {
        game.KoiRazdava = drawn;
        BridgeTestProbe::InitGame(game);
        EXPECT_EQ(game.KoiRazdava, drawn % 4 + 1);
        EXPECT_EQ(game.KoiENaRed, game.KoiRazdava);
        EXPECT_EQ(game.KoiPuskaParvi, game.KoiRazdava);
    }
}

TEST_F(Deal, TheCardsLandAndTheHandsAreSortedOnlyAfterTheLastOne) {
    // The deal ticks below read Speed[2] from the profile.
    platform::WriteProfileInt("Options", "Speed[2]", 20);
    EXPECT_EQ(game.Title, CString("Kardelo: Bridge 4.19 "));
    ASSERT_EQ(AllCards(), FullDeckCodes());
    ASSERT_TRUE(TickUntil([&] { return game.Faza == Bridge::kDealt; }));
    EXPECT_EQ(BridgeTestProbe::Razdavane(game), 0);
    EXPECT_EQ(game.MoveFlag, 1) << "the last card is still flying";
    // The 52nd card is the last one in the dealer's order.
    EXPECT_EQ(game.MoveSlot, BridgeTestProbe::DealOrder(game.KoiRazdava)[51]);
    ASSERT_TRUE(TickUntil([&] { return game.Faza == Bridge::kBidding; }));
    // Once dealing is over, timer 2 runs with the bidding period.
    EXPECT_EQ(view.TimerPeriod(2), 2000);
    EXPECT_EQ(AllCards(), FullDeckCodes());
    // Each seat's 13 slots are compared in 12 adjacent pairs.
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = Bridge::HandFirst(seat); slot < Bridge::HandFirst(seat) + 12; ++slot) {
            const auto s = std::size_t(slot);
            EXPECT_LT(game.Karti[s], game.Karti[s + 1]) << "clubs to spades, each ascending";
            // The picture index is (suit - 1) * 13 + rank - 2. For example, code 312 gives 2 * 13
            // + 10 = 36.
            EXPECT_EQ(game.KartiBmp[s],
                      &game.BmpLice[std::size_t((game.Karti[s] / 100 - 1) * 13 + game.Karti[s] % 100 - 2)])
                << "the picture moves with its card";
            EXPECT_EQ(game.KartiXY[s].x, game.ClickXY[s].x);
            EXPECT_EQ(game.KartiXY[s].y, game.ClickXY[s].y);
        }
}

// Fifty shuffles in a row must each be a full deck and all differ from one another.
TEST_F(Deal, EveryShuffleHoldsEachCardOnceAndTwoShufflesDiffer) {
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 50; ++round) {
        BridgeTestProbe::RandCards(game);
        ASSERT_EQ(AllCards(), FullDeckCodes());
        seen.insert(std::vector<int>(game.Karti.begin() + 1, game.Karti.begin() + 53));
    }
    EXPECT_EQ(seen.size(), 50u) << "draws in the same second differ";
}

// Strains 0 and 6 give 0. Strain 5 keeps every code. For strains 1 to 4, a card of that suit
// becomes 500 + rank (3 with 312 gives 512), and other suits keep their code (3 with 412 stays
// 412).
TEST_F(Deal, TrumpCodesFollowTheStrain) {
    struct Case {
        int strain, code, expected;
    };
    const Case cases[] = {
        {0, 312, 0},   {0, 102, 0},   {6, 312, 0},   {5, 312, 312}, {5, 414, 414}, {3, 312, 512},
        {3, 412, 412}, {1, 114, 514}, {2, 202, 502}, {4, 410, 510}, {4, 310, 310},
    };
    for (const Case& c : cases) {
        game.Naddavane = c.strain;
        EXPECT_EQ(BridgeTestProbe::ReturnSortCard(game, c.code), c.expected) << c.strain << " " << c.code;
    }
}

// After sorting in mode 1, the strain's suit is held as 5xx codes, so it sorts after the others
// and no 2xx code is left in any hand.
TEST_F(Deal, SortingForAStrainPutsItsSuitLast) {
    ASSERT_TRUE(TickUntil([&] { return game.Faza == Bridge::kBidding; }));
    game.Naddavane = 2;
    BridgeTestProbe::SortCards(game, 1);
    for (int seat = 1; seat <= 4; ++seat) {
        const auto first = game.Karti.begin() + Bridge::HandFirst(seat);
        EXPECT_TRUE(std::is_sorted(first, first + 13));
        EXPECT_EQ(std::count_if(first, first + 13, [](int c) { return c / 100 == 2; }), 0);
    }
}

// Slot 0 is the deck. Slots 1 to 52 are the four hands. Slots 53 to 56 are the table places, with
// seat 1's at (360, 270).
TEST_F(Deal, TheLayoutOfTheTable) {
    struct Case {
        int slot;
        POINT at;
    };
    const Case cases[] = {
        {0, {181, 179}},  {1, {100, 407}},  {13, {604, 407}}, {14, {15, 70}},  {26, {15, 370}},
        {27, {604, 15}},  {39, {100, 15}},  {40, {700, 370}}, {52, {700, 70}}, {53, {360, 270}},
        {54, {435, 220}}, {55, {360, 170}}, {56, {285, 220}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game.ClickXY[std::size_t(c.slot)].x, c.at.x) << c.slot;
        EXPECT_EQ(game.ClickXY[std::size_t(c.slot)].y, c.at.y) << c.slot;
    }
    // Each of cards 1 to 12 has a 42-pixel strip. Card 13 has the whole 71-pixel card, from 604 to
    // 675.
    EXPECT_EQ(BridgeTestProbe::m_handRects(game)[1], CRect(100, 407, 142, 503));
    EXPECT_EQ(BridgeTestProbe::m_handRects(game)[12], CRect(562, 407, 604, 503));
    EXPECT_EQ(BridgeTestProbe::m_handRects(game)[13], CRect(604, 407, 675, 503));
}
} // namespace
