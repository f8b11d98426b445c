// The deal and its phases, the bidding on the bidding tick, the computer's bids, and the
// turn tick's guards.
#include "Belot2Fixture.h"

#include "Profile.h"
#include "Random.h"

#include <algorithm>

namespace {
using namespace belot2_test;

// The deal, bidding and turn tests share one fixture whose game, view and ui come from
// kit::GameTest.
class Flow : public Belot2Test {};

TEST_F(Flow, DealingOrderFollowsTheFirstReceiver) {
    struct Case {
        int first;
        std::vector<int> firstRound, secondRound;
    };
    // Slots 1 to 8 are seat 1's block and 9 to 16 seat 2's. The first round deals 3, 3, 2 and 2
    // cards, alternating and starting with the receiver, and the second round deals 3 and 3; for
    // receiver 1 that is slots 1 to 3, then 9 to 11, then 4 and 5.
    const Case cases[] = {
        {1, {1, 2, 3, 9, 10, 11, 4, 5, 12, 13}, {6, 7, 8, 14, 15, 16}},
        {2, {9, 10, 11, 1, 2, 3, 12, 13, 4, 5}, {14, 15, 16, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        // The dealer is set to the other seat, so after InitGame2 moves the deal on, c.first is
        // both the new KoiRazdava and the seat that receives, bids and leads first.
        game.KoiRazdava = 3 - c.first;
        Belot2PlayersTestProbe::InitGame2(game);
        ASSERT_EQ(game.KoiRazdava, c.first) << "every deal passes the first card to the other seat";
        EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), c.first);
        EXPECT_EQ(game.KoiPuskaParvi, c.first);
        // Each KartaZaRazdavane call names the next slot to deal. Copying that slot's click
        // position into KartiXY stands in for the finished flight. The phase must stay at
        // phaseAfter - 1 until the round's last card: Faza 0 for the first nine of ten cards, then
        // 1.
        auto deal = [&](std::size_t count, int phaseAfter) {
            std::vector<int> slots;
            for (std::size_t i = 0; i < count; ++i) {
                const int slot = Belot2PlayersTestProbe::KartaZaRazdavane(game);
                slots.push_back(slot);
                game.KartiXY[std::size_t(slot)] = game.ClickXY[std::size_t(slot)];
                EXPECT_EQ(game.Faza, i + 1 < count ? phaseAfter - 1 : phaseAfter);
            }
            return slots;
        };
        EXPECT_EQ(deal(10, 1), c.firstRound);
        EXPECT_EQ(game.FirstDealing, 0);
        // The second round is entered by hand with phase 3 and SecondDealing set, the state that
        // BiddingEndsByTwoPassesOrAStandingContract shows the bidding tick leaves.
        game.Faza = 3;
        game.SecondDealing = 1;
        EXPECT_EQ(deal(6, 4), c.secondRound);
        EXPECT_EQ(game.SecondDealing, 0);
        EXPECT_EQ(Belot2PlayersTestProbe::KartaZaRazdavane(game), 0) << "nothing left to deal";
    }
}

// The timers run from the real start until phase 2. Only the first five slots of each block (1 to
// 5, 9 to 13) must be in order; the second-round and undealt slots still sit at the deck point
// ClickXY[0].
TEST_F(Flow, TheFirstRoundLandsSortedAndTheBiddingBegins) {
    platform::WriteProfileInt("Options", "Speed[2]", 20);
    ASSERT_TRUE(TickUntil([&] { return game.Faza == 2; }));
    for (int slot : {1, 2, 3, 4, 9, 10, 11, 12})
        EXPECT_LE(game.Karti[std::size_t(slot)], game.Karti[std::size_t(slot + 1)]) << slot;
    for (int slot : {6, 7, 8, 14, 15, 16, 17, 24}) {
        EXPECT_EQ(game.KartiXY[std::size_t(slot)].x, game.ClickXY[0].x) << "still at the deck: " << slot;
        EXPECT_EQ(game.KartiXY[std::size_t(slot)].y, game.ClickXY[0].y);
    }
    EXPECT_EQ(view.TimerPeriod(2), 2000);
}

TEST_F(Flow, TheLastCardsLandAndThePlayBegins) {
    platform::WriteProfileInt("Options", "Speed[2]", 20);
    platform::WriteProfileInt("Options", "Speed[3]", 5);
    ASSERT_TRUE(TickUntil([&] { return game.Faza == 2; }));
    // Phase 2 is left by hand for the second round, under a hearts contract (Naddavane 3) that
    // Obiavil marks as seat 1's.
    game.Naddavane = 3;
    game.Obiavil[1][3] = 1;
    game.Faza = 3;
    game.SecondDealing = 1;
    // Seat 1 holds the four jacks: found on the cards as dealt, before the recoding.
    for (int suit = 1; suit <= 4; ++suit) {
        // Jacks carry the face code 10 * suit + 5. Swapping each one into slots 1 to 4 puts all
        // four in seat 1's block before the second round and the recoding; ScoringTests shows
        // announcement code 36 as "Four J".
        const auto jack = std::find(game.Karti.begin() + 1, game.Karti.begin() + 25, 10 * suit + 5);
        std::swap(*jack, game.Karti[std::size_t(suit)]);
    }
    ASSERT_TRUE(TickUntil([&] { return game.Faza == 5; }));
    EXPECT_EQ(BelotTestProbe::Obiava1(game)[1], 36);
    // After the recoding, seat 2's last slot must hold a code outside 50 to 100.
    EXPECT_EQ(game.Karti[16] > 100 || game.Karti[16] < 50, true);
    // Seat 1's eight recoded cards must be strictly rising, so the 108 in slot 8 is the highest of
    // them.
    for (int slot = 1; slot < 8; ++slot)
        EXPECT_LT(game.Karti[std::size_t(slot)], game.Karti[std::size_t(slot + 1)]);
    EXPECT_EQ(game.Karti[8], 108) << "the jack of trumps is the highest card";
    EXPECT_EQ(view.TimerPeriod(3), 2000) << "the first turn waits one bidding interval";
    for (int slot = 17; slot <= 24; ++slot)
        EXPECT_LT(game.Karti[std::size_t(slot)], 50) << "the undealt cards keep their faces";
}

// With no contract, two passes throw the deal in: phase 0, and seat 2 becomes the dealer and the
// first bidder. A single pass over standing contract 1 instead closes the bidding and opens the
// second round.
TEST_F(Flow, BiddingEndsByTwoPassesOrAStandingContract) {
    game.Faza = 2;
    game.FirstDealing = 0;
    game.KoiRazdava = 1;
    BelotTestProbe::BrPas(game) = 2;
    game.OnTimer2(&view);
    EXPECT_EQ(game.Faza, 0) << "thrown in and dealt again";
    EXPECT_EQ(game.KoiRazdava, 2);
    EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 2);

