// The rules as tables: recoding and sorting, the order of dealing, legality once the talon is
// closed, marriages, the trick, the game-point table, and the computer's choices.
#include "SantaseFixture.h"

namespace {
using namespace santase_test;

// Hearts are trumps. After SortCards in mode 0, each hand should be in ascending order, with its
// trump cards recoded to values above 100 so they sort to the end of the hand.
TEST_F(SantaseTest, RecodesForTheTrumpSuitAndSortsTheHands) {
    game.Naddavane = kHearts;
    // Dealt codes: spade ace, club ten, club nine, heart king, diamond jack, diamond queen.
    SetHand(game, 1, {46, 12, 11, 35, 23, 24});
    SetHand(game, 2, {36, 31, 13, 14, 15, 16});
    SantaseTestProbe::SortCards(game, 0);
    // Slots 1 to 6 of Karti hold player 1's hand and slots 7 to 12 hold player 2's.
    const std::vector<int> hand1(game.Karti.begin() + 1, game.Karti.begin() + 7);
    EXPECT_EQ(hand1, (std::vector<int>{11, 15, 22, 23, 46, 104}));
    const std::vector<int> hand2(game.Karti.begin() + 7, game.Karti.begin() + 13);
    EXPECT_EQ(hand2, (std::vector<int>{12, 13, 14, 16, 101, 106}));
    // A code that the sort table doesn't know maps to 0.
    EXPECT_EQ(SantaseTestProbe::ReturnSortCard(game, 99), 0);
}

TEST_F(SantaseTest, DealsThreeAndThreeToTheFirstReceiverFirst) {
    struct Case {
        int receiver;
        std::vector<int> order;
    };
    // With player 1 receiving first, the deal runs slots 1–3, 7–9, 4–6, 10–12, which is three
    // cards to each hand, twice. With player 2 first, the two halves of each round swap.
    const Case cases[] = {{1, {1, 2, 3, 7, 8, 9, 4, 5, 6, 10, 11, 12}},
                          {2, {7, 8, 9, 1, 2, 3, 10, 11, 12, 4, 5, 6}}};
    for (const Case& c : cases) {
        game.KoiRazdava = c.receiver;
        game.Razdavane = 1;
        game.Faza = Santase::kPhaseDealing;
        // Every card starts at ClickXY[0]. The loop below then moves each dealt card to its own
        // ClickXY entry before asking for the next slot, so the twelve calls return twelve
        // different slots.
        for (int j = 1; j <= 12; ++j)
            game.KartiXY[std::size_t(j)] = game.ClickXY[0];
        std::vector<int> order;
        for (int i = 0; i < 12; ++i) {
            const int slot = SantaseTestProbe::KartaZaRazdavane(game);
            // Only the twelfth card ends the dealing phase. It moves the game to kPhaseLastCard
            // and resets Razdavane to 0.
            if (i < 11) {
                EXPECT_EQ(game.Faza, Santase::kPhaseDealing);
            }
            order.push_back(slot);
            game.KartiXY[std::size_t(slot)] = game.ClickXY[std::size_t(slot)];
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(game.Faza, Santase::kPhaseLastCard);
        EXPECT_EQ(game.Razdavane, 0);
    }
}

TEST_F(SantaseTest, ClosesUpTheTalonAndTheHand) {
    game.BrVziatki = 1;
    game.m_talonDraw = 1;
    // Talon slots 13 to 23 get distinct markers, 113 to 123, so that each shift can be traced.
    for (int j = 13; j <= 23; ++j)
        game.Karti[std::size_t(j)] = 100 + j; // markers only
    // Mode 2 moves the talon down one slot. The 114 overwrites the 113 in slot 13, the 123 lands
    // in slot 22, and slot 23 is cleared to 0.
    SantaseTestProbe::SortCards(game, 2);
    EXPECT_EQ(game.Karti[13], 114);
    EXPECT_EQ(game.Karti[22], 123);
    EXPECT_EQ(game.Karti[23], 0);
    // A second call, even with m_talonDraw at 10, still shifts by one: 123 moves to slot 21 and
    // slot 22 becomes 0.
    game.m_talonDraw = 10;
    SantaseTestProbe::SortCards(game, 2);
    EXPECT_EQ(game.Karti[21], 123);
    EXPECT_EQ(game.Karti[22], 0);

    SetHand(game, 1, {11, 15, 22});
    // Removing slot 2 (the 15) closes the gap. The 22 moves up into slot 2, and the freed slots
    // stay 0.
    SantaseTestProbe::RemoveFromHand(game, 2);
    EXPECT_EQ(std::vector<int>(game.Karti.begin() + 1, game.Karti.begin() + 7),
              (std::vector<int>{11, 22, 0, 0, 0, 0}));
}

TEST_F(SantaseTest, FollowsSuitOnceTheTalonIsClosed) {
    struct Case {
        const char* what;
        int phase;
        int led; // 0: player 1 leads
        std::vector<int> hand;
        int card;
        bool legal;
    };
    const Case cases[] = {
        {"talon open: anything",
         Santase::kPhaseOpen,
         C(kHearts, kKing),
         {C(kHearts, kNine), Tr(1)},
         Tr(1),
         true},
        {"leading: anything", Santase::kPhaseClosed, 0, {C(kHearts, kNine), Tr(1)}, Tr(1), true},
        {"must follow the led suit",
         Santase::kPhaseClosed,
         C(kHearts, kKing),
         {C(kHearts, kNine), Tr(1)},
         Tr(1),
         false},
        {"the led suit",
         Santase::kPhaseClosed,
         C(kHearts, kKing),
         {C(kHearts, kNine), Tr(1)},
         C(kHearts, kNine),
         true},
        {"no duty to take the trick",
         Santase::kPhaseClosed,
         C(kHearts, kKing),
         {C(kHearts, kNine), C(kHearts, kAce)},
         C(kHearts, kNine),
         true},
        {"void: a plain card",
         Santase::kPhaseClosed,
         C(kHearts, kKing),
         {C(kClubs, kNine), Tr(1)},
         C(kClubs, kNine),
         true},
        {"trump led: a trump, even a lower one",
         Santase::kPhaseClosed,
         Tr(5),
         {C(kClubs, kNine), Tr(1)},
         C(kClubs, kNine),
         false},
        {"trump led: the lower trump", Santase::kPhaseClosed, Tr(5), {C(kClubs, kNine), Tr(1)}, Tr(1), true},
        {"trump led, no trump: anything",
         Santase::kPhaseClosed,
         Tr(5),
         {C(kClubs, kNine), C(kHearts, kAce)},
         C(kHearts, kAce),
         true},
    };
    for (const Case& c : cases) {
        // Spades are trumps, and player 2 holds the heart king and Tr(5). Player 1 is on lead
        // unless the case names a led card, which Led places on the table first.
        SetUpPlay(game, kSpades, c.hand, {C(kHearts, kKing), Tr(5)}, {}, 0, 1, 7, c.phase);
        if (c.led) Led(game, c.led);
        const int slot = SantaseTestProbe::PuskCard(game, c.card, 1);
        // The cases pin these rules. While the talon is open, or when leading, any card goes. Once
        // it is closed, the follower must follow the led suit but need not beat it. A follower
        // void in that suit may throw a plain card. On a trump lead, a player holding a trump must
        // play one, even a lower one.
        EXPECT_EQ(game.CanPlayCard(slot), c.legal) << c.what;
    }
}

TEST_F(SantaseTest, MarriagesCountForTheLeaderAfterTheFirstTrick) {
    struct Case {
        const char* what;
        int tricks;
        int leader;
        int card;
        int kind;
    };
    // A marriage counts only when its holder is the leader, at least one trick has been taken, and
    // the matching king or queen is in the same hand. Kind 1 is twenty; kind 2, in trumps, is
    // forty.
    const Case cases[] = {
        {"club queen with the king: twenty", 1, 1, C(kClubs, kQueen), 1},
        {"club king with the queen: twenty", 3, 1, C(kClubs, kKing), 1},
        {"trump queen with the king: forty", 2, 1, Tr(kQueen), 2},
        {"the first trick: nothing", 0, 1, C(kClubs, kQueen), 0},
        {"not the leader: nothing", 2, 2, C(kClubs, kQueen), 0},
        {"no partner: nothing", 2, 1, C(kDiamonds, kQueen), 0},
    };
    for (const Case& c : cases) {
        SetUpPlay(game, kSpades, {C(kClubs, kQueen), C(kClubs, kKing), C(kDiamonds, kQueen), Tr(3), Tr(4)},
                  {C(kHearts, kNine)}, {}, 0, c.leader, c.tricks);
        EXPECT_EQ(SantaseTestProbe::CheckMarriage(game, c.card, 1), c.kind) << c.what;
    }
    // Playing the queen adds the points at once and shows the label.
    SetUpPlay(game, kSpades, {C(kClubs, kQueen), C(kClubs, kKing), Tr(3), Tr(4)}, {C(kHearts, kNine)}, {}, 0,
              1, 2);
    // Playing the trump queen with its king in hand credits 40 to DealPoints before the trick is
    // decided. It also records who declared the marriage and of which kind.
    SantaseTestProbe::PlayCard(game, &view, 1, SantaseTestProbe::PuskCard(game, Tr(kQueen), 1));
    EXPECT_EQ(game.DealPoints[1], 40);
    EXPECT_EQ(SantaseTestProbe::m_marriageBy(game), 1);
    EXPECT_EQ(SantaseTestProbe::m_marriageKind(game), 2);
}

TEST_F(SantaseTest, TakesTheTrickByTrumpOrTheHighestOfTheLedSuit) {
    struct Case {
        const char* what;
        int first, second; // player 1 leads the first
        int tricks;        // before this one
        int winner;
        int points;
    };
    // The winner gets the two card values. Ace 11 and ten 10 make 21; king 4 and ten 10 make 14.
    // On the twelfth trick, jack 2 and nine 0 make 2, and the ten for the last trick brings it to
    // 12.
    const Case cases[] = {
        {"ace over ten", C(kSpades, kAce), C(kSpades, kTen), 0, 1, 21},
        {"ten over king, for the follower", C(kClubs, kKing), C(kClubs, kTen), 0, 2, 14},
        {"another suit loses", C(kClubs, kNine), C(kHearts, kAce), 0, 1, 11},
        {"a trump takes", C(kClubs, kAce), Tr(1), 0, 2, 11},
        {"the higher trump", Tr(5), Tr(6), 0, 2, 21},
        {"the twelfth trick earns ten more", C(kClubs, kJack), C(kClubs, kNine), 11, 1, 12},
    };
    for (const Case& c : cases) {
        SetUpPlay(game, kDiamonds, {}, {}, {}, 0, 1, c.tricks, Santase::kPhaseClosed);
        // With 11 tricks already taken, one card is left in each hand, so this trick is the last.
        game.m_cardsInHand = 12 - c.tricks;
        game.MasaKarta[1] = game.ParviPuska = c.first;
        game.MasaKarta[2] = game.VtoriPuska = c.second;
        EXPECT_EQ(SantaseTestProbe::Strelka(game), c.winner) << c.what;
        EXPECT_EQ(game.DealPoints[std::size_t(c.winner)], c.points) << c.what;
        // Strelka also counts the trick it settles.
        EXPECT_EQ(game.BrVziatki, c.tricks + 1);
    }
}

// The arrays are indexed by player, with slot 0 unused. GamePointsFor returns who wins the deal
// and how many game points they get, and player 0 with 0 points means no award.
TEST(SantaseScoring, GamePointTable) {
    struct Case {
        const char* what;
        int leader;
        std::array<int, 3> points;
        std::array<BYTE, 3> noTrick;
        int closer;
        int player, award;
    };
    // Reaching 66 with the loser at 33 or more gives one point, below 33 gives two, and three if
    // the loser took no trick. When the closer falls short, the opponent gets three. With both
    // players short and nobody closed, or with the leader short, nobody scores.
    const Case cases[] = {
        {"66 against 33: one", 1, {0, 66, 33}, {0, 0, 0}, 0, 1, 1},
        {"66 against 32: two", 2, {0, 32, 70}, {0, 0, 0}, 0, 2, 2},
        {"no trick for the loser: three", 1, {0, 66, 20}, {0, 0, 1}, 0, 1, 3},
        {"the closer's opponent reaches 66: three", 2, {0, 40, 66}, {0, 0, 0}, 1, 2, 3},
        {"the closer reaches 66: the ordinary rule", 1, {0, 70, 40}, {0, 0, 0}, 1, 1, 1},
        {"both short, player 1 closed", 1, {0, 60, 50}, {0, 0, 0}, 1, 2, 3},
        {"both short, player 2 closed", 1, {0, 60, 50}, {0, 0, 0}, 2, 1, 3},
        {"both short, nobody closed", 1, {0, 65, 65}, {0, 0, 0}, 0, 0, 0},
        {"the leader short, the other at 66", 1, {0, 50, 70}, {0, 0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const SantaseTestProbe::Award a =
            SantaseTestProbe::GamePointsFor(c.leader, c.points, c.noTrick, c.closer);
        EXPECT_EQ(a.player, c.player) << c.what;
        EXPECT_EQ(a.points, c.award) << c.what;
    }
}

// Intelect(2) returns the slot of the card the computer chooses. Each case is checked by the card
// found in that slot.
TEST_F(SantaseTest, ComputerFollowsThePartsCases) {
    struct Case {
        const char* what;
        int phase;
        int tricks;
        std::vector<int> hand2;
        std::vector<int> hand1;
        int led; // 0: the computer leads
        int trumpCard;
        int expected;
    };
    const int kT = kSpades; // spades are trumps
    // Other cases: with the trump jack turned up and an ace led, it plays the trump nine. While
    // the talon is open, it doesn't overtrump a trump lead. Once the talon is closed, it plays its
    // lowest card of the led suit or, when void in that suit, trumps.
    const Case cases[] = {
        {"only aces and trumps: the first slot",
         Santase::kPhaseOpen,
         0,
         {C(kHearts, kAce), C(kClubs, kAce), Tr(1), Tr(2)},
         {C(kClubs, kNine), Tr(6)},
         0,
         Tr(3),
         C(kClubs, kAce)},
        {"a marriage after the first trick: its queen",
         Santase::kPhaseOpen,
         1,
         {C(kHearts, kQueen), C(kHearts, kKing), C(kClubs, kNine)},
         {C(kClubs, kJack)},
         0,
         Tr(3),
         C(kHearts, kQueen)},
        {"an ace led, the trump jack turned up: the trump nine",
         Santase::kPhaseOpen,
         1,
         {C(kHearts, kNine), Tr(1), Tr(6)},
         {C(kClubs, kJack)},
         C(kClubs, kAce),
         Tr(2),
         Tr(1)},
        {"a trump led it could beat: no overtrump",
         Santase::kPhaseOpen,
         1,
         {C(kHearts, kAce), Tr(6)},
         {C(kClubs, kJack)},
         Tr(2),
         Tr(3),
         C(kHearts, kAce)},
        {"a trump led it cannot beat: a low plain card",
         Santase::kPhaseOpen,
         1,
         {C(kHearts, kAce), C(kDiamonds, kNine), Tr(1)},
         {C(kClubs, kJack)},
         Tr(5),
         Tr(3),
         C(kDiamonds, kNine)},
        {"closed, cannot beat the led card: its lowest of the suit",
         Santase::kPhaseClosed,
         7,
         {C(kHearts, kNine), C(kHearts, kJack), Tr(1)},
         {C(kClubs, kJack)},
         C(kHearts, kAce),
         0,
         C(kHearts, kNine)},
        {"closed, void in the led suit: it trumps",
         Santase::kPhaseClosed,
         7,
         {C(kDiamonds, kNine), Tr(1), Tr(2), Tr(6)},
         {C(kClubs, kJack)},
         C(kHearts, kAce),
         0,
         Tr(1)},
    };
    for (const Case& c : cases) {
        // The computer, player 2, leads unless a led card is given. The turned-up trump is passed
        // in and is 0 in the closed cases.
        SetUpPlay(game, kT, c.hand1, c.hand2, {}, c.trumpCard, 2, c.tricks, c.phase);
        // m_cardsInHand is set to 6 for every case, whatever the listed hand sizes.
        game.m_cardsInHand = 6;
        if (c.led) {
            // Player 1 has led, and player 2 now answers.
            game.KoiPuskaParvi = 1;
            game.KoiENaRed = 2;
            game.MasaKarta[1] = game.ParviPuska = c.led;
        }
        const int slot = game.Intelect(2);
        EXPECT_EQ(game.Karti[std::size_t(slot)], c.expected) << c.what;
    }
}
} // namespace
