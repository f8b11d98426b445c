// The Bridge auction on the bidding tick: the local player's calls through the dialog, the
// computer seats' passes, the end of the auction and the new deal after four passes.
#include "BridgeFixture.h"

#include "Profile.h"

#include <vector>

namespace {
using namespace bridge_test;

// Adds nothing to BridgeTest, so every test here starts from its SetUp: a fresh InitSp game with
// sound off, dealing not yet run, and the scripted bidding dialog that answers with the queued
// calls.
class AuctionTest : public BridgeTest {};

// Each case runs the same routine. It deals by one dealer, queues the local calls, and ticks the
// bidding until the phase leaves kBidding. It then checks either the new deal after four passes or
// the contract that stands after three passes following a bid.
TEST_F(AuctionTest, Sequences) {
    struct Case {
        const char* name;
        int dealer;
        // One call is used for each opening of the dialog. When the queue is empty the fixture's
        // script clicks Pass, so the seat still calls.
        std::vector<Call> calls;
        bool redeal; // four passes: the next dealer deals anew
        // The expected final strain and level (0, 0 on a redeal) and the expected Kontra and
        // Rekontra flags once the auction ends.
        int strain, level, kontra, rekontra;
        const char* title; // the window title after the auction; null: the deal's own title
        // How many times the local seat's dialog opened. A double or redouble with no bid before
        // it reaches three passes with no contract, so the local seat is asked a second time,
        // giving 2.
        int dialogs;
    };
    // Bid(level, strain): Bid(3, 3) is 3 Heart, Bid(7, 5) is 7 No Trump. Expected titles come from
    // the level, the strain name and the profile's Name[1].
    const Case cases[] = {
        {"dealer 1, a bid and three passes",
         1,
         {Bid(3, 3)},
         false,
         3,
         3,
         0,
         0,
         "A game of 3 Heart declared by Tester",
         1},
        {"dealer 1, four passes", 1, {kPassCall}, true, 0, 0, 0, 0, nullptr, 1},
        {"dealer 3, two passes, the local pass and one more", 3, {kPassCall}, true, 0, 0, 0, 0, nullptr, 1},
        {"dealer 2, three passes before the local bid",
         2,
         {Bid(1, 1)},
         false,
         1,
         1,
         0,
         0,
         "A game of 1 Club declared by Tester",
         1},
        {"dealer 4, Escape counts as a pass", 4, {Call{Call::kEscape}}, true, 0, 0, 0, 0, nullptr, 1},
        {"a double with no bid keeps the auction going until a bid",
         1,
         {kDoubleCall, Bid(2, 4)},
         false,
         4,
         2,
         0,
         0,
         "A game of 2 Spade declared by Tester",
         2},
        {"a redouble with no bid, then a pass: four passes",
         1,
         {kRedoubleCall, kPassCall},
         true,
         0,
         0,
         0,
         1,
         nullptr,
         2},
        {"a bid after a double clears it",
         1,
         {kDoubleCall, Bid(7, 5)},
         false,
         5,
         7,
         0,
         0,
         "A game of 7 No Trump declared by Tester",
         2},
    };
    // The title's "declared by" name is read from the profile, so it is written once before all
    // cases.
    platform::WriteProfileString("Options", "Name[1]", "Tester");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts the game so passes, contract and dealer from the case before cannot
        // carry over.
        game.InitSp();
        game.Zvuk = 0;
        // Reset by hand: the "redouble with no bid" case expects Rekontra to still be 1 after the
        // new deal, so the flag would otherwise leak into the next case.
        game.Kontra = game.Rekontra = 0;
        DealBy(c.dealer);
        // Kept for the redeal cases, whose title must still be the deal's own one after the
        // auction.
        const CString dealTitle = game.Title;
        calls.assign(c.calls.begin(), c.calls.end());
        dialogs = 0;
        Auction();
        EXPECT_EQ(dialogs, c.dialogs);
        // Every queued call must have been used by a dialog opening.
        EXPECT_TRUE(calls.empty());
        if (c.redeal) {
            EXPECT_EQ(game.Faza, Bridge::kDealing);
            // The next dealer wraps around: dealer 4 gives 4 % 4 + 1 = 1.
            EXPECT_EQ(game.KoiRazdava, c.dealer % 4 + 1);
            EXPECT_EQ(BridgeTestProbe::KoiObiaviava(game), game.KoiRazdava);
            // Razdavane 1 with BrPas 0 means the new deal has started dealing from a full deck.
            EXPECT_EQ(BridgeTestProbe::Razdavane(game), 1);
            EXPECT_EQ(BridgeTestProbe::BrPas(game), 0);
            EXPECT_EQ(AllCards(), FullDeckCodes());
        } else {
            EXPECT_EQ(game.Faza, Bridge::kBiddingOver);
            EXPECT_EQ(game.Naddavane, c.strain) << "a computer pass never resets the contract";
            EXPECT_EQ(BridgeTestProbe::BidLevel(game), c.level);
            // Three passes after the last bid close the auction.
            EXPECT_EQ(BridgeTestProbe::BrPas(game), 3);
        }
        EXPECT_EQ(game.Kontra, c.kontra);
        EXPECT_EQ(game.Rekontra, c.rekontra);
        EXPECT_EQ(game.Title, c.title ? CString(c.title) : dealTitle);
    }
}