    game.Faza = 2;
    game.FirstDealing = 0;
    BelotTestProbe::BrPas(game) = 1;
    game.Naddavane = 1;
    game.OnTimer2(&view);
    EXPECT_EQ(game.Faza, 3);
    EXPECT_EQ(game.SecondDealing, 1);
}

TEST_F(Flow, ThePlayersBidsThroughTheDialog) {
    struct Case {
        int contract, by, kontra, rekontra; // the state before the player's bid
        std::vector<int> offered;           // enabled bids, clubs (1010) to redouble (1017)
        int click;
        int contractAfter, kontraAfter, rekontraAfter, passesAfter;
        const char* title; // empty: the title is unchanged
    };
    // For example, with clubs (1) bid by seat 2, clubs is no longer offered but 1011 to 1015 are,
    // and 1016 doubles. Clicking 1013 makes contract 4, so button id minus 1009 gives the
    // contract.
    const Case cases[] = {
        {0,
         0,
         0,
         0,
         {1010, 1011, 1012, 1013, 1014, 1015},
         1010,
         1,
         0,
         0,
         0,
         "A game of Club declared by Anna"},
        {1,
         2,
         0,
         0,
         {1011, 1012, 1013, 1014, 1015, 1016},
         1013,
         4,
         0,
         0,
         0,
         "A game of Spade declared by Anna"},
        {5, 1, 2, 0, {1015, 1017}, 1017, 5, 0, 1, 0, "A game of No Trump with Redouble declared by Anna"},
        {4, 2, 0, 0, {1014, 1015, 1016}, 1016, 4, 1, 0, 0, "A game of Spade with Double declared by Anna"},
        {4, 2, 0, 1, {1014, 1015}, DlgNaddavane::kPass, 4, 0, 1, 1, ""},
    };
    for (const Case& c : cases) {
        game.Name[1] = "Anna";
        game.Faza = 2;
        game.FirstDealing = game.SecondDealing = 0;
        BelotTestProbe::KoiObiaviava(game) = 1;
        game.Naddavane = c.contract;
        game.Obiavil = {};
        if (c.by) game.Obiavil[std::size_t(c.by)][std::size_t(c.contract)] = 1;
        game.Kontra = c.kontra;
        game.Rekontra = c.rekontra;
        BelotTestProbe::BrPas(game) = 0;
        game.Title = "before";
        std::vector<int> offered;
        // The script runs inside OnTimer2 while the dialog is open. KoiObiaviava reads 0 there and
        // 2 afterwards, so the turn passes to seat 2 only once the player's choice is taken.
        ui.dialogScript = [&](CDialog& d) {
            EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 0) << "no bid is taken while the dialog is open";
            for (int id = DlgNaddavane::kClub; id <= DlgNaddavane::kRedouble; ++id)
                if (d.GetDlgItem(id)->IsWindowEnabled()) offered.push_back(id);
            d.ClickButton(c.click);
            return IDOK;
        };
        game.OnTimer2(&view);
        EXPECT_EQ(offered, c.offered) << c.title;
        EXPECT_EQ(game.Naddavane, c.contractAfter);
        EXPECT_EQ(game.Kontra, c.kontraAfter);
        EXPECT_EQ(game.Rekontra, c.rekontraAfter);
        EXPECT_EQ(BelotTestProbe::BrPas(game), c.passesAfter);
        EXPECT_EQ(game.Title, CString(*c.title ? c.title : "before"));
        EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 2);
    }
    EXPECT_EQ(view.TimerPeriod(2), 1400) << "the player's bid restarts the bidding tick at 14";
}

