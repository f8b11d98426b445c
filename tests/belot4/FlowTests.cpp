// The course of a four-player deal: the order the cards leave the deck, the phases, the
// auction's ends and the local player's bidding choices, the declaration questions, and a
// match's end with its history record.
#include "Belot4Fixture.h"

#include "DlgORezultat.h"
#include "Profile.h"
#include "ScoreHistory.h"

#include <set>

namespace {
using namespace belot4_test;

// Works on the fixture's game, ticking the deal by hand through KartaZaRazdavane and OnTimer2
// instead of through the timer loop.
class Flow : public Belot4Test {
  protected:
    // The slots in the order the running stage deals them, each landing at once.
    std::vector<int> DealStage(std::vector<int>* depths = nullptr) {
        std::vector<int> order;
        // The guard of 40 is more than the 32 cards, so a stage that never returns 0 fails the
        // test instead of hanging it.
        for (int guard = 0; guard < 40; ++guard) {
            const int slot = Belot4PlayersTestProbe::KartaZaRazdavane(game);
            // KartaZaRazdavane returns 0 once the running stage has no card left to deal.
            if (!slot) break;
            order.push_back(slot);
            if (depths) depths->push_back(game.DeckDepth);
            game.KartiXY[std::size_t(slot)] = game.ClickXY[std::size_t(slot)];
        }
        return order;
    }
    // Puts every slot, 0 included, back on the deck position with three backs showing, and sets
    // the first stage to run with `first` as the first player.
    void StartDeal(int first) {
        game.KoiRazdava = first;
        for (int slot = 0; slot <= 32; ++slot)
            game.KartiXY[std::size_t(slot)] = game.ClickXY[0];
        game.DeckDepth = 3;
        game.FirstDealing = 1;
        game.SecondDealing = 0;
        game.Faza = 0;
    }
};

// Seat s owns slots 8*s-7 to 8*s. With seat 1 first, the first stage gives three cards to each
// seat in turn (1-3, 9-11, 17-19, 25-27) and then two each (4-5, 12-13, 20-21, 28-29). The second
// stage gives the last three each (6-8, ...).
TEST_F(Flow, TheDeckDealsInTwoStagesFromTheFirstPlayer) {
    StartDeal(1);
    std::vector<int> depths;
    EXPECT_EQ(DealStage(&depths),
              (std::vector<int>{1, 2, 3, 9, 10, 11, 17, 18, 19, 25, 26, 27, 4, 5, 12, 13, 20, 21, 28, 29}));
    EXPECT_EQ(depths[16], 3);
    EXPECT_EQ(depths[17], 2) << "two backs once 17 cards have left";
    // The first stage ends in phase 1 with FirstDealing cleared. The second is started by setting
    // SecondDealing and ends in phase 4.
    EXPECT_EQ(game.Faza, 1);
    EXPECT_EQ(game.FirstDealing, 0);
    game.SecondDealing = 1;
    depths.clear();
    EXPECT_EQ(DealStage(&depths), (std::vector<int>{6, 7, 8, 14, 15, 16, 22, 23, 24, 30, 31, 32}));
    EXPECT_EQ(depths[8], 2);
    EXPECT_EQ(depths[9], 1) << "one back once 9 cards of the second stage have left";
    EXPECT_EQ(game.Faza, 4);

    // With seat 3 first, the rotation begins at seat 3's slot 17 and wraps through seats 4, 1 and
    // 2. The 13th card, 20, opens the pairs at seat 3.
    StartDeal(3);
    const std::vector<int> third = DealStage();
    EXPECT_EQ(std::vector<int>(third.begin(), third.begin() + 13),
              (std::vector<int>{17, 18, 19, 25, 26, 27, 1, 2, 3, 9, 10, 11, 20}));
    // With seat 2 first, seat 1 is served last, so the first stage ends on its slot 5 and the
    // second stage on its slot 8.
    StartDeal(2);
    const std::vector<int> second = DealStage();
    EXPECT_EQ(second.front(), 9);
    EXPECT_EQ(second.back(), 5);
    game.SecondDealing = 1;
    const std::vector<int> rest = DealStage();
    EXPECT_EQ(rest.front(), 14);
    EXPECT_EQ(rest.back(), 8);
}

// The fixture has already dealt, so the first player and the shuffled deck are checked as found.
TEST_F(Flow, ADealRunsToTheBiddingWithFiveSortedCardsEach) {
    const int first = game.KoiRazdava;
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 4);
    // Every card of the deck once.
    std::multiset<int> deck(game.Karti.begin() + 1, game.Karti.begin() + 33);
    std::multiset<int> all;
    // Cards are coded 10*suit + face with suits 1 to 4 and faces 1 to 8, so the multiset
    // comparison catches both a lost card and a duplicate.
    for (int suit = 1; suit <= 4; ++suit)
        for (int face = 1; face <= 8; ++face)
            all.insert(10 * suit + face);
    EXPECT_EQ(deck, all);
    BelotTestProbe::KoiObiaviava(game) = 0; // hold the auction
    ASSERT_TRUE(TickUntil([&] { return game.Faza == 2; }));
    // The first five slots of each seat, 8*seat-7 to 8*seat-3, must rise strictly, so the five
    // cards held at bidding are sorted.
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = 8 * seat - 7; slot < 8 * seat - 3; ++slot)
            EXPECT_LT(game.Karti[std::size_t(slot)], game.Karti[std::size_t(slot + 1)]);
}

