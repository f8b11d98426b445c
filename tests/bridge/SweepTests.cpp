// Many seeded Bridge games: random calls of the local player through the dialog, the
// auction to its end (with the redeals it takes), then the whole local hand played by
// clicks. Every deal holds each card once, every hand is sorted, and every click moves
// exactly one card of the hand to the table.
#include "BridgeFixture.h"

#include "Random.h"

#include <algorithm>
#include <random>

namespace {
using namespace bridge_test;

class Sweep : public BridgeTest {};

TEST_F(Sweep, RandomAuctionsAndPlays) {
    std::mt19937 pick(7);
    ui.dialogScript = [&](CDialog& d) {
        auto& dialog = static_cast<Bidding_Bridge&>(d);
        std::vector<int> enabled;
        for (int l = 1; l <= 7; ++l)
            for (int s = 1; s <= 5; ++s)
                if (dialog.GetDlgItem(Bidding_Bridge::BidButton(s, l))->IsWindowEnabled())
                    enabled.push_back(Bidding_Bridge::BidButton(s, l));
        switch (pick() % 5) {
        case 0:
            d.ClickButton(Bidding_Bridge::kPass);
            break;
        case 1:
            d.ClickButton(pick() % 2 ? Bidding_Bridge::kDouble : Bidding_Bridge::kRedouble);
            break;
        default:
            if (!enabled.empty()) d.ClickButton(enabled[pick() % enabled.size()]);
            break;
        }
        return IDCANCEL;
    };
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        platform::SeedRandom(std::uint64_t(seed));
        game.InitSp();
        game.Zvuk = 0;
        int deals = 0;
        while (game.Faza != Bridge::kBiddingOver && deals < 30) {
            ++deals;
            ASSERT_EQ(AllCards(), FullDeckCodes());
            ASSERT_TRUE(TickUntil([&] { return game.Faza == Bridge::kBidding; }));
            ASSERT_EQ(AllCards(), FullDeckCodes());
            for (int seat = 1; seat <= 4; ++seat) {
                const auto first = game.Karti.begin() + Bridge::HandFirst(seat);
                ASSERT_TRUE(std::is_sorted(first, first + 13));
            }
            const int dealer = game.KoiRazdava;
            for (int tick = 0; tick < 200 && game.Faza == Bridge::kBidding; ++tick) {
                game.OnTimer2(&view);
                ASSERT_GE(BridgeTestProbe::BrPas(game), 0);
                ASSERT_LE(BridgeTestProbe::BrPas(game), 4);
                ASSERT_GE(BridgeTestProbe::KoiObiaviava(game), 1);
                ASSERT_LE(BridgeTestProbe::KoiObiaviava(game), 4);
                ASSERT_GE(BridgeTestProbe::BidLevel(game), 0);
                ASSERT_LE(BridgeTestProbe::BidLevel(game), 7);
            }
            if (game.Faza == Bridge::kDealing) {
                ASSERT_EQ(game.KoiRazdava, dealer % 4 + 1);
            }
        }
        ASSERT_EQ(game.Faza, Bridge::kBiddingOver);
        ASSERT_GT(game.Naddavane, 0);
        ASSERT_GE(BridgeTestProbe::BidLevel(game), 1);
        std::multiset<int> hand(game.Karti.begin() + 1, game.Karti.begin() + 14), played;
        for (int held = 13; held >= 1; --held) {
            // A click on a random visible card: a strip, or the whole of the last one.
            const int k = int(pick() % unsigned(held)) + 1;
            const POINT at = game.ClickXY[std::size_t(k)];
            const int card = game.Karti[std::size_t(k)];
            game.OnLButtonDown(&view, at.x + 5, at.y + 5);
            ASSERT_EQ(game.MasaKarta[1], card);
            played.insert(card);
            ASSERT_TRUE(TickUntil([&] { return !game.MoveFlag; }));
            ASSERT_EQ(std::count(game.Karti.begin() + 1, game.Karti.begin() + 14, 0), 14 - held);
            for (int slot = 1; slot < held; ++slot)
                ASSERT_NE(game.Karti[std::size_t(slot)], 0) << "the hand closes up";
        }
        ASSERT_EQ(played, hand);
        ASSERT_EQ(game.StrelkaKam, 0) << "no trick is ever complete";
    }
}
} // namespace
