// The rules of a trick in two-player Belote: which card may be played, who wins and how
// many points, the forced cards played by themselves, and the computer's card choice.
#include "Belot2Fixture.h"

namespace {
using namespace belot2_test;

constexpr int kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4, kNoTrumps = 5, kAllTrumps = 6;

class Rules : public Belot2Test {
  protected:
    // Seat `leader` has led `lead`; the other seat is on turn.
    void Lead(int leader, const std::string& lead) {
        const int code = Held(game.Naddavane, lead);
        const int slot = BelotTestProbe::PuskCard(game, code, leader);
        ASSERT_EQ(game.Karti[std::size_t(slot)], code) << lead << " is not in the leader's hand";
        BelotTestProbe::RemoveFromHand(game, slot);
        game.KoiPuskaParvi = leader;
        game.KoiENaRed = 3 - leader;
        game.ParviPuska = code;
        game.MasaKarta[std::size_t(leader)] = code;
    }
    // The face of the card the seat has put on the table.
    int OnTable(int seat) const {
        return Belot::FaceCodeOf(game.MasaKarta[std::size_t(seat)], game.Naddavane);
    }
    int FaceInSlot(int slot) const {
        return Belot::FaceCodeOf(game.Karti[std::size_t(slot)], game.Naddavane);
    }
};

TEST_F(Rules, WhichCardTheFollowerMayPlay) {
    struct Case {
        int contract;
        const char* hand; // seat 1, who follows
        const char* lead; // seat 2's card
        const char* card;
        bool allowed;
    };
    const Case cases[] = {
        // A led trump must be overtaken when possible.
        {kHearts, "TH QH 9C", "KH", "TH", true},
        {kHearts, "TH QH 9C", "KH", "QH", false},
        {kHearts, "QH 9C AD", "KH", "QH", true},
        {kHearts, "QH 9C AD", "KH", "9C", false},
        {kHearts, "9C AD KS", "KH", "9C", true},
        // A plain lead: follow, else trump, else anything.
        {kClubs, "9S JH 9C", "AS", "JH", false},
        {kClubs, "AH JH 9C", "AS", "JH", false},
        {kClubs, "AH JH 9C", "AS", "9C", true},
        {kClubs, "AH JH KD", "AS", "JH", true},
        {kClubs, "9S KS 9C", "AS", "9C", false},
        {kClubs, "AH 9C JC", "AS", "9C", true},
        {kClubs, "AH 9C JC", "AS", "AH", false},
        // No trumps: only the suit.
        {kNoTrumps, "9S AH", "KS", "9S", true},
        {kNoTrumps, "9S AH", "KS", "AH", false},
        {kNoTrumps, "AD AH", "KS", "AH", true},
        // All trumps: follow and overtake within the suit.
        {kAllTrumps, "KS TS AH", "QS", "KS", true},
        {kAllTrumps, "KS TS AH", "QS", "AH", false},
        {kAllTrumps, "JS KS AH", "AS", "KS", false},
        {kAllTrumps, "JS KS AH", "AS", "JS", true},
        {kAllTrumps, "QS KS AH", "AS", "QS", true},
        {kAllTrumps, "QD KD AH", "AS", "AH", true},
    };
    for (const Case& c : cases) {
        SetUpPlay(game, c.contract, c.hand, std::string(c.lead) + " 9D", 2);
        Lead(2, c.lead);
        const int slot = BelotTestProbe::PuskCard(game, Held(c.contract, c.card), 1);
        EXPECT_EQ(game.CanPlayCard(slot), c.allowed)
            << c.contract << ": " << c.hand << " on " << c.lead << ", " << c.card;
    }
}

TEST_F(Rules, TheLeaderMayPlayAnyCardAndOnlyOnItsTurn) {
    SetUpPlay(game, kClubs, "9C AH KS", "9D TD", 1);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_TRUE(game.CanPlayCard(slot));
    EXPECT_FALSE(game.CanPlayCard(4)) << "an empty slot";
    struct Gate {
        const char* what;
        void (*set)(Belot2Players&);
    };
    const Gate gates[] = {
        {"before the play", [](Belot2Players& g) { g.Faza = 4; }},
        {"while a card flies", [](Belot2Players& g) { g.MoveFlag = 1; }},
        {"on the computer's turn", [](Belot2Players& g) { g.KoiENaRed = 2; }},
        {"with the player's card on the table", [](Belot2Players& g) { g.MasaKarta[1] = 11; }},
    };
    for (const Gate& gate : gates) {
        SetUpPlay(game, kClubs, "9C AH KS", "9D TD", 1);
        gate.set(game);
        EXPECT_FALSE(game.CanPlayCard(1)) << gate.what;
    }
}

TEST_F(Rules, TrickWinnerAndPoints) {
    struct Case {
        int contract;
        const char* card1;
        const char* card2;
        int leader;
        int tricksBefore;
        int winner;
        int points;
    };
    const Case cases[] = {
        {kHearts, "AS", "TS", 1, 0, 1, 21},    {kHearts, "AS", "9H", 1, 0, 2, 25},
        {kHearts, "JH", "9H", 2, 0, 1, 34},    {kHearts, "AS", "AD", 1, 0, 1, 22},
        {kHearts, "AD", "KS", 2, 0, 2, 15},    {kNoTrumps, "AS", "TS", 2, 0, 1, 42},
        {kNoTrumps, "9C", "JD", 1, 0, 1, 4},   {kAllTrumps, "9S", "AS", 2, 0, 1, 25},
        {kAllTrumps, "JS", "9D", 1, 0, 1, 34}, {kClubs, "QC", "KD", 2, 7, 1, 17},
        {kNoTrumps, "QC", "KC", 1, 7, 2, 34},  {kAllTrumps, "QC", "KC", 1, 7, 2, 17},
    };
    for (const Case& c : cases) {
        SetUpPlay(game, c.contract, c.card1, c.card2, c.leader, c.tricksBefore);
        Lead(c.leader, c.leader == 1 ? c.card1 : c.card2);
        const int follower = 3 - c.leader;
        game.MasaKarta[std::size_t(follower)] = Held(c.contract, follower == 1 ? c.card1 : c.card2);
        BelotTestProbe::DealPoints(game)[1] = BelotTestProbe::DealPoints(game)[2] = 0;
        EXPECT_EQ(BelotTestProbe::Strelka(game), c.winner) << c.card1 << " " << c.card2;
        EXPECT_EQ(game.BrVziatki, c.tricksBefore + 1);
        const int got =
            c.winner == 1 ? BelotTestProbe::DealPoints(game)[1] : BelotTestProbe::DealPoints(game)[2];
        EXPECT_EQ(got, c.points) << c.card1 << " " << c.card2;
        EXPECT_EQ(BelotTestProbe::DealPoints(game)[1] + BelotTestProbe::DealPoints(game)[2], c.points);
    }
}

TEST_F(Rules, ForcedCardsPlayThemselves) {
    struct Case {
        int contract;
        const char* hand;
        const char* lead; // seat 2's lead; empty: seat 1 leads
        int tricksBefore;
        const char* played; // empty: none is forced
    };
    const Case cases[] = {
        {kClubs, "KS", "", 7, "KS"},
        {kClubs, "KS", "AS", 7, "KS"},
        {kNoTrumps, "KS AH QH", "AS", 5, "KS"},
        {kNoTrumps, "KS QS AH", "AS", 5, ""},
        {kHearts, "QH AS 9C", "KH", 5, "QH"},
        {kHearts, "JH QH 9C", "AH", 5, "JH"},
        {kHearts, "JH 9H QH", "AH", 5, ""},
        {kHearts, "9H AS", "TH", 6, "9H"},
        {kHearts, "QH KH AS", "AH", 5, ""},
        {kSpades, "9S AH KH", "AD", 5, "9S"},
        {kSpades, "9S JS AH", "AD", 5, ""},
        {kAllTrumps, "JD KD QS", "AD", 5, "JD"},
        {kAllTrumps, "JD 9D QS", "AD", 5, ""},
        {kClubs, "9D KD", "", 6, ""},
    };
    for (const Case& c : cases) {
        const bool computerLeads = *c.lead != 0;
        SetUpPlay(game, c.contract, c.hand,
                  computerLeads ? std::string(c.lead) + (c.tricksBefore < 7 ? " 9H" : "") : "TD",
                  computerLeads ? 2 : 1, c.tricksBefore);
        if (computerLeads) Lead(2, c.lead);
        Belot2PlayersTestProbe::AvtomatichnoPuskane(game, &view);
        if (*c.played)
            EXPECT_EQ(OnTable(1), Face(c.played)) << c.hand << " on " << c.lead;
        else
            EXPECT_EQ(game.MasaKarta[1], 0) << c.hand << " on " << c.lead;
    }
}

TEST_F(Rules, TheComputersCard) {
    struct Case {
        int contract;
        const char* computer;
        const char* player; // seat 1's hand, its first card led (empty lead: the computer leads)
        const char* lead;
        const char* expected;
    };
    const Case cases[] = {
        // Leading: the weakest card of the contract's order, clubs first, trumps last.
        {kNoTrumps, "AS 9D 9C JH", "TD", "", "9C"},
        {kNoTrumps, "AS JD KC", "TD", "", "JD"},
        {kAllTrumps, "9S QD JC AH", "TD", "", "QD"},
        {kSpades, "JS 9S KH QD", "TD", "", "QD"},
        {kSpades, "JS 9S QS", "TD", "", "QS"},
        // A suit contract, following a plain suit it holds: its lowest card of it.
        {kClubs, "9H AH JS", "KH TD", "KH", "9H"},
        // Void in the led suit with two trumps: the higher one unless it is a master.
        {kClubs, "KC QC AH", "9D TC TD", "9D", "KC"},
        {kClubs, "JC QC AH", "9D TC TD", "9D", "QC"},
        {kClubs, "AH KH", "9D TD", "9D", "KH"},
        {kClubs, "TC AH", "9D TD", "9D", "TC"},
        // A trump led: the cheapest overtrump, else the lowest trump.
        {kClubs, "QC AC JC", "TC 9D", "TC", "AC"},
        {kClubs, "QC KC AH", "TC 9D", "TC", "QC"},
        {kClubs, "AH KS", "TC 9D", "TC", "KS"},
        // No trumps: the master of the led suit when it has more than one card of it.
        {kNoTrumps, "AS 9S KH", "QS TD", "QS", "AS"},
        {kNoTrumps, "9S KH", "QS AS", "QS", "9S"},
        {kNoTrumps, "KS 9S AH", "QS AS", "QS", "9S"},
        {kNoTrumps, "AH KH", "QS TD", "QS", "KH"},
        // All trumps: the master, else the cheapest card that overtakes, else its lowest.
        {kAllTrumps, "QS TS AH", "KS JS", "KS", "TS"},
        {kAllTrumps, "JS QS AH", "KS TD", "KS", "JS"},
        {kAllTrumps, "QS AH", "KS TD", "KS", "QS"},
    };
    for (const Case& c : cases) {
        const bool computerLeads = *c.lead == 0;
        SetUpPlay(game, c.contract, c.player, c.computer, computerLeads ? 2 : 1);
        if (!computerLeads) Lead(1, c.lead);
        Belot2PlayersTestProbe::PuskaneNaKarttaComputer(game, &view, 2);
        EXPECT_EQ(OnTable(2), Face(c.expected)) << c.contract << ": " << c.computer << " on " << c.lead;
        EXPECT_EQ(game.KoiENaRed, computerLeads ? 1 : 2) << "a complete trick keeps the turn";
    }
}

TEST_F(Rules, PlayingRecordsTheCardAndFliesItToTheTable) {
    SetUpPlay(game, kHearts, "QH KH 9C", "AC TC", 1);
    BelotTestProbe::Obiava1(game)[1] = 1;
    game.PlayCard(&view, 1, BelotTestProbe::PuskCard(game, Held(kHearts, "QH"), 1));
    EXPECT_EQ(BelotTestProbe::BrBelot(game)[1], 1) << "the queen with the king in hand is a belote";
    EXPECT_EQ(game.IzigraniKarti[1], Belot::SortCode(Face("QH"))) << "kept in the plain order";
    EXPECT_EQ(game.ParviPuska, 103);
    EXPECT_EQ(game.KoiENaRed, 2);
    EXPECT_EQ(game.MoveFlag, 1);
    EXPECT_EQ(game.MoveSlot, 33);
    EXPECT_EQ(game.Karti[1], Held(kHearts, "9C")) << "the hand closes up";
    EXPECT_EQ(game.Karti[3], 0);
    EXPECT_EQ(view.TimerPeriod(3), 1500);
}
} // namespace