// Four passes with no contract move the first player on by one, wrapping from 4 to 1 through first
// % 4 + 1. The deal restarts at phase 0, and the new first player is also the first to bid.
TEST_F(Flow, FourPassesDealAgainWithTheNextFirstPlayer) {
    game.Faza = 2;
    game.FirstDealing = 0;
    BelotTestProbe::BrPas(game) = 4;
    BelotTestProbe::KoiObiaviava(game) = 2;
    const int first = game.KoiRazdava;
    game.OnTimer2(&view);
    EXPECT_EQ(game.KoiRazdava, first % 4 + 1);
    EXPECT_EQ(game.Faza, 0);
    EXPECT_EQ(game.FirstDealing, 1);
    EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), game.KoiRazdava);
}

// After a contract, three passes close the auction: phase 3 starts the second dealing, and the
// double by seat 3 is kept for play.
TEST_F(Flow, ThreePassesAfterAContractDealTheRest) {
    game.Faza = 2;
    game.FirstDealing = 0;
    game.Naddavane = 1;
    game.Kontra = 3;
    BelotTestProbe::BrPas(game) = 3;
    BelotTestProbe::KoiObiaviava(game) = 4;
    game.OnTimer2(&view);
    EXPECT_EQ(game.Faza, 3);
    EXPECT_EQ(game.SecondDealing, 1);
    EXPECT_EQ(game.Kontra, 3);
}

// Seat 1 is the local player on turn to bid, seat 3 its partner, and seats 2 and 4 the opponents.
// A double is offered only against an opponent's contract, and a redouble only against an
// opponent's double of the partner's side, never once a redouble stands.
TEST_F(Flow, TheLocalBidOffersDoubleAndRedoubleOnlyAgainstTheOpponents) {
    struct Case {
        const char* what;
        int contract, namedBy, kontra, rekontra;
        bool doubleAllowed, redoubleAllowed;
    };
    const Case cases[] = {
        {"no contract", 0, 0, 0, 0, false, false},
        {"an opponent's contract", 3, 2, 0, 0, true, false},
        {"the other opponent's", 3, 4, 0, 0, true, false},
        {"the partner's contract", 3, 3, 0, 0, false, false},
        {"an opponent doubled", 3, 3, 4, 0, false, true},
        {"the own team doubled", 3, 2, 3, 0, false, false},
        {"a redouble stands", 3, 3, 0, 2, false, false},
    };
    for (const Case& c : cases) {
        Belot4PlayersTestProbe::InitGame4(game);
        game.Faza = 2;
        game.FirstDealing = 0;
        BelotTestProbe::KoiObiaviava(game) = 1;
        game.Naddavane = c.contract;
        if (c.namedBy) game.Obiavil[std::size_t(c.namedBy)][std::size_t(c.contract)] = 1;
        game.Kontra = c.kontra;
        game.Rekontra = c.rekontra;
        int seen = 0;
        // Any other dialog is cancelled. Counting the bidding dialogs checks that exactly one is
        // shown per bidding turn.
        ui.dialogScript = [&](CDialog& d) {
            auto* bid = dynamic_cast<DlgNaddavane*>(&d);
            if (!bid) return IDCANCEL;
            ++seen;
            EXPECT_EQ(bid->m_doubleAllowed != 0, c.doubleAllowed) << c.what;
            EXPECT_EQ(bid->m_redoubleAllowed != 0, c.redoubleAllowed) << c.what;
            bid->ClickButton(DlgNaddavane::kPass);
            return IDOK;
        };
        // After the pass the turn moves to seat 2 and the pass count rises from 0 to 1.
        game.OnTimer2(&view);
        EXPECT_EQ(seen, 1) << c.what;
        EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 2) << c.what;
        EXPECT_EQ(BelotTestProbe::BrPas(game), 1) << c.what;
    }
}

