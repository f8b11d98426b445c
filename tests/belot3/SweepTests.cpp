// Many seeded computer-only matches played to their end through the timers, the dialogs
// answered by script and the local seat played by the computer's rules through a click.
// Every card, trick, deal and match is checked against rules written apart from the game.
#include "Belot3Fixture.h"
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
using namespace belot3_test;
using namespace belot_reference;

class Sweep : public belot_sweep::BeloteSweep<Belot3Test, 3> {
  protected:
    int Contract() const { return game.Naddavane; }

    // After a seat's card reached the table: it came from its hand and the rules allow it.
    void CheckPlayed(int seat, const std::vector<int>& before) override {
        const int card = Belot::FaceCodeOf(game.MasaKarta[std::size_t(seat)], Contract());
        ASSERT_NE(std::find(before.begin(), before.end(), card), before.end()) << "seat " << seat;
        EXPECT_TRUE(Legal(before, trick, card, Contract(), 3))
            << "seat " << seat << " played " << card << " on a trick of " << trick.size();
        EXPECT_EQ(HandFaces(seat).size() + 1, before.size());
        trick.push_back(card);
        played.push_back(card);
    }

    // Every other match the forced cards also play themselves.
    void StartMatch(unsigned seed) override {
        BeloteSweep::StartMatch(seed);
        game.AutomaticRelease = seed % 2;
    }
    // A computer seat's card, or the local seat's forced card.
    int TurnSeat() const override { return std::clamp(game.KoiENaRed, 1, 3); }

    // Every card dealt once: the three hands hold the 24 cards.
    void CheckDeal() override {
        dealt = true;
        played.clear();
        trick.clear();
        trickPoints = 0;
        std::multiset<int> all, deck;
        for (int slot = 1; slot <= 24; ++slot)
            all.insert(Belot::FaceCodeOf(game.Karti[std::size_t(slot)], Contract()));
        for (int suit = 1; suit <= 4; ++suit)
            for (int face = 3; face <= 8; ++face)
                deck.insert(suit * 10 + face);
        EXPECT_EQ(all, deck);
        dealTotal = Contract() == 5 ? 20 : 10;
        for (int face : deck)
            dealTotal += Points(face, Contract());
        EXPECT_EQ(dealTotal, Contract() == 5 ? 260 : Contract() == 6 ? 258 : 162);
    }

    void CheckTrick() override {
        ASSERT_EQ(trick.size(), 3u);
        const int best = trick[std::size_t(WinningPlace(trick, Contract()))];
        int winner = 0;
        for (int seat = 1; seat <= 3; ++seat)
            if (Belot::FaceCodeOf(game.MasaKarta[std::size_t(seat)], Contract()) == best) winner = seat;
        EXPECT_EQ(game.StrelkaKam, winner);
        int points = 0;
        for (int card : trick)
            points += Points(card, Contract());
        if (game.BrVziatki == 8) points += Contract() == 5 ? 20 : 10;
        const int sum = BelotTestProbe::DealPoints(game)[1] + BelotTestProbe::DealPoints(game)[2] +
                        BelotTestProbe::DealPoints(game)[3];
        EXPECT_EQ(sum - trickPoints, points);
        trickPoints = sum;
        trick.clear();
    }

    // The result dialog: the tricks hold the whole deal, every card was played once, and
    // the game points follow from the deal points by the declarer's outcome.
    void CheckResult(const DlgRezultatB3P& d) {
        ++deals;
        dealt = false;
        EXPECT_EQ(trickPoints, dealTotal);
        EXPECT_EQ(played.size(), 24u);
        EXPECT_EQ(std::set<int>(played.begin(), played.end()).size(), 24u);
        const std::array<int, 4> r = {0, d.m_gamePoints1, d.m_gamePoints2, d.m_gamePoints3};
        for (int seat = 1; seat <= 3; ++seat) {
            EXPECT_GE(r[std::size_t(seat)], 0);
            EXPECT_EQ(r[std::size_t(seat)], BelotTestProbe::GamePoints(game)[std::size_t(seat)]);
        }
        int declarer = 0;
        for (int seat = 1; seat <= 3; ++seat)
            if (game.Obiavil[std::size_t(seat)][std::size_t(Contract())]) declarer = seat;
        ASSERT_NE(declarer, 0);
        const std::array<int, 4> t = {0, d.m_dealPoints1, d.m_dealPoints2, d.m_dealPoints3};
        const bool made = t[std::size_t(declarer)] > t[std::size_t(declarer % 3 + 1)] &&
                          t[std::size_t(declarer)] > t[std::size_t((declarer + 1) % 3 + 1)];
        // Not doubled: a declarer above both others scores its tenth and the hanging points;
        // otherwise nothing.
        if (game.Kontra == 0) {
            const int expected = made ? t[std::size_t(declarer)] / 10 + hanging : 0;
            EXPECT_EQ(r[std::size_t(declarer)], expected);
        }
        hanging = BelotTestProbe::Visiashti(game);
        lastResult = {r[1], r[2], r[3]};
        for (int k = 1; k <= 8; ++k)
            EXPECT_TRUE(d.m_koiVzema[std::size_t(k)] >= 1 && d.m_koiVzema[std::size_t(k)] <= 3);
    }

    void SetUp() override {
        Belot3Test::SetUp();
        platform::SetSoundScript([](const CString&, DWORD) {});
        ui.dialogScript = [this](CDialog& d) {
            if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) return belot_sweep::ScriptedBid(*bid, bids, 3);
            if (auto* result = dynamic_cast<DlgRezultatB3P*>(&d)) CheckResult(*result);
            if (auto* sheet = dynamic_cast<DlgORezultat*>(&d))
                CheckSheet(*sheet, BelotTestProbe::MatchTotal(game));
            return IDOK;
        };
        platform::SetMessageBoxScript([this](const CString& text, UINT type) {
            if (!(type & MB_YESNO)) return IDOK;
            EXPECT_EQ(text, CString("New Game?"));
            matchOver = true;
            ++matches;
            const auto [t1, t2, t3] = matchTotal;
            const bool won = t1 >= t2 && t1 >= t3;
            const auto summary = score_history::Read(platform::GetProfileString("Options", "Belot3", ""));
            EXPECT_EQ(int(summary.lines.size()), matches);
            EXPECT_EQ(summary.wins, wins += won);
            EXPECT_GE(summary.lines.back().Find(score_history::Totals(t1, t2, t3)), 0);
            EXPECT_TRUE(std::max({t1, t2, t3}) >= Belot3Players::kWinningTotal);
            auto tie = [](int p, int q) { return p == q && p > Belot3Players::kWinningTotal; };
            EXPECT_FALSE(tie(t1, t2) || tie(t1, t3) || tie(t2, t3));
            matchTotal = {};
            hanging = 0;
            return IDNO;
        });
    }

    int dealTotal = 0, hanging = 0;
};

TEST_F(Sweep, ComputerOnlyMatchesKeepEveryRule) {
    PlayMatches(2000, 600000);
}
} // namespace
