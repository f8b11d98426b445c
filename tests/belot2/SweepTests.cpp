// Many seeded computer-only matches played to their end through the timers, the dialogs
// answered by script and the local seat played by the computer's rules through a click.
// Every trick and deal is checked against rules written apart from the game.
#include "Belot2Fixture.h"
#include "BelotReference.h"
#include "SweepChecks.h"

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

class Sweep : public Belot2Test, protected belot_sweep::MatchTotals<2> {
  protected:
    std::vector<int> HandFaces(int seat) const {
        std::vector<int> faces;
        for (int slot = 8 * seat - 7; slot <= 8 * seat; ++slot)
            if (int code = game.Karti[std::size_t(slot)])
                faces.push_back(Belot::FaceCodeOf(code, game.Naddavane));
        return faces;
    }
    int Contract() const { return game.Naddavane; }

    // Before a card is played: the seat's hand, to check the card that leaves it.
    void CheckPlayed(int seat, const std::vector<int>& before) {
        const int card = Belot::FaceCodeOf(game.MasaKarta[std::size_t(seat)], Contract());
        ASSERT_NE(std::find(before.begin(), before.end(), card), before.end()) << "seat " << seat;
        const int led = seat == game.KoiPuskaParvi ? 0 : Belot::FaceCodeOf(game.ParviPuska, Contract());
        EXPECT_TRUE(Legal(before, led ? std::vector<int>{led} : std::vector<int>{}, card, Contract(), 2))
            << "seat " << seat << " played " << card << " on " << led;
        played.push_back(card);
    }

    void PlayMatch() {
        game.InitSp();
        game.Zvuk = 0;
        matchOver = false;
        for (long guard = 0; guard < 400000 && !matchOver; ++guard) {
            const bool evaluated = game.StrelkaKam > 0;
            if (game.Faza == 5 && !dealt) CheckDeal();
            // The local seat: its rules choose, a click plays.
            if (game.Faza == 5 && game.KoiENaRed == 1 && !game.MoveFlag && !game.MasaKarta[1] && !evaluated &&
                game.BrVziatki < 8) {
                const std::vector<int> before = HandFaces(1);
                const int slot = game.ChooseCard(1);
                game.OnLButtonDown(&view, game.ClickXY[std::size_t(slot)].x + 1,
                                   game.ClickXY[std::size_t(slot)].y + 1);
                ASSERT_NE(game.MasaKarta[1], 0) << "the chosen card was refused";
                CheckPlayed(1, before);
            }
            std::vector<int> before2;
            const bool computerTurn = game.Faza == 5 && game.KoiENaRed == 2 && !game.MasaKarta[2];
            if (computerTurn) before2 = HandFaces(2);
            game.OnTimer1(&view);
            if (!evaluated && game.StrelkaKam > 0) CheckTrick();
            if (++ticks % 8) continue;
            game.OnTimer2(&view);
            const int table2 = game.MasaKarta[2];
            game.OnTimer3(&view);
            if (!table2 && game.MasaKarta[2]) {
                ASSERT_FALSE(before2.empty());
                CheckPlayed(2, before2);
            }
            game.OnTimer4(&view);
        }
        ASSERT_TRUE(matchOver) << "the match did not end";
    }

    // Every card dealt once: the 16 hand cards and the 8 undealt ones are the 24 cards.
    void CheckDeal() {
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

    void CheckTrick() {
        const int a = Belot::FaceCodeOf(game.MasaKarta[1], Contract());
        const int b = Belot::FaceCodeOf(game.MasaKarta[2], Contract());
        const int leader = game.KoiPuskaParvi;
        const int lead = leader == 1 ? a : b, follow = leader == 1 ? b : a;
        const int winner = Beats(follow, lead, Contract()) ? 3 - leader : leader;
        EXPECT_EQ(game.StrelkaKam, winner);
        int points = Points(a, Contract()) + Points(b, Contract());
        if (game.BrVziatki == 8) points += Contract() == 5 ? 20 : 10;
        const int sum = game.DealPoints[1] + game.DealPoints[2];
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
        const auto& d = game.m_dlgRezultat;
        const auto& points = game.GamePoints;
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
            if (auto* sheet = dynamic_cast<DlgORezultat*>(&d)) CheckSheet(*sheet, game.MatchTotal);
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

    std::mt19937 bids{7};
    bool dealt = false, matchOver = false;
    int trickPoints = 0, dealTotal = 0, deals = 0, matches = 0, wins = 0;
    std::vector<int> played;
};

TEST_F(Sweep, ComputerOnlyMatchesKeepEveryRule) {
    for (unsigned seed = 0; deals < 2000; ++seed) {
        platform::SeedRandom(kit::kSeed + seed);
        PlayMatch();
        if (HasFatalFailure() || HasFailure()) break;
        // An ended match stays idle: no tick starts a deal.
        const int before = deals;
        for (int i = 0; i < 64; ++i)
            Tick();
        EXPECT_EQ(deals, before);
        EXPECT_EQ(game.BrVziatki, 8);
    }
    EXPECT_GE(deals, 2000);
}
} // namespace