// A new contract and a double both reset the pass count from 1 to 0. A spade bid becomes contract
// 4 named by seat 1, and a double against seat 2's hearts records seat 1 in Kontra.
TEST_F(Flow, TheLocalBidsChangeTheAuction) {
    struct Case {
        int button;
        int contract, kontra, rekontra;
    };
    const Case cases[] = {
        {DlgNaddavane::kSpade, 4, 0, 0},
        {DlgNaddavane::kDouble, 3, 1, 0},
    };
    for (const Case& c : cases) {
        Belot4PlayersTestProbe::InitGame4(game);
        game.Faza = 2;
        game.FirstDealing = 0;
        BelotTestProbe::KoiObiaviava(game) = 1;
        game.Naddavane = 3;
        game.Obiavil[2][3] = 1;
        BelotTestProbe::BrPas(game) = 1;
        ui.dialogScript = [&](CDialog& d) {
            if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) bid->ClickButton(c.button);
            return IDOK;
        };
        game.OnTimer2(&view);
        EXPECT_EQ(game.Naddavane, c.contract);
        EXPECT_EQ(game.Kontra, c.kontra);
        EXPECT_EQ(game.Rekontra, c.rekontra);
        EXPECT_EQ(BelotTestProbe::BrPas(game), 0);
        if (c.contract == 4) {
            EXPECT_EQ(game.Obiavil[1][4], 1);
        }
    }
}

// Playing the queen when the belote can be declared asks the belote question before the
// announcement question. The script accepts the belote and cancels the announcement.
TEST_F(Flow, TheDeclarationQuestionsDecideWhatCounts) {
    // Hearts trumps; seat 1 holds the trump queen and king and a run of three in spades.
    SetUpPlay(game, 3, {"QH KH 7S 8S 9S 7C 8C 9D"}, 1);
    BelotTestProbe::Obiava1(game)[1] = 1; // a run of three
    std::vector<CString> asked;
    ui.dialogScript = [&](CDialog& d) {
        auto* a = dynamic_cast<Announcement*>(&d);
        if (!a) return IDOK;
        asked.push_back(a->m_beloteOffered ? "belote" : "announce");
        return a->m_beloteOffered ? IDOK : IDCANCEL;
    };
    Belot4PlayersTestProbe::PuskaneNaKartta(game, &view, SlotOf(1, "QH"));
    EXPECT_EQ(asked, (std::vector<CString>{"belote", "announce"})) << "the belote first";
    EXPECT_EQ(BelotTestProbe::BrBelot(game)[1], 1);
    EXPECT_EQ(BelotTestProbe::Obiava1(game)[1], 0) << "a cancelled announcement no longer counts";
    // Both questions are closed by the time the card is on the table, and the turn has passed to
    // seat 2.
    EXPECT_EQ(BelotTestProbe::m_dlgAnnouncement(game).m_open, 0);
    EXPECT_EQ(game.KoiENaRed, 2);
    EXPECT_EQ(game.IzigraniKarti[1], 35) << "the trump queen recorded as the plain queen of hearts";
}
} // namespace
