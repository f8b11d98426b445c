// Many seeded computer-only matches played to their end through the timers, the dialogs
// answered by script and the local seat played by the computer's rules through a click.
// Every card, trick and deal is checked against rules written apart from the game.
#include "Belot4Fixture.h"
#include "BelotReference.h"
#include "BeloteSweep.h"

#include "DlgORezultat.h"
#include "Profile.h"
#include "Random.h"
#include "ScoreHistory.h"
#include "UiScript.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

namespace {
using namespace belot4_test;
using namespace belot_reference;

// Runs seeded computer-only matches through the base sweep and checks each played card, trick,
// deal and result against the belot_reference rules. The trick, played, trickPoints and dealt
// state it uses is per deal: CheckDeal clears it, CheckPlayed and CheckTrick fill it, and
// CheckResult reads it when the result dialog opens.
class Sweep : public belot_sweep::BeloteSweep<Belot4Test, 2> {
  protected:
    // Every comparison with the reference rules works on the face codes returned here, which
    // depend on the current contract (game.Naddavane).
    int Face(int code) const { return Belot::FaceCodeOf(code, game.Naddavane); }

    // A card has just left the seat's hand for the table: it was held and legal.
    void CheckPlayed(int seat, const std::vector<int>& before) override {
        // `before` holds the seat's hand faces from before the play, so the card now on the table
        // must be one of them.
        const int card = Face(game.MasaKarta[std::size_t(seat)]);
        // This is an ASSERT, so a card that was not held stops here before its legality is judged.
        ASSERT_NE(std::find(before.begin(), before.end(), card), before.end()) << "seat " << seat;
        EXPECT_TRUE(Legal(before, trick, card, game.Naddavane, 4))
            << "seat " << seat << " played " << card << " contract " << game.Naddavane << " trick of "
            << trick.size();
        // The card goes into both lists: trick is emptied after each four cards in CheckTrick,
        // while played keeps all 32 cards of the deal for CheckResult.
        ++legalChecked;
        trick.push_back(card);
        played.push_back(card);
    }

    // A computer seat's card.
    int TurnSeat() const override { return game.KoiENaRed >= 2 && game.KoiENaRed <= 4 ? game.KoiENaRed : 0; }

    // Every card dealt once: the 32 hand cards are the deck.
    void CheckDeal() override {
        // Resets the per-deal state, so a deal that starts after an unchecked one still begins
        // with an empty trick and zero running points.
        dealt = true;
        played.clear();
        trick.clear();
        trickPoints = 0;
        // Multisets are used so that a duplicated card makes the two differ even when both hold 32
        // codes; the deck is suit * 10 + face, for example suit 2, face 3 gives 23.
        std::multiset<int> all, deck;
        for (int slot = 1; slot <= 32; ++slot)
            all.insert(Face(game.Karti[std::size_t(slot)]));
        for (int suit = 1; suit <= 4; ++suit)
            for (int face = 1; face <= 8; ++face)
                deck.insert(suit * 10 + face);
        EXPECT_EQ(all, deck);
        for (int seat = 1; seat <= 4; ++seat)
            EXPECT_EQ(HandFaces(seat).size(), 8u);
        // Indexed by contract number, so the seven-entry array covers contracts 1 to 6; the test
        // later requires each of them.
        ++contracts[std::size_t(game.Naddavane)];
    }

    void CheckTrick() override {
        ASSERT_EQ(trick.size(), 4u);
        const int contract = game.Naddavane;
        // The place from WinningPlace is taken as an offset from the leader: with leader 3, offset
        // 0 gives seat 3 and offset 2 gives (2 + 2) % 4 + 1 = 1.
        const int winner = (game.KoiPuskaParvi - 1 + WinningPlace(trick, contract)) % 4 + 1;
        EXPECT_EQ(game.StrelkaKam, winner);
        int points = 0;
        for (int f : trick)
            points += Points(f, contract);
        // When the trick counter reads 8, the trick's expected points include the last-trick
        // bonus: 20 under contract 5 and 10 otherwise.
        if (game.BrVziatki == 8) points += contract == 5 ? 20 : 10;
        // trickPoints is the running total of both teams' deal points, so the rise since the
        // previous trick must equal this trick's points.
        const int sum = BelotTestProbe::DealPoints(game)[1] + BelotTestProbe::DealPoints(game)[2];
        EXPECT_EQ(sum - trickPoints, points);
        trickPoints = sum;
        trick.clear();
    }

