// The set-up for three seats, the deal and its phases, the bidding on the bidding tick and
// the computer seats' bids.
#include "Belot3Fixture.h"

#include "DlgNaddavane.h"
#include "Profile.h"

#include <set>

namespace {
using namespace belot3_test;

// These are the values of Naddavane for the contracts these tests bid.
constexpr int kClubs = 1, kHearts = 3, kSpades = 4, kNoTrumps = 5, kAllTrumps = 6;

class Flow : public Belot3Test {
  protected:
    // Only the fast tick, until the first round has landed and the bidding may begin.
    bool DealFirstRound() {
        // Only the fast tick runs, so the bidding tick never fires here. Phase 2 means the first
        // round has landed. The bound keeps a stuck deal from hanging, and a false return fails
        // the caller's ASSERT.
        for (int i = 0; i < 20000 && game.Faza != 2; ++i)
            game.OnTimer1(&view);
        return game.Faza == 2;
    }
};

TEST_F(Flow, SetUpForThreeSeats) {
    EXPECT_EQ(game.BrIgrachi, 3);
    // A profile with no Name[3] gives the default name.
    EXPECT_EQ(game.Name[3], CString("Computer3")) << "the profile has no Name[3]";
    EXPECT_EQ(game.m_dlgORezultat.m_brIgrachi, 3);
    for (std::size_t seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(game.m_dlgORezultat.m_names[seat], game.Name[seat]);

    // A new object reads the name only in InitSp. Writing the profile first shows that InitSp
    // reads it.
    platform::WriteProfileString("Options", "Name[3]", "Vera");
    Belot3Players named;
    named.InitSp();
    EXPECT_EQ(named.Name[3], CString("Vera"));

    // Every card once, each slot showing its own card.
    std::set<int> cards;
    // The 24 slots must hold 24 different codes, from 13 to 48 in the game's own coding. Each
    // slot's picture must match its card, and each card must start at the deck's spot, ClickXY[0].
    for (std::size_t slot = 1; slot <= 24; ++slot) {
        cards.insert(game.Karti[slot]);
        const int index = Belot::FaceIndex(game.Karti[slot], 3);
        ASSERT_GE(index, 0);
        EXPECT_EQ(game.KartiBmp[slot], &game.BmpLice[std::size_t(index)]) << slot;
        EXPECT_EQ(game.KartiXY[slot].x, game.ClickXY[0].x) << "every card starts at the deck";
    }
    EXPECT_EQ(cards.size(), 24u);
    EXPECT_EQ(*cards.begin(), 13);
    EXPECT_EQ(*cards.rbegin(), 48);
}

TEST_F(Flow, EveryDealMovesTheFirstSeatOn) {
    // Each InitGame3 moves the dealer on by one. With start 2 the dealers run 3, 1, 2, so after
    // three deals the dealer is back at start. The dealer also bids first and leads.
    const int start = game.KoiRazdava;
    for (int deal = 1; deal <= 3; ++deal) {
        Belot3PlayersTestProbe::InitGame3(game);
        EXPECT_EQ(game.KoiRazdava, (start - 1 + deal) % 3 + 1);
        EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), game.KoiRazdava);
        EXPECT_EQ(game.KoiPuskaParvi, game.KoiRazdava);
    }
    EXPECT_EQ(game.KoiRazdava, start);
}