TEST_F(AuctionTest, DoubleAndRedoubleTitlesAndTheHighestBidGivenToTheDialog) {
    platform::WriteProfileString("Options", "Name[1]", "Tester");
    game.InitSp();
    game.Zvuk = 0;
    DealBy(1);
    // A double before any bid: level 0 and the pass name, and the auction goes on.
    calls = {kDoubleCall};
    // One local double, then the three computer seats. With no bid yet, the title names level 0
    // and the pass strain.
    for (int i = 0; i < 4; ++i)
        game.OnTimer2(&view);
    EXPECT_EQ(game.Title, CString("A game of 0 Pass with Double declared by Tester"));
    EXPECT_EQ(game.Kontra, 1);
    EXPECT_EQ(game.Faza, Bridge::kBidding);
    calls = {Bid(4, 2)};
    game.OnTimer2(&view); // BrPas 3 without a bid: the local player calls again
    EXPECT_EQ(game.Title, CString("A game of 4 Diamond declared by Tester"));
    EXPECT_EQ(game.Kontra, 0);
    // Both openings came before any bid, so the dialog was given (0, 0) as the highest bid.
    ASSERT_EQ(highestSeen.size(), 2u);
    EXPECT_EQ(highestSeen[0], std::make_pair(0, 0));
    EXPECT_EQ(highestSeen[1], std::make_pair(0, 0));
    // A redouble keeps the contract and names it.
    BridgeTestProbe::BrPas(game) = 0;
    BridgeTestProbe::KoiObiaviava(game) = 1;
    calls = {kRedoubleCall};
    game.OnTimer2(&view);
    EXPECT_EQ(highestSeen.back(), std::make_pair(2, 4)) << "the dialog gets the highest bid";
    EXPECT_EQ(game.Title, CString("A game of 4 Diamond with Redouble declared by Tester"));
    EXPECT_EQ(game.Rekontra, 1);
    EXPECT_EQ(game.Kontra, 0);
    EXPECT_EQ(game.Naddavane, 2);
    EXPECT_EQ(BridgeTestProbe::BidLevel(game), 4);
}

TEST_F(AuctionTest, ComputerPassesSpeakFromTheirSideAndOnlyOneBalloonStays) {
    game.Zvuk = 1;
    game.Stereo = 1;
    DealBy(1);
    // A long period set by hand, so the check below can see that the local call restarted timer 2
    // with another period.
    view.SetTimer(2, 5000);
    calls = {Bid(3, 3)};
    game.OnTimer2(&view);
    EXPECT_EQ(view.TimerPeriod(2), 1400) << "restarted with the profile's period after the local call";
    // Only the sounds of the three computer passes that follow are counted.
    const std::size_t before = ui.sounds.size();
    for (int i = 0; i < 3; ++i)
        game.OnTimer2(&view);
    ASSERT_EQ(ui.sounds.size(), before + 3);
    // The three passes come from the seats after the local one, in order. The first sound names
    // "left", the second names neither side, and the third names "right".
    EXPECT_NE(ui.sounds[before].first.Find("left"), -1);
    EXPECT_EQ(ui.sounds[before + 1].first.Find("left"), -1);
    EXPECT_EQ(ui.sounds[before + 1].first.Find("right"), -1);
    EXPECT_NE(ui.sounds[before + 2].first.Find("right"), -1);
    for (std::size_t i = before; i < before + 3; ++i)
        EXPECT_NE(ui.sounds[i].first.Find("2.wav"), -1) << "the pass sound";
    // The tick after the third pass closes the auction.
    game.OnTimer2(&view);
    EXPECT_EQ(game.Faza, Bridge::kBiddingOver);
    // Once over, the bidding tick does nothing more.
    const int passes = BridgeTestProbe::BrPas(game);
    game.OnTimer2(&view);
    EXPECT_EQ(BridgeTestProbe::BrPas(game), passes);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(AuctionTest, NothingHappensWhileACardFliesOrTheCardsAreBeingDealt) {
    // Right after SetUp the deal has not run, so a bidding tick must open no dialog.
    EXPECT_EQ(game.Faza, Bridge::kDealing);
    game.OnTimer2(&view);
    EXPECT_EQ(dialogs, 0);
    DealBy(1);
    // A card in flight blocks the bidding tick.
    game.MoveFlag = 1;
    game.OnTimer2(&view);
    EXPECT_EQ(dialogs, 0);
    game.MoveFlag = 0;
    BridgeTestProbe::KoiObiaviava(game) = 0; // the dialog is open
    game.OnTimer2(&view);
    EXPECT_EQ(dialogs, 0);
    // None of the blocked ticks counted a pass.
    EXPECT_EQ(BridgeTestProbe::BrPas(game), 0);
}
} // namespace