// Anonsi is called directly with only slots 9 to 14 of seat 2 filled. The checks below show bids 1
// to 6 as contracts (clubs to all trumps), 7 as seat 2 doubling and 8 as seat 2 redoubling.
TEST_F(Flow, TheComputersBids) {
    struct Case {
        const char* hand; // slots 9 to 14
        int contract, by, kontra;
        int leader;
        int r1, r2; // game points of the previous deal
        int bid;
    };
    // The same four queens bid clubs after a 0-0 previous deal but pass after 150-100. Jacks and
    // nines of spades bid 4 whether or not seat 1 already bid 3.
    const Case cases[] = {
        {"JS 9S AS AC KC AH", 0, 0, 0, 1, 0, 0, 4}, {"JS 9S AS AC KC AH", 3, 1, 0, 1, 0, 0, 4},
        {"9C TD QH KS JD QC", 0, 0, 0, 1, 0, 0, 0}, {"9C TD QH KS JD QC", 0, 0, 0, 2, 0, 0, 0},
        {"QC QD QH QS 9C KC", 0, 0, 0, 1, 0, 0, 1}, {"QC QD QH QS 9C KC", 0, 0, 0, 1, 150, 100, 0},
        {"JC JD JH JS 9C TD", 0, 0, 0, 1, 0, 0, 6}, {"AC AD AH AS TC KD", 0, 0, 0, 1, 0, 0, 5},
        {"JC 9C AC TC KC QC", 1, 1, 0, 1, 0, 0, 7}, {"JS 9S AS TS KS QS", 4, 2, 1, 1, 0, 0, 8},
        {"JS 9S QH KD QD 9C", 4, 2, 1, 1, 0, 0, 0}, {"JH 9H AH TH AC AD", 4, 2, 1, 2, 0, 0, 5},
    };
    for (const Case& c : cases) {
        const std::vector<int> hand = Faces(c.hand);
        for (int i = 0; i < 6; ++i)
            game.Karti[std::size_t(9 + i)] = hand[std::size_t(i)];
        game.Naddavane = c.contract;
        game.Obiavil = {};
        if (c.by) game.Obiavil[std::size_t(c.by)][std::size_t(c.contract)] = 1;
        game.Kontra = c.kontra;
        game.Rekontra = 0;
        game.KoiPuskaParvi = c.leader;
        BelotTestProbe::GamePoints(game)[1] = c.r1;
        BelotTestProbe::GamePoints(game)[2] = c.r2;
        BelotTestProbe::BrPas(game) = 0;
        EXPECT_EQ(Belot2PlayersTestProbe::Anonsi(game), c.bid) << c.hand << " over " << c.contract;
        if (c.bid == 0) {
            EXPECT_EQ(game.Naddavane, c.contract) << "a pass changes nothing but the count";
            EXPECT_EQ(BelotTestProbe::BrPas(game), 1);
        } else {
            EXPECT_EQ(BelotTestProbe::BrPas(game), 0);
        }
        // Only a contract bid rewrites Naddavane and Obiavil and leaves both doubles at zero; a
        // pass changes only the pass count.
        if (c.bid >= 1 && c.bid <= 6) {
            EXPECT_EQ(game.Naddavane, c.bid);
            EXPECT_EQ(game.Obiavil[2][std::size_t(c.bid)], 1);
            EXPECT_EQ(game.Kontra + game.Rekontra, 0);
        }
        if (c.bid == 7) {
            EXPECT_EQ(game.Kontra, 2);
        }
        if (c.bid == 8) {
            EXPECT_EQ(game.Rekontra, 2);
        }
    }
}

