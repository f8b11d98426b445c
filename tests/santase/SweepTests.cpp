// Many seeded computer-only deals played through the timers: the local player picks a legal
// card by click (the computer's rules or a seeded random choice) and now and then closes the
// talon or exchanges the nine. Every deal, trick and card is checked against rules written
// here on their own.
#include "SantaseFixture.h"

#include "Profile.h"
#include "ScoreHistory.h"

#include <algorithm>
#include <random>
#include <set>

namespace {
using namespace santase_test;

// A card by its true suit and strength, whatever code the trump gave it.
int Face(int code, int trump) {
    return code > 100 ? trump * 10 + code % 10 : code;
}

class Sweep : public SantaseTest {
  protected:
    std::vector<int> Hand(int player) const {
        std::vector<int> hand;
        for (int j = Santase::HandFirst(player); j <= Santase::HandLast(player); ++j)
            if (int code = game.Karti[std::size_t(j)]) hand.push_back(code);
        return hand;
    }

    // Every one of the 24 cards is in exactly one place: a hand, the talon, the trump card,
    // the table or the tricks already taken.
    void CheckConservation() {
        std::multiset<int> all;
        for (int j = 1; j <= Santase::kTrumpSlot; ++j)
            if (int c = game.Karti[std::size_t(j)]) {
                // After the sixth trick slot 13 keeps a stale copy of the last talon card.
                if (game.BrVziatki >= 6 && !game.m_closer && j >= Santase::kTalonFirst &&
                    j <= Santase::kTalonLast)
                    continue;
                all.insert(Face(c, game.Naddavane));
            }
        for (int p = 1; p <= 2; ++p)
            if (int c = game.MasaKarta[std::size_t(p)]) all.insert(Face(c, game.Naddavane));
        for (int c : taken)
            all.insert(c);
        ASSERT_EQ(all.size(), 24u) << "deal " << deals << " tricks " << game.BrVziatki << " phase "
                                   << game.Faza << " taken " << taken.size() << " hands " << Hand(1).size()
                                   << "+" << Hand(2).size() << " exch " << game.m_exchangeState;
        EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 24u) << "a card twice, deal " << deals;
    }

    void StartDeal() {
        inDeal = true;
        taken.clear();
        trickPoints = marriagePoints = 0;
        seen = {};
        CheckConservation();
        EXPECT_EQ(Hand(1).size(), 6u);
        EXPECT_EQ(Hand(2).size(), 6u);
    }

    // A card left the player's hand for the table: it was there, and it was legal.
    void CheckPlayed(int player, const std::vector<int>& before, int pointsBefore) {
        const int card = game.MasaKarta[std::size_t(player)];
        ASSERT_NE(std::find(before.begin(), before.end(), card), before.end()) << "player " << player;
        if (player != game.KoiPuskaParvi && game.Faza == Santase::kPhaseClosed) {
            const int led = game.ParviPuska;
            auto same = [&](int c) { return led > 100 ? c > 100 : c < 100 && c / 10 == led / 10; };
            EXPECT_TRUE(same(card) || std::none_of(before.begin(), before.end(), same)) << "did not follow";
        }
        const int marriage = game.DealPoints[std::size_t(player)] - pointsBefore;
        EXPECT_TRUE(marriage == 0 || marriage == 20 || marriage == 40) << marriage;
        marriagePoints += marriage;
    }

    // The trick of these two cards, led by `leader`, was taken.
    void CheckTrick(int c1, int c2, int leader) {
        int winner;
        if ((c1 > 100) != (c2 > 100))
            winner = c1 > 100 ? 1 : 2;
        else if (c1 / 10 == c2 / 10)
            winner = c1 > c2 ? 1 : 2;
        else
            winner = leader;
        EXPECT_EQ(game.KoiVzema[std::size_t(game.BrVziatki)], winner);
        trickPoints += Santase::CardPoints(c1) + Santase::CardPoints(c2) + (game.BrVziatki == 12 ? 10 : 0);
        taken.push_back(Face(c1, game.Naddavane));
        taken.push_back(Face(c2, game.Naddavane));
    }

