// The rules of a four-player trick: which card the local player may play under each
// contract, the trick's winner and points, and the forced cards that play themselves.
#include "Belot4Fixture.h"

namespace {
using namespace belot4_test;

// Contract numbers passed to SetUpPlay and Held in these tests.
constexpr int kClubs = 1, kHearts = 3, kNoTrumps = 5, kAllTrumps = 6;

class Rules : public Belot4Test {};

// Each case gives only seat 1's hand and fills the trick from the leader on, so seat 1 is always
// next to play.
TEST_F(Rules, LegalityPerContractAndPlace) {
    struct Case {
        const char* what;
        int contract;
        const char* hand; // seat 1
        int leader;
        const char* trick; // cards from the leader on
        const char* card;
        bool allowed;
    };
    // In the "third, opponent trumped" cases, seat 3 led KC and seat 4 trumped with QH. Seat 1,
    // void in clubs and holding the higher JH, may not discard AD, while both JH and the lower 7H
    // are allowed.
    const Case cases[] = {
        {"leading: any card, a trump too", kHearts, "7C JH", 1, "", "JH", true},
        {"no trumps: follow the led suit", kNoTrumps, "7C AD", 4, "KC", "AD", false},
        {"no trumps: follow with any card of it", kNoTrumps, "7C AD", 4, "KC", "7C", true},
        {"no trumps: void, anything", kNoTrumps, "AD 7S", 4, "KC", "7S", true},
        {"suit, second, void: trump", kHearts, "AD 7H", 4, "KC", "AD", false},
        {"suit, second, void: any trump", kHearts, "AD 7H", 4, "KC", "7H", true},
        {"suit, fourth, partner winning: discard", kHearts, "AD 7H", 2, "7C AC 8C", "AD", true},
        {"suit, third, opponent trumped, higher trump held", kHearts, "7H JH AD", 3, "KC QH", "AD", false},
        {"suit, third: overtrump", kHearts, "7H JH AD", 3, "KC QH", "JH", true},
        {"suit, third: undertrump allowed", kHearts, "7H JH AD", 3, "KC QH", "7H", true},
        {"suit, trumps led: overtrump when possible", kHearts, "7H KH AD", 4, "QH", "7H", false},
        {"suit, trumps led: the higher trump", kHearts, "7H KH AD", 4, "QH", "KH", true},
        {"suit, trumps led: a plain card with trumps held", kHearts, "7H KH AD", 4, "QH", "AD", false},
        {"suit, trumps led by the partner: still overtrump", kHearts, "7H KH", 3, "QH 8D", "7H", false},
        {"suit, fourth, opponent trumped, higher trump held", kHearts, "7H KH 8D", 2, "AC 7C QH", "8D",
         false},
        {"suit, fourth: undertrump", kHearts, "7H KH 8D", 2, "AC 7C QH", "7H", true},
        {"suit, fourth, only a lower trump: discard", kHearts, "7H 8D", 2, "AC 7C QH", "8D", true},
        {"all trumps, second: beat the king", kAllTrumps, "8C AC", 4, "KC", "8C", false},
        {"all trumps, second: the ace", kAllTrumps, "8C AC", 4, "KC", "AC", true},
        {"all trumps, partner winning: still go higher", kAllTrumps, "JC 8C", 1 + 2, "9C 7C", "8C", false},
        {"all trumps: nothing higher, any of the suit", kAllTrumps, "8C QC", 2, "7C JC 9C", "8C", true},
        {"all trumps, void: anything", kAllTrumps, "8D QS", 2, "7C JC 9C", "QS", true},
        {"clubs trumps, led plain suit", kClubs, "7D 8C", 4, "AD", "8C", false},
    };
    for (const Case& c : cases) {
        SetUpPlay(game, c.contract, {c.hand}, c.leader);
        SetTrick(game, c.trick);
        // Guards the premise: a trick of the wrong length would test another seat.
        ASSERT_EQ(game.KoiENaRed, 1) << c.what;
        // SlotOf maps the card to its place in seat 1's hand, the index CanPlayCard takes.
        EXPECT_EQ(game.CanPlayCard(SlotOf(1, c.card)), c.allowed) << c.what;
    }
}

TEST_F(Rules, NothingPlaysOutOfTurnOrOutsideThePlay) {
    SetUpPlay(game, kHearts, {"7C JH"}, 1);
    // Slot 1 holds a card; with only two cards held, slot 3 is empty.
    EXPECT_TRUE(game.CanPlayCard(1));
    EXPECT_FALSE(game.CanPlayCard(3)) << "an empty slot";
    struct Gate {
        const char* what;
        void (*set)(Belot4Players&);
    };
    // Each gate changes one condition on an otherwise playable position, and that change alone
    // must refuse the card.
    const Gate gates[] = {
        {"bidding", [](Belot4Players& g) { g.Faza = 2; }},
        {"a card flies", [](Belot4Players& g) { g.MoveFlag = 1; }},
        {"another seat's turn", [](Belot4Players& g) { g.KoiENaRed = 2; }},
        {"its card is on the table", [](Belot4Players& g) { g.MasaKarta[1] = 11; }},
    };
    for (const Gate& gate : gates) {
        // A fresh setup for each gate keeps the earlier gates' changes from adding up.
        SetUpPlay(game, kHearts, {"7C JH"}, 1);
        gate.set(game);
        EXPECT_FALSE(game.CanPlayCard(1)) << gate.what;
    }
}

// Strelka names the trick's winner and adds the trick's points to that seat's team.
TEST_F(Rules, TrickWinnerAndPoints) {
    struct Case {
        int contract, leader;
        const char* trick;
        int tricksBefore, winner, points;
    };
    // Seats play in order from the leader. In 9H JH AC TC led by seat 2, seat 3's jack of trumps
    // takes 14+20+11+10 = 55. In all trumps 9C JC AC 7D, seat 2's jack takes 14+20+11 = 45.
    const Case cases[] = {
        {kHearts, 1, "KC AC 7H TC", 0, 3, 25},      // a trump takes it
        {kHearts, 2, "9H JH AC TC", 0, 3, 34 + 21}, // the highest trump: 9 14 + J 20 + 21
        {kHearts, 4, "AC TC KC QC", 0, 4, 28},      // the led suit's highest
        {kNoTrumps, 2, "AC TC JD KC", 0, 2, 54},    // doubled card values
        {kAllTrumps, 1, "9C JC AC 7D", 0, 2, 45},   // all trumps: J over 9
        {kHearts, 1, "7C 8C 9C JC", 7, 4, 12},      // the last trick's 10
        {kNoTrumps, 1, "7C 8C 9C JC", 7, 4, 24},    // and 20 in no trumps
        {kAllTrumps, 3, "7S 8S QS KS", 7, 2, 17},
    };
    for (const Case& c : cases) {
        SetUpPlay(game, c.contract, {}, c.leader, c.tricksBefore);
        SetTrick(game, c.trick);
        // Zeroing after SetTrick leaves only what Strelka adds.
        BelotTestProbe::DealPoints(game).fill(0);
        EXPECT_EQ(BelotTestProbe::Strelka(game), c.winner) << c.trick;
        EXPECT_EQ(BelotTestProbe::DealPoints(game)[std::size_t(Belot4Players::Team(c.winner))], c.points)
            << c.trick;
        // Team returns 1 or 2, so 3 minus it is the other team, which must get nothing.
        EXPECT_EQ(BelotTestProbe::DealPoints(game)[std::size_t(3 - Belot4Players::Team(c.winner))], 0)
            << c.trick;
    }
}

// ForcedCard returns the slot of the card the rules leave as the only choice, or 0 when the player
// still has a choice.
TEST_F(Rules, ForcedCardsPlayThemselves) {
    struct Case {
        const char* what;
        int contract;
        const char* hand;
        int leader;
        const char* trick;
        int tricks;
        const char* forced; // "" none
    };
    const Case cases[] = {
        {"the last trick", kHearts, "8D", 2, "7C 8C 9C", 7, "8D"},
        {"one card of the led suit", kNoTrumps, "7C AD KS", 4, "KC", 0, "7C"},
        {"one trump on a trump lead", kHearts, "7H AD KS", 4, "QH", 0, "7H"},
        {"second, void, one trump", kHearts, "7H AD KS", 4, "QC", 0, "7H"},
        {"all trumps, second: the ace over the king", kAllTrumps, "8C AC", 4, "KC", 0, "AC"},
        {"all trumps, second: two above the king", kAllTrumps, "AC JC", 4, "KC", 0, ""},
        {"leading: the player chooses", kHearts, "7H AD", 1, "", 0, ""},
        {"suit, third, partner winning: free discard", kHearts, "7H AD KS", 3, "AC 7C", 0, ""},
        {"suit, fourth, opponent's trump, one higher trump", kHearts, "KH AD", 2, "AC 7C QH", 0, "KH"},
    };
    for (const Case& c : cases) {
        // tricks counts those already played; 7 makes this the eighth, last trick, where the
        // single card left is forced.
        SetUpPlay(game, c.contract, {c.hand}, c.leader, c.tricks);
        SetTrick(game, c.trick);
        const int forced = Belot4PlayersTestProbe::ForcedCard(game);
        if (*c.forced == 0) {
            EXPECT_EQ(forced, 0) << c.what;
            continue;
        }
        EXPECT_EQ(forced, SlotOf(1, c.forced)) << c.what;
    }
    // With the option on, the turn tick plays it through the one play path.
    SetUpPlay(game, kAllTrumps, {"8C AC"}, 4);
    SetTrick(game, "KC");
    game.AutomaticRelease = 1;
    game.OnTimer3(&view);
    EXPECT_EQ(game.MasaKarta[1], Held(kAllTrumps, "AC"));
    // Not while the declaration dialog is open.
    SetUpPlay(game, kAllTrumps, {"8C AC"}, 4);
    SetTrick(game, "KC");
    // An open declaration dialog suppresses the forced card. The flag is cleared again afterwards
    // so it does not outlive the test.
    BelotTestProbe::m_dlgAnnouncement(game).m_open = 1;
    EXPECT_EQ(Belot4PlayersTestProbe::ForcedCard(game), 0);
    BelotTestProbe::m_dlgAnnouncement(game).m_open = 0;
}
} // namespace