TEST_F(Flow, DealingOrderFollowsTheFirstSeat) {
    struct Case {
        int first;
        std::vector<int> firstRound, secondRound;
    };
    // Seat 1 holds slots 1 to 8, seat 2 holds 9 to 16 and seat 3 holds 17 to 24. The first round
    // deals three cards to each seat, then two to each, for 15 cards. The second round deals three
    // to each, for 9. Both rounds start at the first seat.
    const Case cases[] = {
        {1, {1, 2, 3, 9, 10, 11, 17, 18, 19, 4, 5, 12, 13, 20, 21}, {6, 7, 8, 14, 15, 16, 22, 23, 24}},
        {2, {9, 10, 11, 17, 18, 19, 1, 2, 3, 12, 13, 20, 21, 4, 5}, {14, 15, 16, 22, 23, 24, 6, 7, 8}},
        {3, {17, 18, 19, 1, 2, 3, 9, 10, 11, 20, 21, 4, 5, 12, 13}, {22, 23, 24, 6, 7, 8, 14, 15, 16}},
    };
    for (const Case& c : cases) {
        // This sets the seat before c.first, so InitGame3's step of one lands on it. For first 1
        // it sets 3, and 3 steps on to 1.
        game.KoiRazdava = (c.first + 1) % 3 + 1;
        Belot3PlayersTestProbe::InitGame3(game);
        ASSERT_EQ(game.KoiRazdava, c.first);
        // Each slot with the deck's depth after it left.
        auto deal = [&](std::size_t count, int phaseAfter, std::size_t thinAt, int depth) {
            std::vector<int> slots;
            for (std::size_t i = 0; i < count; ++i) {
                const int slot = Belot3PlayersTestProbe::KartaZaRazdavane(game);
                slots.push_back(slot);
                game.KartiXY[std::size_t(slot)] = game.ClickXY[std::size_t(slot)];
                EXPECT_EQ(game.Faza, i + 1 < count ? phaseAfter - 1 : phaseAfter);
                EXPECT_EQ(game.DeckDepth, i + 1 < thinAt ? depth + 1 : depth) << "card " << i + 1;
            }
            return slots;
        };
        EXPECT_EQ(deal(15, 1, 13, 2), c.firstRound);
        EXPECT_EQ(game.FirstDealing, 0);
        // The bidding is skipped by setting by hand the phase and flag that a finished bidding
        // leaves.
        game.Faza = 3;
        game.SecondDealing = 1;
        EXPECT_EQ(deal(9, 4, 7, 1), c.secondRound);
        EXPECT_EQ(game.SecondDealing, 0);
        // After all 24 cards the next draw finds none and returns 0.
        EXPECT_EQ(Belot3PlayersTestProbe::KartaZaRazdavane(game), 0) << "nothing left to deal";
    }
}

TEST_F(Flow, TheComputerSeatsBids) {
    struct Case {
        const char* hand; // the five cards and the first of the three to come
        int standing;     // the contract so far
        int bid;
    };
    const Case cases[] = {
        // Clubs 220, diamonds 200, hearts 410, spades 210, no trumps 300, all trumps 190.
        {"JH 9H AH TH AS TC", 0, kHearts},
        // Above spades only no trumps (300) can still be bid.
        {"JH 9H AH TH AS TC", kSpades, kNoTrumps},
        {"JH 9H AH TH AS TC", kNoTrumps, 0},
        // Three jacks and two nines: all trumps 410.
        {"JC JD 9H JS AC 9S", 0, kAllTrumps},
        // Clubs 170 passes its threshold; nothing beats it.
        {"JC AC KD QD 9H QS", 0, kClubs},
        {"JC AC KD QD 9H QS", kClubs, 0},
        {"9C QC 9D QD KH KS", 0, 0},
    };
    for (const Case& c : cases) {
        for (int seat : {2, 3}) {
            // Each case runs for both computer seats on a fresh deal. BrPas 1 and Kontra 1 are set
            // so the checks can tell a bid, which zeroes both, from a pass, which raises BrPas to
            // 2 and keeps the double.
            Belot3PlayersTestProbe::InitGame3(game);
            SetHand(game, seat, Faces(c.hand));
            game.Naddavane = c.standing;
            BelotTestProbe::BrPas(game) = 1;
            game.Kontra = 1; // the local player's double of the standing contract
            EXPECT_EQ(Belot3PlayersTestProbe::Anonsi(game, seat), c.bid) << c.hand << " over " << c.standing;
            if (c.bid) {
                EXPECT_EQ(game.Naddavane, c.bid);
                EXPECT_EQ(BelotTestProbe::BrPas(game), 0);
                EXPECT_EQ(game.Obiavil[std::size_t(seat)][std::size_t(c.bid)], 1);
                EXPECT_EQ(game.Kontra, 0) << "a new contract ends the double";
                EXPECT_GE(game.Title.Find("declared by " + game.Name[std::size_t(seat)]), 0);
            } else {
                EXPECT_EQ(game.Naddavane, c.standing);
                EXPECT_EQ(BelotTestProbe::BrPas(game), 2);
                EXPECT_EQ(game.Kontra, 1);
            }
        }
    }
}