// With sound on, seat 2's bid plays one sound whose name holds the bid plus 2 (bid 4 gives "6"),
// writes the title and returns the turn to seat 1.
TEST_F(Flow, TheComputersBidIsShownAndSpoken) {
    game.Zvuk = 1;
    game.Stereo = 0;
    game.Faza = 2;
    game.FirstDealing = 0;
    BelotTestProbe::KoiObiaviava(game) = 2;
    SetHand(game, 2, Faces("JS 9S AS AC KC AH"));
    game.KoiPuskaParvi = 1;
    ui.sounds.clear();
    game.OnTimer2(&view);
    EXPECT_EQ(game.Naddavane, 4);
    EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 1);
    ASSERT_EQ(ui.sounds.size(), 1u);
    EXPECT_TRUE(ui.sounds[0].first.Find("6") >= 0) << "sound of the bid + 2";
    EXPECT_EQ(game.Title, CString("A game of Spade declared by Computer2"));
}

// Under clubs, "9D AH" sorts so that slot 2 holds AH. A click in that card leads it and gives the
// turn to seat 2.
TEST_F(Flow, NoTurnIsTakenWhileACardFliesOrLiesUnevaluated) {
    SetUpPlay(game, 1, "9D AH", "9H TH", 1);
    game.OnLButtonDown(&view, game.ClickXY[2].x + 1, game.ClickXY[2].y + 1);
    ASSERT_EQ(Belot::FaceCodeOf(game.MasaKarta[1], 1), Face("AH"));
    EXPECT_EQ(game.KoiENaRed, 2);
    // OnTimer3, the turn tick, does nothing while MoveFlag marks a card in flight. The test clears
    // MoveFlag by hand to land each card.
    game.OnTimer3(&view);
    EXPECT_EQ(game.MasaKarta[2], 0) << "a card in flight holds the turn";
    game.MoveFlag = 0;
    game.OnTimer3(&view);
    ASSERT_EQ(Belot::FaceCodeOf(game.MasaKarta[2], 1), Face("9H"));
    game.MoveFlag = 0;
    // Both cards lie on the table; until the fast tick evaluates the trick nobody plays.
    game.OnTimer3(&view);
    // With the trick complete but not yet evaluated, the player's click is ignored just like the
    // turn tick above.
    game.OnLButtonDown(&view, game.ClickXY[1].x + 1, game.ClickXY[1].y + 1);
    EXPECT_EQ(Belot::FaceCodeOf(game.Karti[9], 1), Face("TH")) << "the computer kept its ten";
    EXPECT_EQ(Belot::FaceCodeOf(game.Karti[1], 1), Face("9D"));
    // OnTimer1 evaluates the trick: the ace wins over the unfollowed nine of hearts, giving 11 + 0
    // = 11 points to seat 1. BezVziatka is indexed by seat minus 1.
    game.OnTimer1(&view);
    EXPECT_EQ(game.StrelkaKam, 1);
    EXPECT_EQ(game.KoiVzema[1], 1);
    EXPECT_EQ(game.BezVziatka[0], 0) << "seat 1 took a trick";
    EXPECT_EQ(game.BezVziatka[1], 1);
    EXPECT_EQ(BelotTestProbe::DealPoints(game)[1], 11);
    // OnTimer4 then clears the table and lets the trick's winner lead.
    game.OnTimer4(&view);
    EXPECT_EQ(game.KoiPuskaParvi, 1);
    EXPECT_EQ(game.KoiENaRed, 1);
    EXPECT_EQ(game.StrelkaKam, 0);
    EXPECT_EQ(game.MasaKarta[1] + game.MasaKarta[2], 0);
}

