// Poker: the deal orders and the layouts for every seat count, the deal by the fast tick,
// the mode dialog and the start through the game selection.
#include "GameDriver.h"
#include "IgraPoker.h"
#include "Poker.h"
#include "PokerTestProbe.h"
#include "Profile.h"
#include "Random.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <vector>

namespace {
class PokerTest : public ::testing::Test {
  protected:
    // Forwards to the driver, which ticks the game until done returns true. It gives false if that
    // has not happened within limit ticks.
    template <class Condition> bool TickUntil(Condition done, int limit = 20000) {
        return clock.Until(done, limit);
    }
    // A card is on the deck when its position equals the deck's position, ClickXY[0].
    bool OnDeck(int slot) const {
        return game.KartiXY[std::size_t(slot)].x == game.ClickXY[0].x &&
               game.KartiXY[std::size_t(slot)].y == game.ClickXY[0].y;
    }
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    CWnd view;
    Poker game;
    // Declared after game and view because the timers are bound to them when this member is built.
    // FastOnly drives the game with the fast tick alone.
    kit::GameDriver clock{kit::GameTimers(game, &view), kit::FastOnly()};
};

// Slot 2i-1 holds seat i's first card and slot 2i its second, so each order lists all first cards,
// then all second cards. Each pass starts after the dealer and wraps round to end on the dealer.
// For 3 seats and dealer 2, that is seats 3, 1, 2, giving 5, 1, 3, then 6, 2, 4.
TEST(PokerDeal, OrdersForEverySeatCountAndDealer) {
    struct Case {
        int seats, dealer;
        std::vector<int> order;
    };
    const Case cases[] = {
        {2, 1, {3, 1, 4, 2}},
        {2, 2, {1, 3, 2, 4}},
        {3, 2, {5, 1, 3, 6, 2, 4}},
        {4, 4, {1, 3, 5, 7, 2, 4, 6, 8}},
        {5, 3, {7, 9, 1, 3, 5, 8, 10, 2, 4, 6}},
        {6, 6, {1, 3, 5, 7, 9, 11, 2, 4, 6, 8, 10, 12}},
        {6, 1, {3, 5, 7, 9, 11, 1, 4, 6, 8, 10, 12, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PokerTestProbe::DealOrder(c.seats, c.dealer), c.order)
            << c.seats << " seats, dealer " << c.dealer;
    // Every order: each of the 2n slots once, a seat's first card in the first pass, and
    // each pass ending with the dealer.
    for (int n = 2; n <= 6; ++n)
        for (int d = 1; d <= n; ++d) {
            const std::vector<int> order = PokerTestProbe::DealOrder(n, d);
            ASSERT_EQ(order.size(), std::size_t(2 * n));
            std::vector<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            std::vector<int> all(std::size_t(2 * n));
            std::iota(all.begin(), all.end(), 1);
            EXPECT_EQ(sorted, all);
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(order[std::size_t(i)] % 2, 1) << "first pass: first cards";
            EXPECT_EQ(order[std::size_t(n - 1)], 2 * d - 1);
            EXPECT_EQ(order.back(), 2 * d);
        }
    // Seven seats or a dealer beyond the seat count give no order.
    EXPECT_TRUE(PokerTestProbe::DealOrder(7, 1).empty()) << "no order beyond six seats";
    EXPECT_TRUE(PokerTestProbe::DealOrder(3, 4).empty());
}

TEST_F(PokerTest, LayoutsForEverySeatCount) {
    struct Seat {
        POINT name, card1, card2;
    };
    // Indexed by seat count, with the unused entries 0 and 1 left empty. Each entry lists, seat by
    // seat from seat 1, where the name and both cards are placed.
    const std::vector<Seat> layouts[7] = {
        {},
        {},
        {{{360, 389}, {300, 407}, {370, 407}}, {{360, 136}, {300, 20}, {370, 20}}},
        {{{360, 389}, {300, 407}, {370, 407}},
         {{620, 259}, {625, 150}, {695, 150}},
         {{360, 136}, {300, 20}, {370, 20}}},
        {{{360, 389}, {300, 407}, {370, 407}},
         {{620, 259}, {625, 150}, {695, 150}},
         {{360, 136}, {300, 20}, {370, 20}},
         {{40, 259}, {20, 150}, {90, 150}}},
        {{{360, 389}, {300, 407}, {370, 407}},
         {{620, 359}, {625, 250}, {695, 250}},
         {{620, 159}, {525, 50}, {695, 50}},
         {{360, 136}, {300, 20}, {370, 20}},
         {{40, 259}, {20, 150}, {90, 150}}},
        {{{360, 389}, {300, 407}, {370, 407}},
         {{630, 390}, {625, 280}, {695, 280}},
         {{630, 200}, {625, 90}, {695, 90}},
         {{360, 136}, {300, 20}, {370, 20}},
         {{40, 200}, {20, 90}, {90, 90}},
         {{40, 390}, {20, 280}, {90, 280}}},
    };
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // InitSp takes the seat count minus two.
        game.InitSp(n - 2);
        ASSERT_EQ(game.BrIgrachi, n);
        EXPECT_EQ(game.ClickXY[0].x, 181);
        EXPECT_EQ(game.ClickXY[0].y, 179);
        for (int seat = 1; seat <= n; ++seat) {
            const Seat& s = layouts[n][std::size_t(seat - 1)];
            const auto i = std::size_t(seat);
            EXPECT_EQ(game.NameXY[i].x, s.name.x) << seat;
            EXPECT_EQ(game.NameXY[i].y, s.name.y) << seat;
            EXPECT_EQ(game.ClickXY[2 * i - 1].x, s.card1.x) << seat;
            EXPECT_EQ(game.ClickXY[2 * i - 1].y, s.card1.y) << seat;
            EXPECT_EQ(game.ClickXY[2 * i].x, s.card2.x) << seat;
            EXPECT_EQ(game.ClickXY[2 * i].y, s.card2.y) << seat;
            // Every card lies on the table, away from the deck.
            for (const POINT c : {s.card1, s.card2}) {
                EXPECT_GE(c.x, 10);
                EXPECT_LE(c.x + 71, 777);
                EXPECT_GE(c.y, 10);
                EXPECT_LE(c.y + 96, 509);
                EXPECT_NE(c.x, 181);
                EXPECT_NE(c.y, 179);
            }
        }
    }
}

// InitGame moves the dealer from 1 to 2 before dealing, so the expected flights are DealOrder(2,
// 2). A slot is recorded once when its flight starts, even though MoveFlag stays set over several
// ticks.
TEST_F(PokerTest, TwoSeatsDealerTwoDealsOneThreeTwoFour) {
    game.InitSp(0);
    game.KoiRazdava = 1;
    game.InitGame();
    ASSERT_EQ(game.KoiRazdava, 2);
    std::vector<int> flights;
    ASSERT_TRUE(TickUntil([&] {
        if (game.MoveFlag && (flights.empty() || flights.back() != game.MoveSlot))
            flights.push_back(game.MoveSlot);
        return !game.Razdavane && !game.MoveFlag;
    }));
    EXPECT_EQ(flights, (std::vector<int>{1, 3, 2, 4}));
    // Slot 5 is the first card beyond the four dealt, so it must still lie on the deck.
    EXPECT_TRUE(OnDeck(5));
}

TEST_F(PokerTest, EveryDealPutsEachCardOnceAndOnlyTheDealtSlotsLeaveTheDeck) {
    for (int n = 2; n <= 6; ++n)
        for (int seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << n << " seats, seed " << seed);
            // The seed mixes the try and the seat count, so every pair deals from a different
            // generator state.
            platform::SeedRandom(std::uint64_t(seed * 100 + n));
            game.InitSp(n - 2);
            ASSERT_GE(game.KoiRazdava, 1);
            ASSERT_LE(game.KoiRazdava, n);
            // Karti is 1-based: slots 1 to 52 hold the deck and index 0 is not part of it.
            std::multiset<int> cards(game.Karti.begin() + 1, game.Karti.begin() + 53);
            ASSERT_EQ(cards.size(), 52u);
            ASSERT_EQ(std::set<int>(cards.begin(), cards.end()).size(), 52u);
            ASSERT_TRUE(TickUntil([&] { return !game.Razdavane && !game.MoveFlag; }));
            for (int slot = 1; slot <= 52; ++slot) {
                const auto s = std::size_t(slot);
                if (slot <= 2 * n) {
                    EXPECT_EQ(game.KartiXY[s].x, game.ClickXY[s].x) << slot;
                    EXPECT_EQ(game.KartiXY[s].y, game.ClickXY[s].y) << slot;
                } else {
                    EXPECT_TRUE(OnDeck(slot)) << slot;
                }
                const int code = game.Karti[s];
                EXPECT_EQ(game.KartiBmp[s],
                          &game.BmpLice[std::size_t((code / 100 - 1) * 13 + code % 100 - 2)]);
            }
            EXPECT_EQ(game.Title, CString("Kardelo: Poker 4.19 "));
        }
}

// The game and a local engine start from the same seed. The second deal continuing the same stream
// checks that each InitGame draws exactly one shuffle and nothing else from the generator. Index
// 14 maps to (1 + 1) * 100 + 1 + 2 = 203.
TEST_F(PokerTest, EachDealIsTheGeneratorsShuffleOfTheDeckInItsOrder) {
    // InitSp runs before seeding, so the shuffle it makes does not use up the seeded stream.
    game.InitSp(4);
    for (const std::uint64_t seed : {1u, 42u, 2026u}) {
        SCOPED_TRACE(seed);
        platform::SeedRandom(seed);
        std::mt19937_64 engine(seed);
        for (int deal = 0; deal < 2; ++deal) {
            std::vector<int> deck(52);
            std::iota(deck.begin(), deck.end(), 0); // clubs 2..ace, diamonds, hearts, spades
            std::shuffle(deck.begin(), deck.end(), engine);
            game.InitGame();
            for (std::size_t slot = 1; slot <= 52; ++slot) {
                const int card = deck[slot - 1];
                ASSERT_EQ(game.Karti[slot], (card / 13 + 1) * 100 + card % 13 + 2) << slot;
                ASSERT_EQ(game.KartiBmp[slot], &game.BmpLice[std::size_t(card)]) << slot;
            }
        }
    }
}

// Choices outside the laid-out counts fall back to six seats.
TEST_F(PokerTest, ASeatCountWithoutALayoutIsNotPlayed) {
    for (int choice : {-1, 5, 8}) {
        game.InitSp(choice);
        EXPECT_EQ(game.BrIgrachi, 6) << choice;
    }
}

// Painting with OpenCards at 0 and at 1 and comparing pixels inside each card shows which faces
// depend on it. Seat 1's slots 1 and 2 look the same either way, while every other seat's slots
// change. Rows are sampled every third line, 5 pixels in from the card's corner.
TEST_F(PokerTest, OnlyTheLocalCardsShowTheirFacesUnlessOpen) {
    game.InitSp(4);
    ASSERT_TRUE(TickUntil([&] { return !game.Razdavane && !game.MoveFlag; }));
    auto paint = [&](int open) {
        game.OpenCards = open;
        auto canvas = std::make_unique<kit::Canvas>(800, 560, RGB(0, 128, 0));
        game.Draw(&canvas->dc);
        return canvas;
    };
    const auto closed = paint(0), open = paint(1);
    auto differs = [&](int slot) {
        const POINT at = game.ClickXY[std::size_t(slot)];
        for (int y = at.y + 5; y < at.y + 90; y += 3)
            for (int x = at.x + 5; x < at.x + 65; ++x)
                if (closed->dc.GetPixel(x, y) != open->dc.GetPixel(x, y)) return true;
        return false;
    };
    EXPECT_FALSE(differs(1));
    EXPECT_FALSE(differs(2));
    for (int slot = 3; slot <= 12; ++slot)
        EXPECT_TRUE(differs(slot)) << slot;
    // The point lies inside the deck's card at ClickXY[0], so the deck is still drawn after the
    // deal.
    EXPECT_NE(closed->dc.GetPixel(181 + 30, 179 + 40), RGB(0, 128, 0)) << "the deck stays";
    // Clicks and the slow ticks change nothing.
    const auto karti = game.Karti;
    const auto places = game.KartiXY;
    game.OnLButtonDown(&view, 310, 420);
    game.OnTimer2(&view);
    game.OnTimer3(&view);
    game.OnTimer4(&view);
    EXPECT_EQ(game.Karti, karti);
    EXPECT_EQ(game.OpenCards, 1);
    for (int slot = 0; slot <= 52; ++slot)
        EXPECT_EQ(game.KartiXY[std::size_t(slot)].x, places[std::size_t(slot)].x);
}

// The dialog is reused across three runs, so its marked button and m_players carry over between
// them. The count is kept as seats minus two, as InitSp takes it: 4 when six seats are marked, 1
// for button 1011's three.
TEST(PokerMode, SixSeatsFirstAndTheLastConfirmedCountAfterwards) {
    kit::ScriptedUi ui;
    IgraPoker dialog;
    auto marked = [](CDialog& d) {
        return d.GetCheckedRadioButton(IgraPoker::kTwoSeats, IgraPoker::kSixSeats);
    };
    ui.dialogScript = [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), CString("Poker"));
        EXPECT_EQ(marked(d), IgraPoker::kSixSeats);
        EXPECT_FALSE(d.GetDlgItem(IgraPoker::kOnlineGame)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IgraPoker::kNetworkGame)->IsWindowEnabled());
        d.ClickButton(1011); // 3 seats
        d.ClickButton(IgraPoker::kExit);
        return IDOK;
    };
    // The Exit click ends the dialog with IDCANCEL, whatever the script itself returns.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_players, 4) << "Exit keeps the last confirmed count";
    ui.dialogScript = [&](CDialog& d) {
        EXPECT_EQ(marked(d), IgraPoker::kSixSeats);
        d.ClickButton(1011);
        d.ClickButton(IgraPoker::kLocalGame);
        return IDCANCEL;
    };
    // The Local game button ends this run with IDOK, confirming three seats and the local mode.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_players, 1);
    EXPECT_EQ(dialog.m_choice, IgraPoker::kLocalMode);
    ui.dialogScript = [&](CDialog& d) {
        // The third run opens with the count confirmed by Local marked, not the one clicked before
        // Exit.
        EXPECT_EQ(marked(d), 1011);
        return IDCANCEL;
    };
    dialog.DoModal();
}
} // namespace