TEST_F(Flow, BiddingEndsAfterTwoPassesOnAContractOrDealsAgainAfterThree) {
    const char* weak2 = "9C QC 9D QD KC KD";
    const char* weak3 = "9H QH 9S QS KH KS";
    struct Case {
        const char* what;
        std::vector<int> seat1Bids; // dialog buttons, in turn
        bool dealtAgain;
        int contract;
    };
    const Case cases[] = {
        {"three passes", {DlgNaddavane::kPass}, true, 0},
        {"clubs, two passes", {DlgNaddavane::kClub}, false, kClubs},
    };
    for (const Case& c : cases) {
        // Dealer 3 steps to 1 in InitGame3, so seat 1 bids first. The weak hands of seats 2 and 3
        // are set after the first round has landed.
        game.KoiRazdava = 3;
        Belot3PlayersTestProbe::InitGame3(game); // seat 1 bids first
        ASSERT_TRUE(DealFirstRound());
        SetHand(game, 2, Faces(weak2));
        SetHand(game, 3, Faces(weak3));
        std::size_t next = 0;
        ui.dialogScript = [&](CDialog& d) {
            if (auto* bid = dynamic_cast<DlgNaddavane*>(&d))
                bid->ClickButton(next < c.seat1Bids.size() ? c.seat1Bids[next++] : int(DlgNaddavane::kPass));
            return IDOK;
        };
        // Three ticks let seats 1, 2 and 3 bid once each, so the turn comes back to seat 1. The
        // fourth tick settles the bidding. Three passes redeal, with the dealer moved on to 2,
        // phase 0 and the first round pending. A bid followed by two passes goes to the second
        // round in phase 3.
        for (int tick = 0; tick < 3; ++tick)
            game.OnTimer2(&view);
        EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 1) << c.what;
        game.OnTimer2(&view);
        if (c.dealtAgain) {
            EXPECT_EQ(game.KoiRazdava, 2) << c.what;
            EXPECT_EQ(game.Faza, 0);
            EXPECT_EQ(game.FirstDealing, 1);
        } else {
            EXPECT_EQ(game.Faza, 3) << c.what;
            EXPECT_EQ(game.SecondDealing, 1);
            EXPECT_EQ(game.Naddavane, c.contract);
        }
    }
}

TEST_F(Flow, ADoubleDoesNotResetThePasses) {
    // Dealer 1 makes seat 2 the first bidder. Seat 2 gets the hand that bids hearts in
    // TheComputerSeatsBids.
    game.KoiRazdava = 1;
    Belot3PlayersTestProbe::InitGame3(game); // seat 2 bids first
    ASSERT_TRUE(DealFirstRound());
    SetHand(game, 2, Faces("JH 9H AH TH AS TC"));
    SetHand(game, 3, Faces("9C QC 9D QD KC KD"));
    bool offered = false;
    ui.dialogScript = [&](CDialog& d) {
        auto* bid = dynamic_cast<DlgNaddavane*>(&d);
        if (!bid) return IDOK;
        // Double must be offered over a standing contract. Redouble must not be offered, since
        // nothing is doubled yet.
        offered = bid->GetDlgItem(DlgNaddavane::kDouble)->IsWindowEnabled();
        EXPECT_FALSE(bid->GetDlgItem(DlgNaddavane::kRedouble)->IsWindowEnabled());
        bid->ClickButton(DlgNaddavane::kDouble);
        return IDOK;
    };
    game.OnTimer2(&view); // seat 2: hearts
    game.OnTimer2(&view); // seat 3: pass
    game.OnTimer2(&view); // seat 1: double
    EXPECT_TRUE(offered);
    EXPECT_EQ(game.Kontra, 1);
    // BrPas is still 1, the count from seat 3's pass, so the double did not zero it. Seat 2's pass
    // is the second, and the next tick closes the bidding at hearts.
    EXPECT_EQ(BelotTestProbe::BrPas(game), 1);
    game.OnTimer2(&view); // seat 2: pass, the second
    game.OnTimer2(&view);
    EXPECT_EQ(game.Faza, 3);
    EXPECT_EQ(game.Naddavane, kHearts);
}

TEST_F(Flow, ADealPlaysToItsResultThroughTheTimers) {
    int results = 0, sheets = 0;
    ui.dialogScript = [&](CDialog& d) {
        if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) bid->ClickButton(DlgNaddavane::kTrumps);
        if (dynamic_cast<DlgRezultatB3P*>(&d)) ++results;
        if (dynamic_cast<DlgORezultat*>(&d)) ++sheets;
        return IDOK;
    };
    // With automatic release on, forced cards play themselves. On each tick the loop presses the
    // first playable digit for seat 1 until the result dialog shows. The 40000 bound stops a stuck
    // deal.
    game.AutomaticRelease = 1;
    ASSERT_TRUE(TickUntil([&] { return game.Faza == 5; }, 20000));
    for (int i = 0; i < 40000 && results == 0; ++i) {
        for (int slot = 1; slot <= 8; ++slot)
            if (game.CanPlayCard(slot)) {
                game.PressDigit(&view, slot);
                EXPECT_NE(game.MasaKarta[1], 0) << "a digit key plays the card";
                break;
            }
        Tick();
    }
    // The result and the sheet each open once, then a new deal begins. The sheet's first history
    // entry equals seat 1's game points.
    EXPECT_EQ(results, 1);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(game.Faza, 0) << "the next deal begins";
    EXPECT_EQ(game.m_dlgORezultat.m_history[0][0], BelotTestProbe::GamePoints(game)[1]);
}
} // namespace