// Under no trumps slot 2 holds AH. card.x is its left edge and counts as outside, while x+5 and
// x+70, y+95 both count as inside.
TEST_F(Flow, ClicksPlayOnlyStrictlyInsideAPlayableCard) {
    SetUpPlay(game, 5, "9S AH KD", "TD JD", 1);
    const POINT card = game.ClickXY[2];
    game.OnLButtonDown(&view, card.x, card.y + 10);
    EXPECT_EQ(game.MasaKarta[1], 0) << "the left edge is outside";
    game.StrelkaKam = 1;
    game.OnLButtonDown(&view, card.x + 5, card.y + 5);
    EXPECT_EQ(game.MasaKarta[1], 0) << "an evaluated trick waits";
    game.StrelkaKam = 0;
    game.OnLButtonDown(&view, card.x + 70, card.y + 95);
    EXPECT_EQ(Belot::FaceCodeOf(game.MasaKarta[1], 5), Face("AH"));
}
} // namespace

namespace {
// One seed, one deal: a change of standard library or generator that alters the shuffle is
// noticed here, before it silently changes every seeded test and recorded game.
TEST_F(Flow, AFixedSeedGivesOneExactDeal) {
    // InitGame2 runs with the shared generator seeded by kit::kSeed, and slots 1 to 24 must match
    // the recorded list exactly.
    platform::SeedRandom(kit::kSeed);
    Belot2PlayersTestProbe::InitGame2(game);
    const std::vector<int> dealt(game.Karti.begin() + 1, game.Karti.begin() + 25);
    const std::vector<int> golden = {18, 26, 46, 16, 17, 25, 14, 15, 47, 28, 45, 36,
                                     34, 23, 13, 44, 35, 37, 27, 33, 38, 24, 48, 43};
    EXPECT_EQ(dealt, golden);
}
} // namespace