    void CheckResult(const DlgRezultatSantase& d) {
        ASSERT_TRUE(inDeal) << "a deal ended twice";
        inDeal = false;
        ++deals;
        EXPECT_EQ(d.m_dealPoints1 + d.m_dealPoints2, trickPoints + marriagePoints);
        if (game.BrVziatki == 12) {
            EXPECT_EQ(trickPoints, 130) << "120 in the cards and 10 for the last trick";
            EXPECT_EQ(game.m_closer, 0);
        }
        if (game.m_cardsInHand > 0) {
            EXPECT_GE(std::max(d.m_dealPoints1, d.m_dealPoints2), 66) << "ended early without 66";
        }
        const int gained = d.m_gamePoints1 + d.m_gamePoints2 - lastGamePoints;
        EXPECT_TRUE(gained >= 0 && gained <= 3) << gained;
        lastGamePoints = d.m_gamePoints1 + d.m_gamePoints2;
        if (std::max(d.m_gamePoints1, d.m_gamePoints2) >= Santase::kMatchPoints) {
            ++matches;
            lastGamePoints = 0;
        }
        closed += game.m_closer != 0;
    }

    // The local player's move, by click: sometimes the trump card, else a legal card.
    void LocalMove() {
        if (game.CanPlayCard(Santase::kTrumpSlot) && pick(rng) % 4 == 0) {
            Click(Santase::kTrumpSlot);
            return;
        }
        std::vector<int> legal;
        for (int slot = 1; slot <= Santase::kHandSize; ++slot)
            if (game.CanPlayCard(slot)) legal.push_back(slot);
        if (legal.empty()) return;
        int slot = legal[pick(rng) % legal.size()];
        if (pick(rng) % 2) {
            const int rule = game.Intelect(1);
            if (game.CanPlayCard(rule)) slot = rule;
        }
        Click(slot);
    }

    bool inDeal = false;
    std::vector<int> taken;
    int trickPoints = 0, marriagePoints = 0;
    std::array<int, 3> seen{};
    int deals = 0, matches = 0, closed = 0, lastGamePoints = 0;
    std::mt19937 rng{kit::kSeed};
    std::uniform_int_distribution<int> pick{0, 1 << 20};
};

TEST_F(Sweep, FiveThousandDeals) {
    ui.messageBoxAnswer = IDYES; // a new match each time
    ui.dialogScript = [this](CDialog& d) {
        if (auto* result = dynamic_cast<DlgRezultatSantase*>(&d)) CheckResult(*result);
        return IDOK;
    };
    constexpr int kDeals = 5000;
    long guard = 0;
    std::array<std::vector<int>, 3> before;
    std::array<int, 3> points{};
    while (deals < kDeals && ++guard < 40'000'000L) {
        if (!inDeal && game.Faza >= Santase::kPhaseOpen && !game.m_dealOver) StartDeal();
        for (int p = 1; p <= 2; ++p) {
            before[std::size_t(p)] = Hand(p);
            points[std::size_t(p)] = game.DealPoints[std::size_t(p)];
        }
        const std::array<int, 3> table = {0, game.MasaKarta[1], game.MasaKarta[2]};
        const int tricks = game.BrVziatki, leader = game.KoiPuskaParvi;
        if (inDeal && game.KoiENaRed == 1) {
            LocalMove();
            if (!table[1] && game.MasaKarta[1]) CheckPlayed(1, before[1], points[1]);
        }
        const int local = game.MasaKarta[1];
        Tick();
        if (HasFatalFailure() || testing::Test::HasFailure()) break;
        if (!inDeal || game.m_dealOver) continue;
        if (!local && game.MasaKarta[1]) CheckPlayed(1, before[1], points[1]); // automatic release
        if (!table[2] && game.MasaKarta[2]) CheckPlayed(2, before[2], points[2]);
        if (game.BrVziatki == tricks + 1) CheckTrick(table[1], table[2], leader);
        if (game.StrelkaKam == 0 && !game.MoveFlag && game.m_talonDraw == 0) CheckConservation();
    }
    EXPECT_EQ(deals, kDeals);
    EXPECT_GT(matches, 100);
    EXPECT_GT(closed, 50);
    const auto summary = score_history::Read(platform::GetProfileString("Options", "Santase", ""));
    EXPECT_EQ(int(summary.lines.size()), matches);
}
} // namespace