    // The result dialog: the tricks hold the whole deal, every card was played once.
    void CheckResult() {
        ++deals;
        dealt = false;
        const int contract = game.Naddavane;
        // After eight tricks the running total must equal the whole-deal total that the check
        // expects for the contract.
        EXPECT_EQ(trickPoints, contract == 5 ? 260 : contract == 6 ? 258 : 162) << "contract " << contract;
        EXPECT_EQ(played.size(), 32u);
        // Collapsing the cards into a set proves that no card was played twice.
        EXPECT_EQ(std::set<int>(played.begin(), played.end()).size(), 32u);
        const auto& points = BelotTestProbe::GamePoints(game);
        EXPECT_GE(points[1], 0);
        EXPECT_GE(points[2], 0);
        // When Kontra or Rekontra is set, one team's game points must be zero.
        EXPECT_TRUE(points[1] == 0 || points[2] == 0 || game.Kontra + game.Rekontra == 0)
            << "doubled deals give everything to one team";
        lastResult = {points[1], points[2]};
        const auto& d = Belot4PlayersTestProbe::m_dlgRezultat(game);
        // Each of the eight tricks must record a winning seat from 1 to 4.
        for (int t = 1; t <= 8; ++t)
            EXPECT_TRUE(d.m_koiVzema[std::size_t(t)] >= 1 && d.m_koiVzema[std::size_t(t)] <= 4);
        // Index 0 of the record is skipped, and it is compared with the played faces converted
        // through SortCode.
        std::multiset<int> recorded(d.m_izigraniKarti.begin() + 1, d.m_izigraniKarti.end());
        std::multiset<int> plain;
        for (int f : played)
            plain.insert(Belot::SortCode(f));
        EXPECT_EQ(recorded, plain) << "the played-card record holds plain codes";
    }

    void SetUp() override {
        Belot4Test::SetUp();
        platform::SetSoundScript([](const CString&, DWORD) {});
        ui.dialogScript = [this](CDialog& d) {
            // The bid dialog returns early, so the result and sheet checks below run only for
            // their own dialogs.
            if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) return belot_sweep::ScriptedBid(*bid, bids, 4);
            if (dynamic_cast<DlgRezultat*>(&d)) CheckResult();
            if (auto* sheet = dynamic_cast<DlgORezultat*>(&d))
                CheckSheet(*sheet, BelotTestProbe::MatchTotal(game));
            // The result and sheet dialogs also fall through to this IDOK once they have been
            // checked.
            return IDOK; // the declaration dialog: declare everything
        };
        platform::SetMessageBoxScript([this](const CString& text, UINT type) {
            // Only a yes/no box counts as the end of a match; any other box is just acknowledged.
            if (!(type & MB_YESNO)) return IDOK;
            EXPECT_EQ(text, CString("New Game?"));
            matchOver = true;
            ++matches;
            // The win is worked out before matchTotal is cleared, and `wins += won` keeps the
            // running count that the saved history must match.
            const bool won = matchTotal[0] > matchTotal[1];
            const auto summary = score_history::Read(platform::GetProfileString("Options", "Belot4", ""));
            EXPECT_EQ(int(summary.lines.size()), matches);
            EXPECT_EQ(summary.wins, wins += won);
            // Find must return more than 0, so the totals text has to appear after the start of
            // the last history line.
            EXPECT_GT(summary.lines.back().Find(score_history::Totals(matchTotal[0], matchTotal[1])), 0);
            EXPECT_TRUE(matchTotal[0] >= Belot4Players::kWinningTotal ||
                        matchTotal[1] >= Belot4Players::kWinningTotal);
            EXPECT_NE(matchTotal[0], matchTotal[1]);
            // The totals are cleared for the next match, and the question is answered with No.
            matchTotal = {};
            return IDNO;
        });
    }

    // Counts every card checked in CheckPlayed; it is printed at the end of the test.
    long legalChecked = 0;
    std::array<int, 7> contracts{};
};

TEST_F(Sweep, ComputerOnlyMatchesKeepEveryRule) {
    PlayMatches(2000, 4000000);
    const int refused = game.RefusedChoices;
    // The sweep must have dealt every contract from 1 to 6 at least once.
    for (int c = 1; c <= 6; ++c)
        EXPECT_GT(contracts[std::size_t(c)], 0) << "contract " << c << " was played";
    std::printf("[ sweep    ] %d deals, %d matches, %ld cards checked, %d computer choices replaced\n", deals,
                matches, legalChecked, refused);
}
} // namespace
