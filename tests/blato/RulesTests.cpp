// The rules of Sergeant Major as tables of cases: quotas, the order of dealing, recoding for
// the contract, the rule of play, the trick's winner, and the computer's contract, exchange
// and card choices.
#include "BlatoFixture.h"

#include <algorithm>
#include <set>

namespace {
using namespace blato_test;

// Adds nothing to BlatoTest; it only groups the rule tables under one name.
class Rules : public BlatoTest {};

// The quotas always sum to 16, the tricks in a deal. The dealer's quota is 8, the seat after it
// (dealer % 3 + 1) gets 3, and the seat before it gets 5.
TEST_F(Rules, QuotasFollowTheDealer) {
    struct Case {
        int dealer;
        int targets[3];
    };
    // Dealer 2 gives seat 2 the 8, seat 3 (next after the dealer) the 3 and seat 1 the 5. That
    // reads as {5, 8, 3} by seat.
    const Case cases[] = {{1, {8, 3, 5}}, {2, {5, 8, 3}}, {3, {3, 5, 8}}};
    for (const Case& c : cases) {
        game.KoiRazdava = c.dealer;
        BlatoTestProbe::InitGame(game, true); // a redeal keeps the dealer
        for (int seat = 1; seat <= 3; ++seat) {
            EXPECT_EQ(BlatoTestProbe::m_target(game)[std::size_t(seat)], c.targets[seat - 1])
                << "dealer " << c.dealer;
            // The deal's counter starts at minus the quota. Each trick taken adds one, so at the
            // end it holds tricks less quota, e.g. 9 tricks on a quota of 8 leave +1.
            EXPECT_EQ(BlatoTestProbe::DealResult(game)[std::size_t(seat)], -c.targets[seat - 1]);
        }
        EXPECT_EQ(game.KoiENaRed, c.dealer) << "the dealer leads";
    }
}

TEST_F(Rules, DealersRotateAndARedealKeepsTheDeal) {
    const int first = game.KoiRazdava;
    EXPECT_EQ(BlatoTestProbe::m_dealNo(game), 1);
    BlatoTestProbe::InitGame(game, true);
    EXPECT_EQ(game.KoiRazdava, first);
    EXPECT_EQ(BlatoTestProbe::m_dealNo(game), 1);
    // Starting from deal 2, each fresh deal (InitGame with false) moves the deal on one seat and
    // one number. After fifteen deals it has gone round five times.
    for (int deal = 2; deal <= 15; ++deal) {
        BlatoTestProbe::InitGame(game, false);
        // The dealer is the seat first + deal - 2 places after the first dealer. For first = 3,
        // deal 2 gives (3 + 0) % 3 + 1 = 1, and deal 3 gives 2.
        EXPECT_EQ(game.KoiRazdava, (first + deal - 2) % 3 + 1);
        EXPECT_EQ(BlatoTestProbe::m_dealNo(game), deal);
    }
    // The seat drawn at the start (1 to 4) hands the first deal to the next seat; 3 and 4 give seat 1.
    const int next[5] = {0, 2, 3, 1, 1};
    for (int drawn = 1; drawn <= 4; ++drawn) {
        // A value of 4 can only come from the draw. The next[] table is indexed by that drawn
        // value, and its slot 0 is unused.
        game.KoiRazdava = drawn;
        BlatoTestProbe::InitGame(game, false);
        EXPECT_EQ(game.KoiRazdava, next[drawn]) << "drawn " << drawn;
    }
}

TEST_F(Rules, DealsEveryCardOnceInTheOrderOfTheTable) {
    for (int dealer = 1; dealer <= 3; ++dealer) {
        game.KoiRazdava = dealer;
        BlatoTestProbe::InitGame(game, true);
        // Slots 1 to 52 must hold 52 distinct codes. Codes run suit * 100 + rank, which makes 102
        // the lowest and 414 the highest.
        std::set<int> cards(game.Karti.begin() + 1, game.Karti.begin() + 53);
        EXPECT_EQ(cards.size(), 52u);
        EXPECT_EQ(*cards.begin(), 102);
        EXPECT_EQ(*cards.rbegin(), 414);
        std::vector<int> order;
        std::vector<int> depth;
        // KartaZaRazdavane returns the next slot to deal and 0 once every card is out. The loop
        // records each slot with the deck depth at that moment.
        for (int slot = BlatoTestProbe::KartaZaRazdavane(game); slot;
             slot = BlatoTestProbe::KartaZaRazdavane(game)) {
            order.push_back(slot);
            depth.push_back(game.DeckDepth);
            // Puts the card at its place on the table before the next slot is asked for.
            game.KartiXY[std::size_t(slot)] = game.ClickXY[std::size_t(slot)];
        }
        ASSERT_EQ(order.size(), 52u);
        // Seats in dealing order: the dealer, the seat after it, then the one after that.
        const int seats[3] = {dealer, dealer % 3 + 1, (dealer + 1) % 3 + 1};
        for (int i = 0; i < 48; ++i)
            EXPECT_EQ(order[std::size_t(i)], Blato::HandFirst(seats[i % 3]) + i / 3);
        // The last four cards fill slots 49 to 52, the widow, after the three hands of 16.
        EXPECT_EQ(std::vector<int>(order.begin() + 48, order.end()), (std::vector<int>{49, 50, 51, 52}));
        // Three backs, two after the first 20 cards (19 when seat 2 deals), one after 40 (39).
        const int second = dealer == 2 ? 19 : 20, third = dealer == 2 ? 39 : 40;
        for (int i = 0; i < 52; ++i)
            EXPECT_EQ(depth[std::size_t(i)], i < second ? 3 : i < third ? 2 : 1) << "card " << i;
        // Once the deal is finished, Razdavane returns 0 and the phase has moved on to
        // kPhaseLastCard.
        EXPECT_EQ(BlatoTestProbe::Razdavane(game), 0);
        EXPECT_EQ(game.Faza, Blato::kPhaseLastCard);
    }
}

TEST_F(Rules, TrumpsAreRecodedAboveEveryPlainCard) {
    struct Case {
        int contract, code, held;
    };
    // Contract 3 makes hearts trumps. Any trump becomes 1000 + rank and stays so if passed in
    // again (1012 keeps 1012), while other suits keep suit * 100 + rank. Contract 5 recodes
    // nothing, and contract 0 gives 0.
    const Case cases[] = {
        {3, C(kHeart, Q), 1012}, {3, C(kHeart, 5), 1005}, {3, C(kSpade, 10), 410}, {3, 1012, 1012},
        {1, C(kClub, 2), 1002},  {1, C(kClub, A), 1014},  {4, C(kSpade, K), 1013}, {4, C(kHeart, A), 314},
        {5, C(kHeart, Q), 312},  {5, C(kClub, 2), 102},   {0, C(kHeart, Q), 0},
    };
    for (const Case& c : cases) {
        game.Naddavane = c.contract;
        EXPECT_EQ(BlatoTestProbe::ReturnSortCard(game, c.code), c.held) << c.contract << " " << c.code;
    }
    // Seat 1's hand is held in ascending order of the recoded codes: 102, then 410, then the trump
    // 1005, above every plain card.
    SetUpPlay(game, kHeart, {C(kHeart, 5), C(kSpade, 10), C(kClub, 2)}, {}, {});
    EXPECT_EQ(game.Karti[1], C(kClub, 2));
    EXPECT_EQ(game.Karti[2], C(kSpade, 10));
    EXPECT_EQ(game.Karti[3], 1005) << "the trump stands last";
}

TEST_F(Rules, RemovingACardClosesTheGap) {
    // Seat 2's hand begins at slot 17, so the five cards fill slots 17 to 21.
    SetHand(game, 2, {102, 103, 104, 105, 106});
    // Removing slot 19 (104) moves 105 and 106 down one slot and zeroes the slot the last card
    // left.
    BlatoTestProbe::RemoveFromHand(game, 19);
    EXPECT_EQ(std::vector<int>(game.Karti.begin() + 17, game.Karti.begin() + 22),
              (std::vector<int>{102, 103, 105, 106, 0}));
    BlatoTestProbe::RemoveFromHand(game, 20); // the last card only empties its slot
    EXPECT_EQ(std::vector<int>(game.Karti.begin() + 17, game.Karti.begin() + 21),
              (std::vector<int>{102, 103, 105, 0}));
}

TEST_F(Rules, FollowTheLedSuitTrumpsCountingAsOne) {
    struct Case {
        int contract;
        std::vector<int> hand;
        int led; // 0: seat 1 leads
        int card;
        bool legal;
    };
    // Cards are given as they sit in the hand, so under spades a spade is written by its recoded
    // value, e.g. 1002 for the two. The leads 1009 are the nine of spades, a trump.
    const Case cases[] = {
        // Hearts led under spades: the five of hearts must follow.
        {kSpade, {C(kHeart, 5), C(kClub, A)}, C(kHeart, 9), C(kHeart, 5), true},
        {kSpade, {C(kHeart, 5), C(kClub, A)}, C(kHeart, 9), C(kClub, A), false},
        // No heart: anything, a trump too.
        {kSpade, {C(kSpade, 2), C(kClub, A)}, C(kHeart, 9), C(kClub, A), true},
        {kSpade, {C(kSpade, 2), C(kClub, A)}, C(kHeart, 9), 1002, true},
        // Trumps led: the one trump must go.
        {kSpade, {C(kSpade, 2), C(kClub, A)}, 1009, 1002, true},
        {kSpade, {C(kSpade, 2), C(kClub, A)}, 1009, C(kClub, A), false},
        {kSpade, {C(kHeart, 3), C(kClub, A)}, 1009, C(kClub, A), true},
        // Leading: any card.
        {kSpade, {C(kSpade, 2), C(kClub, A)}, 0, 1002, true},
        {kSpade, {C(kSpade, 2), C(kClub, A)}, 0, C(kClub, A), true},
        // No trump: follow suit, otherwise anything.
        {kNoTrump, {C(kDiamond, 4), C(kClub, A)}, C(kDiamond, K), C(kClub, A), false},
        {kNoTrump, {C(kHeart, 4), C(kClub, A)}, C(kDiamond, K), C(kClub, A), true},
    };
    for (const Case& c : cases) {
        std::vector<int> hand = c.hand;
        // Seats 2 and 3 hold one diamond each. With a led card, seat 3 leads, so seat 1 (3 % 3 +
        // 1) plays next. Otherwise seat 1 leads.
        SetUpPlay(game, c.contract, hand, {C(kDiamond, 2)}, {C(kDiamond, 3)}, c.led ? 3 : 1);
        if (c.led) Lay(game, {c.led});
        // Legality is checked twice, by card code through IsLegal and by slot through CanPlayCard.
        // PuskCard finds the slot of the card in seat 1's hand, and both answers must match the
        // table.
        EXPECT_EQ(BlatoTestProbe::IsLegal(game, 1, c.card), c.legal) << "card " << c.card << " on " << c.led;
        const int slot = BlatoTestProbe::PuskCard(game, c.card, 1);
        EXPECT_EQ(game.CanPlayCard(slot), c.legal) << "card " << c.card << " on " << c.led;
    }
}

TEST_F(Rules, TheHighestTrumpOrTheHighestOfTheLedSuitTakesTheTrick) {
    struct Case {
        int contract, leader;
        std::vector<int> cards; // in playing order from the leader
        int winner;
    };
    // In the first row, clubs are trumps. Seat 1 leads the spade king and seat 3's club 3 (1003)
    // beats it. Without a trump, as in row two, the spade ace of seat 2 wins. Off-suit aces never
    // win.
    const Case cases[] = {
        {kClubs, 1, {C(kSpade, K), C(kSpade, 2), 1003}, 3},
        {kClubs, 1, {C(kSpade, K), C(kSpade, A), C(kDiamond, 9)}, 2},
        {kNoTrump, 2, {C(kHeart, 2), C(kSpade, A), C(kClub, A)}, 2},
        {kNoTrump, 3, {C(kHeart, 2), C(kHeart, 3), C(kClub, A)}, 1},
        {kHearts, 3, {1002, 1014, C(kClub, 9)}, 1},
        {kHearts, 2, {C(kClub, 5), 1002, 1003}, 1},
    };
    for (const Case& c : cases) {
        SetUpPlay(game, c.contract, {}, {}, {}, c.leader);
        Lay(game, c.cards);
        // Strelka reports the seat that took the trick. BrVziatki counts it as the first trick of
        // the deal.
        EXPECT_EQ(BlatoTestProbe::Strelka(game), c.winner);
        EXPECT_EQ(game.BrVziatki, 1);
    }
}

TEST_F(Rules, TheComputerDealersContract) {
    struct Case {
        const char* what;
        std::vector<int> hand;
        std::vector<int> used; // options already used
        int contract;
    };
    std::vector<int> eightClubs, flat;
    for (int r = 2; r <= 9; ++r)
        eightClubs.push_back(C(kClub, r));
    for (int r = 2; r <= 5; ++r)
        for (int s = 1; s <= 4; ++s)
            flat.push_back(C(s, r));
    // Hearts and spades 10 to 6 (126 each), clubs and diamonds 2 to 4, nothing for no trump.
    std::vector<int> heartsSpades;
    for (int r = 6; r <= 10; ++r) {
        heartsSpades.push_back(C(kHeart, r));
        heartsSpades.push_back(C(kSpade, r));
    }
    for (int r = 2; r <= 4; ++r) {
        heartsSpades.push_back(C(kClub, r));
        heartsSpades.push_back(C(kDiamond, r));
    }
    const Case cases[] = {
        {"eight clubs score 350", eightClubs, {}, kClubs},
        {"a flat weak hand passes", flat, {}, 0},
        {"after a pass it names a contract", flat, {0}, kSpades},
        {"a tie between suits goes to the later one", heartsSpades, {}, kSpades},
        {"a used suit is not named again", heartsSpades, {4}, kHearts},
        {"every contract scoring 0 still names the free one", {C(kClub, 2)}, {0, 1, 2, 3, 5}, kSpades},
        {"nothing scores and only no trump is free", {C(kClub, 2)}, {0, 1, 2, 3, 4}, kNoTrump},
    };
    for (const Case& c : cases) {
        // Each case starts with no contract and with none of seat 2's options used. Option 0 is
        // the pass.
        game.Naddavane = 0;
        BlatoTestProbe::m_usedOption(game)[2].fill(0);
        for (int o : c.used)
            BlatoTestProbe::m_usedOption(game)[2][std::size_t(o)] = 1;
        SetHand(game, 2, c.hand);
        // Anonsi returns the option chosen, 0 for a pass, and marks it used for seat 2.
        const int choice = BlatoTestProbe::Anonsi(game, 2);
        EXPECT_EQ(choice, c.contract) << c.what;
        EXPECT_EQ(BlatoTestProbe::m_usedOption(game)[2][std::size_t(choice)], 1) << c.what;
        // A pass leaves no contract to check, so Naddavane is compared only when a contract is
        // named.
        if (choice) {
            EXPECT_EQ(game.Naddavane, choice) << c.what;
        }
    }
}

TEST_F(Rules, ContractScoresByRankAndLength) {
    SetHand(game, 3,
            {C(kClub, 2), C(kClub, 3), C(kClub, 4), C(kClub, 5), C(kClub, 6), C(kClub, 7), C(kClub, 8),
             C(kClub, 9), C(kHeart, J), C(kHeart, Q), C(kSpade, K), C(kDiamond, A)});
    // The scores are indexed by contract number, kNoTrump included. Each expected value is written
    // as the sum of its parts as the scoring adds them.
    const auto score = BlatoTestProbe::ContractScores(game, 3);
    EXPECT_EQ(score[kClubs], 100 + 250);
    EXPECT_EQ(score[kHeart], 20 + 25);
    EXPECT_EQ(score[kSpade], 30);
    EXPECT_EQ(score[kDiamond], 40);
    EXPECT_EQ(score[Blato::kNoTrump], 10 + 20 + 30 + 60);
}

TEST_F(Rules, TheComputerDealerExchangesWithTheWidow) {
    struct Case {
        const char* what;
        std::vector<int> hand, widow, widowAfter;
    };
    // Clubs are trumps in every case (the dealer's clubs among them).
    const Case cases[] = {
        {"a widow trump for the lowest-ranked plain card; a widow heart for the lower heart; a suit the "
         "dealer lacks, or a card below its suit, stays",
         {C(kClub, 2), C(kClub, 5), C(kSpade, 3), C(kDiamond, 8), C(kDiamond, 9), C(kDiamond, 10),
          C(kDiamond, J), C(kDiamond, Q), C(kDiamond, K), C(kDiamond, A), C(kHeart, 4), C(kHeart, 9),
          C(kHeart, 10), C(kHeart, J), C(kHeart, Q), C(kHeart, K)},
         {C(kClub, A), C(kHeart, 7), C(kSpade, A), C(kHeart, 2)},
         {C(kSpade, 3), C(kHeart, 4), C(kSpade, A), C(kHeart, 2)}},
        {"a later suit that is now the lowest takes the discard back: the widow trump goes for the heart 4",
         {C(kClub, 2), C(kClub, 5), C(kDiamond, 3), C(kDiamond, A), C(kHeart, 4), C(kHeart, K), C(kHeart, A),
          C(kDiamond, 9), C(kDiamond, 10), C(kDiamond, J), C(kDiamond, Q), C(kDiamond, K), C(kHeart, 9),
          C(kHeart, 10), C(kHeart, J), C(kHeart, Q)},
         {C(kClub, A), C(kSpade, 2), C(kSpade, 3), C(kSpade, 4)},
         {C(kHeart, 4), C(kSpade, 2), C(kSpade, 3), C(kSpade, 4)}},
    };
    for (const Case& c : cases) {
        // Clubs are trumps and seat 2 (slots 17 to 32) is the dealer; seats 1 and 3 hold nothing.
        SetUpPlay(game, kClubs, {}, c.hand, {});
        for (int i = 0; i < 4; ++i)
            game.Karti[std::size_t(49 + i)] = BlatoTestProbe::ReturnSortCard(game, c.widow[std::size_t(i)]);
        // Counts the hand and the widow together, so the check after the exchange can prove no
        // card was created or lost.
        std::multiset<int> before(game.Karti.begin() + 17, game.Karti.begin() + 33);
        before.insert(game.Karti.begin() + 49, game.Karti.begin() + 53);
        BlatoTestProbe::CHANGECARDS(game, 2);
        // The widow is compared slot by slot. Each card the dealer gives away lands in the slot of
        // the widow card it took, e.g. the spade 3 in the slot the club ace left.
        std::vector<int> widow(game.Karti.begin() + 49, game.Karti.begin() + 53), expected;
        for (int code : c.widowAfter)
            expected.push_back(BlatoTestProbe::ReturnSortCard(game, code));
        EXPECT_EQ(widow, expected) << c.what;
        std::multiset<int> after(game.Karti.begin() + 17, game.Karti.begin() + 33);
        after.insert(game.Karti.begin() + 49, game.Karti.begin() + 53);
        EXPECT_EQ(after, before) << "cards are only exchanged";
    }
}

TEST_F(Rules, ComputerCardChoices) {
    struct Case {
        const char* what;
        int contract, leader;
        std::vector<int> table; // cards already played from the leader
        std::vector<int> hand2, others1, others3;
        int played; // seat 2's card
    };
    const Case cases[] = {
        {"third on a led trump: the cheapest trump above the table",
         kHearts,
         3,
         {1005, 1002},
         {1004, 1007, 1012, C(kClub, 2)},
         {C(kClub, 9)},
         {C(kClub, 3)},
         1007},
        {"third on a led trump without a higher one: the lowest trump",
         kHearts,
         3,
         {1012, 1002},
         {1004, 1007, C(kClub, 2)},
         {C(kClub, 9)},
         {C(kClub, 3)},
         1004},
        {"only trumps, leading, highest no master: the lowest trump",
         kHearts,
         2,
         {},
         {1004, 1007, 1009},
         {1013, C(kClub, 9)},
         {C(kClub, 3)},
         1004},
        {"second on a plain lead with a master above it: the master",
         kNoTrump,
         1,
         {C(kSpade, 10)},
         {C(kSpade, 2), C(kSpade, A)},
         {C(kSpade, K)},
         {C(kSpade, 3)},
         C(kSpade, A)},
        {"second on a plain lead without a master: the lowest of the suit",
         kNoTrump,
         1,
         {C(kSpade, 10)},
         {C(kSpade, 2), C(kSpade, K)},
         {C(kSpade, A)},
         {C(kSpade, 3)},
         C(kSpade, 2)},
        {"second, void in the led suit: trumps with the lowest trump",
         kClubs,
         1,
         {C(kSpade, 10)},
         {1003, 1009, C(kHeart, 2)},
         {C(kSpade, A)},
         {C(kSpade, 3)},
         1003},
        {"second, void in the led suit and in trumps: the smallest card",
         kClubs,
         1,
         {C(kSpade, 10)},
         {C(kHeart, 5), C(kDiamond, 5), C(kHeart, 2)},
         {C(kSpade, A)},
         {C(kSpade, 3)},
         C(kHeart, 2)},
    };
    for (const Case& c : cases) {
        SetUpPlay(game, c.contract, c.others1, c.hand2, c.others3, c.leader);
        // Setting the trick count this way makes the hand size agree with the tricks played so
        // far, as a real deal would.
        game.BrVziatki = Blato::kHandSize - int(c.hand2.size()); // the hand holds 16 less the tricks
        Lay(game, c.table);
        // The table cards must bring the turn to seat 2. If seat 3 leads, two cards go down (3,
        // then 1); if seat 1 leads, one card; if seat 2 leads, none.
        ASSERT_EQ(game.KoiENaRed, 2) << c.what;
        // ChooseCard returns a slot in seat 2's hand. The card in that slot is what is compared.
        const int slot = game.ChooseCard(2);
        EXPECT_EQ(game.Karti[std::size_t(slot)], c.played) << c.what;
    }
}

TEST_F(Rules, DiscardsMarkTheSeatVoid) {
    SetUpPlay(game, kHearts, {C(kClub, 2)}, {C(kClub, 3), 1009}, {C(kSpade, 2)}, 1);
    BlatoTestProbe::PlayCard(game, &view, 1, 1); // the 2 of clubs led
    // Reset between plays, so each PlayCard call here starts with MoveFlag at 0, as the
    // timer-driven turns in SweepTests require.
    game.MoveFlag = 0;
    BlatoTestProbe::PlayCard(game, &view, 2, BlatoTestProbe::PuskCard(game, C(kClub, 3), 2));
    game.MoveFlag = 0;
    BlatoTestProbe::PlayCard(game, &view, 3, BlatoTestProbe::PuskCard(game, C(kSpade, 2), 3));
    // Seat 3 laid a spade on a club lead, so it is marked void in clubs. Seat 2 followed with a
    // club and stays unmarked.
    EXPECT_EQ(game.Niama[3][kClub], 1);
    EXPECT_EQ(game.Niama[2][kClub], 0);

    // Hearts are trumps and seat 1 leads the trump 1002. Seat 2's only card, the club 3 in slot
    // 17, cannot follow.
    SetUpPlay(game, kHearts, {1002}, {C(kClub, 3)}, {1005}, 1);
    BlatoTestProbe::PlayCard(game, &view, 1, 1);
    game.MoveFlag = 0;
    BlatoTestProbe::PlayCard(game, &view, 2, 17);
    EXPECT_EQ(game.Niama[2][kHeart], 1) << "a discard on a trump lead: void in trumps";

    // A seat void in spades and not in trumps stops the other computer seat leading its master spade.
    SetUpPlay(game, kHearts, {C(kSpade, 2), C(kDiamond, 4)}, {C(kSpade, A), C(kClub, 5), C(kClub, 6)},
              {C(kSpade, 3), C(kDiamond, 5)}, 2);
    // Seat 2 leads with nothing known of the other seats, and its spade ace is the choice.
    EXPECT_EQ(game.Karti[std::size_t(game.ChooseCard(2))], C(kSpade, A));
    // Marking seat 1 void in spades, while nothing marks it void in hearts, makes the ace no
    // longer the lead.
    game.Niama[1][kSpade] = 1;
    EXPECT_NE(game.Karti[std::size_t(game.ChooseCard(2))], C(kSpade, A));
}
} // namespace
