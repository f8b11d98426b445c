// Many seeded computer-only matches played to their end through the timers, the dialogs
// answered by script and the local seat played by the computer's rules through a click.
// Every trick and deal is checked against rules written apart from the game.
#include "Belot2Fixture.h"
#include "BelotReference.h"
#include "BeloteSweep.h"

#include "DlgORezultat.h"
#include "Profile.h"
#include "Random.h"
#include "ScoreHistory.h"
#include "UiScript.h"

#include <algorithm>
#include <random>
#include <set>

namespace {
using namespace belot2_test;
using namespace belot_reference;

class Sweep : public belot_sweep::BeloteSweep<Belot2Test, 2> {
  protected:
    int Contract() const { return game.Naddavane; }

    // Before a card is played: the seat's hand, to check the card that leaves it.
    void CheckPlayed(int seat, const std::vector<int>& before) override {
        const int card = Belot::FaceCodeOf(game.MasaKarta[std::size_t(seat)], Contract());
        ASSERT_NE(std::find(before.begin(), before.end(), card), before.end()) << "seat " << seat;
        const int led = seat == game.KoiPuskaParvi ? 0 : Belot::FaceCodeOf(game.ParviPuska, Contract());
        EXPECT_TRUE(Legal(before, led ? std::vector<int>{led} : std::vector<int>{}, card, Contract(), 2))
            << "seat " << seat << " played " << card << " on " << led;
        played.push_back(card);
    }

    // The computer's card: its hand before the step, its table place before the turn tick.
    void BeforeStep() override {
        const bool computerTurn = game.Faza == 5 && game.KoiENaRed == 2 && !game.MasaKarta[2];
        turnHand = computerTurn ? HandFaces(2) : std::vector<int>{};
    }
    void BeforeTurn() override { table2 = game.MasaKarta[2]; }
    void AfterTurn() override {
        if (!table2 && game.MasaKarta[2]) {
            ASSERT_FALSE(turnHand.empty());
            CheckPlayed(2, turnHand);
        }
    }

    // Every card dealt once: the 16 hand cards and the 8 undealt ones are the 24 cards.
    void CheckDeal() override {
        dealt = true;
        played.clear();
        trickPoints = 0;
        std::multiset<int> all;
        for (int slot = 1; slot <= 24; ++slot) {
            const int code = game.Karti[std::size_t(slot)];
            all.insert(slot <= 16 ? Belot::FaceCodeOf(code, Contract()) : code);
        }
        std::multiset<int> deck;
        for (int suit = 1; suit <= 4; ++suit)
            for (int face = 3; face <= 8; ++face)
                deck.insert(suit * 10 + face);
        EXPECT_EQ(all, deck);
        dealTotal = Contract() == 5 ? 20 : 10;
        for (int slot = 1; slot <= 16; ++slot)
            dealTotal += Points(Belot::FaceCodeOf(game.Karti[std::size_t(slot)], Contract()), Contract());
    }

    void CheckTrick() override {
        const int a = Belot::FaceCodeOf(game.MasaKarta[1], Contract());
        const int b = Belot::FaceCodeOf(game.MasaKarta[2], Contract());
        const int leader = game.KoiPuskaParvi;
        const int lead = leader == 1 ? a : b, follow = leader == 1 ? b : a;
        const int winner = Beats(follow, lead, Contract()) ? 3 - leader : leader;
        EXPECT_EQ(game.StrelkaKam, winner);
        int points = Points(a, Contract()) + Points(b, Contract());
        if (game.BrVziatki == 8) points += Contract() == 5 ? 20 : 10;
        const int sum = BelotTestProbe::DealPoints(game)[1] + BelotTestProbe::DealPoints(game)[2];
        EXPECT_EQ(sum - trickPoints, points);
        trickPoints = sum;
    }

    // The result dialog: the tricks hold the whole deal, every card was played once.
    void CheckResult() {
        ++deals;
        dealt = false;
        // Only the 16 dealt cards are played: the deal holds their points and the last trick's bonus.
        EXPECT_EQ(trickPoints, dealTotal);
        EXPECT_EQ(played.size(), 16u);
        EXPECT_EQ(std::set<int>(played.begin(), played.end()).size(), 16u);
        const auto& d = Belot2PlayersTestProbe::m_dlgRezultat(game);
        const auto& points = BelotTestProbe::GamePoints(game);
        EXPECT_GE(points[1], 0);
        EXPECT_GE(points[2], 0);
        EXPECT_TRUE(points[1] == 0 || points[2] == 0 || game.Kontra + game.Rekontra == 0)
            << "doubled deals give everything to one seat";
        lastResult = {points[1], points[2]};
        for (int t = 1; t <= 8; ++t)
            EXPECT_TRUE(d.m_koiVzema[std::size_t(t)] == 1 || d.m_koiVzema[std::size_t(t)] == 2);
    }

    void SetUp() override {
        Belot2Test::SetUp();
        platform::SetSoundScript([](const CString&, DWORD) {});
        ui.dialogScript = [this](CDialog& d) {
            if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) return belot_sweep::ScriptedBid(*bid, bids, 3);
            if (dynamic_cast<DlgRezultatB2P*>(&d)) CheckResult();
            if (auto* sheet = dynamic_cast<DlgORezultat*>(&d))
                CheckSheet(*sheet, BelotTestProbe::MatchTotal(game));
            return IDOK;
        };
        platform::SetMessageBoxScript([this](const CString& text, UINT type) {
            if (!(type & MB_YESNO)) return IDOK;
            EXPECT_EQ(text, CString("New Game?"));
            matchOver = true;
            ++matches;
            const bool won = matchTotal[0] > matchTotal[1];
            const auto summary = score_history::Read(platform::GetProfileString("Options", "Belot2", ""));
            EXPECT_EQ(int(summary.lines.size()), matches);
            EXPECT_EQ(summary.wins, wins += won);
            EXPECT_TRUE(summary.lines.back().Find(score_history::Totals(matchTotal[0], matchTotal[1])) > 0);
            EXPECT_TRUE(matchTotal[0] >= Belot2Players::kWinningTotal ||
                        matchTotal[1] >= Belot2Players::kWinningTotal);
            EXPECT_NE(matchTotal[0], matchTotal[1]);
            matchTotal = {};
            return IDNO;
        });
    }

    int dealTotal = 0, table2 = 0;
};

TEST_F(Sweep, ComputerOnlyMatchesKeepEveryRule) {
    PlayMatches(2000, 400000);
}
} // namespace
