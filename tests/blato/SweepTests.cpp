// Many seeded computer-only games of fifteen deals played through the timers, the dialogs
// answered by script and the local seat played by the computer's rules through a click.
// Every deal, trick and card is checked against rules written here on their own.
#include "BlatoFixture.h"

#include "Profile.h"
#include "Random.h"
#include "ScoreHistory.h"
#include "UiScript.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {
using namespace blato_test;

// A card by its true suit and rank, whatever code the contract gave it.
struct Face {
    // The real suit and rank, which stay the same whatever the contract made of the code.
    int suit, rank;
    // Orders by suit, then rank, so faces can be kept in a std::set.
    bool operator<(const Face& o) const { return suit != o.suit ? suit < o.suit : rank < o.rank; }
    bool operator==(const Face& o) const { return suit == o.suit && rank == o.rank; }
};
// A code above 1000 is a trump, given the contract's suit and rank code - 1000. Others split as
// suit * 100 + rank: 410 is suit 4, rank 10, and under contract 3, 1005 is suit 3, rank 5.
Face Decode(int code, int contract) {
    if (code > 1000) return {contract, code - 1000};
    return {code / 100, code % 100};
}
bool Trump(Face f, int contract) {
    // Only contracts 1 to 4 name a trump suit. Contract 5 (no trump) and 0 make nothing a trump.
    return contract >= 1 && contract <= 4 && f.suit == contract;
}

class Sweep : public BlatoTest {
  protected:
    // Reads the seat's 16 slots and skips empty ones, so the hand shrinks as cards leave it.
    std::vector<Face> Hand(int seat) const {
        std::vector<Face> hand;
        for (int j = Blato::HandFirst(seat); j < Blato::HandFirst(seat) + Blato::kHandSize; ++j)
            if (int code = game.Karti[std::size_t(j)]) hand.push_back(Decode(code, game.Naddavane));
        return hand;
    }

    // Play has begun: all 52 cards are in the hands and the widow, once each, 16 a hand.
    void CheckDeal() {
        // Marks the deal as checked until its result dialog clears the mark, so each deal is
        // checked once. The cards played and tricks taken start again from nothing.
        inDeal = true;
        played.clear();
        tricks.fill(0);
        std::set<Face> all;
        for (int j = 1; j <= Blato::kWidowLast; ++j) {
            ASSERT_NE(game.Karti[std::size_t(j)], 0) << "slot " << j;
            all.insert(Decode(game.Karti[std::size_t(j)], game.Naddavane));
        }
        // Decoding removes the trump codes, so 52 distinct faces mean every card of the pack is
        // there exactly once.
        EXPECT_EQ(all.size(), 52u);
        for (int seat = 1; seat <= 3; ++seat)
            EXPECT_EQ(Hand(seat).size(), 16u);
        EXPECT_GE(game.Naddavane, 1);
        EXPECT_LE(game.Naddavane, 5);
        EXPECT_EQ(game.KoiPuskaParvi, game.KoiRazdava) << "the dealer leads";
        // No trick is counted yet, so every counter still stands at minus its quota.
        for (int seat = 1; seat <= 3; ++seat)
            EXPECT_EQ(BlatoTestProbe::DealResult(game)[std::size_t(seat)],
                      -Blato::Quota(game.KoiRazdava, seat));
        ++contracts[game.Naddavane];
    }

    // A card left the seat's hand for the table: it was in the hand, and legal.
    void CheckPlayed(int seat, const std::vector<Face>& before) {
        const int contract = game.Naddavane;
        const Face card = Decode(game.MasaKarta[std::size_t(seat)], contract);
        ASSERT_NE(std::find(before.begin(), before.end(), card), before.end()) << "seat " << seat;
        EXPECT_EQ(Hand(seat).size() + 1, before.size());
        // The leader may play anything. Any other seat must follow the led suit if it held that
        // suit before playing.
        if (seat != game.KoiPuskaParvi) {
            const Face led = Decode(game.ParviPuska, contract);
            // Trumps decode to the contract's suit, so a trump lead is followed with any trump.
            const bool follows = card.suit == led.suit;
            const bool could =
                std::any_of(before.begin(), before.end(), [&](Face f) { return f.suit == led.suit; });
            EXPECT_TRUE(follows || !could) << "seat " << seat << " did not follow suit";
        }
        // The played set spans the whole deal, so a failed insert means a card reached the table
        // twice.
        EXPECT_TRUE(played.insert(card).second) << "a card played twice";
    }

    void CheckTrick() {
        const int contract = game.Naddavane;
        const int leader = game.KoiPuskaParvi;
        const Face led = Decode(game.MasaKarta[std::size_t(leader)], contract);
        int winner = leader;
        // An independent judge of the trick: a trump beats a non-trump, and otherwise only a
        // higher card of the best card's suit wins. Under clubs, after the spade K then the spade
        // 2, a club 3 becomes best.
        Face best = led;
        for (int seat = 1; seat <= 3; ++seat) {
            const Face f = Decode(game.MasaKarta[std::size_t(seat)], contract);
            const bool beats = Trump(f, contract) != Trump(best, contract)
                                   ? Trump(f, contract)
                                   : f.suit == best.suit && f.rank > best.rank;
            if (beats) {
                best = f;
                winner = seat;
            }
        }
        EXPECT_EQ(game.StrelkaKam, winner);
        ++tricks[std::size_t(winner)];
        // After each trick, every counter must already equal tricks so far less quota.
        for (int seat = 1; seat <= 3; ++seat)
            EXPECT_EQ(BlatoTestProbe::DealResult(game)[std::size_t(seat)],
                      tricks[std::size_t(seat)] - BlatoTestProbe::m_target(game)[std::size_t(seat)])
                << "the counter changes as the trick is counted";
    }

    // The deal's result dialog.
    void CheckResult(const DlgRezultatBlato& d) {
        // A result dialog is accepted only after a deal was checked, so a second dialog for the
        // same deal fails here.
        ASSERT_TRUE(inDeal);
        inDeal = false;
        ++deals;
        EXPECT_EQ(game.BrVziatki, 16);
        EXPECT_EQ(tricks[1] + tricks[2] + tricks[3], 16);
        EXPECT_EQ(played.size(), 48u);
        // The quotas sum to 16, as do the tricks, so the three results always cancel.
        EXPECT_EQ(d.m_result1 + d.m_result2 + d.m_result3, 0);
        EXPECT_EQ(d.m_result1, tricks[1] - BlatoTestProbe::m_target(game)[1]);
        EXPECT_EQ(d.m_result2, tricks[2] - BlatoTestProbe::m_target(game)[2]);
        EXPECT_EQ(d.m_result3, tricks[3] - BlatoTestProbe::m_target(game)[3]);
        for (int seat = 1; seat <= 3; ++seat)
            gameTotal[std::size_t(seat)] +=
                tricks[std::size_t(seat)] - BlatoTestProbe::m_target(game)[std::size_t(seat)];
        ++dealsInGame;
        // The deal number runs from 1 within a game and must match the deals counted here.
        EXPECT_EQ(BlatoTestProbe::m_dealNo(game), dealsInGame);
        ++dealerCount[std::size_t(game.KoiRazdava)];
    }

    void CheckSheet(const DlgORezultat& sheet) {
        int rows = 0;
        std::array<int, 3> sums{};
        for (int r = 0; r < DlgORezultat::kRows; ++r) {
            // Rows at or below kEmpty have not been played and are left out of the row count and
            // the sums.
            if (sheet.m_history[0][std::size_t(r)] <= DlgORezultat::kEmpty) continue;
            ++rows;
            for (std::size_t c = 0; c < 3; ++c)
                sums[c] += sheet.m_history[c][std::size_t(r)];
        }
        EXPECT_EQ(rows, dealsInGame);
        EXPECT_EQ(sheet.m_total1, gameTotal[1]);
        EXPECT_EQ(sheet.m_total2, gameTotal[2]);
        EXPECT_EQ(sheet.m_total3, gameTotal[3]);
        EXPECT_EQ(sums[0] + sums[1] + sums[2], 0);
    }

    // The local dealer: a contract it has not used (now and then a pass while it may).
    int Contract(DlgObiaviavaneBla& d) {
        std::vector<int> free;
        for (int id = DlgObiaviavaneBla::kClub; id <= DlgObiaviavaneBla::kNoTrump; ++id)
            if (d.GetDlgItem(id)->IsWindowEnabled()) free.push_back(id);
        // When a pass is allowed, roughly one choice in four passes.
        const bool pass = d.GetDlgItem(DlgObiaviavaneBla::kPass)->IsWindowEnabled() && choices() % 4 == 0;
        EXPECT_TRUE(pass || !free.empty()) << "the dealer has an option left";
        if (pass || free.empty())
            d.ClickButton(DlgObiaviavaneBla::kPass);
        else
            d.ClickButton(free[choices() % free.size()]);
        return IDOK;
    }

    // The local dealer's exchange: a few swaps picked at random, then START.
    void Exchange() {
        // From 0 to 3 swaps, each a click on widow card w, then on hand card k. The same random
        // stream then clicks START.
        for (int i = int(choices() % 4); i > 0; --i) {
            const int w = int(choices() % 4) + 1, k = int(choices() % 16) + 1;
            const CRect& wr = BlatoTestProbe::m_widowRects(game)[std::size_t(w)];
            const CRect& hr = game.m_handRects[std::size_t(k)];
            game.OnLButtonDown(&view, wr.left + 1, wr.top + 1);
            game.OnLButtonUp(&view, wr.left + 1, wr.top + 1);
            game.OnLButtonDown(&view, hr.left + 1, hr.top + 1);
            game.OnLButtonUp(&view, hr.left + 1, hr.top + 1);
        }
        const POINT start = game.m_startXY;
        game.OnLButtonDown(&view, start.x + 5, start.y + 5);
        game.OnLButtonUp(&view, start.x + 5, start.y + 5);
        // START must begin play; otherwise the loop would never leave the exchange.
        ASSERT_EQ(game.Faza, Blato::kPhasePlay);
        ++exchanges;
    }

    void PlayGame() {
        gameOver = false;
        dealsInGame = 0;
        gameTotal.fill(0);
        bool shown = false;
        int turn = 0;
        bool computer = false;
        std::vector<Face> before;
        // Runs after each timer fires and checks what that timer has just done.
        clock.after = [&](UINT id) {
            // A trick is checked when its arrow first shows in this step. If the arrow was already
            // showing before the step, the same trick is not checked again.
            if (id == kit::kTimerFast && !shown && game.StrelkaKam > 0) CheckTrick();
            if (id == kit::kTimerBidding) {
                if (game.Faza == Blato::kPhasePlay && !inDeal) CheckDeal();
                // Timer 3 plays for the computer seat on turn exactly when this holds.
                turn = game.KoiENaRed;
                computer = game.Faza == Blato::kPhasePlay && (turn == 2 || turn == 3) && !game.MoveFlag &&
                           !game.MasaKarta[std::size_t(turn)] && game.StrelkaKam == 0 && game.BrVziatki < 16;
                // Takes a snapshot of the hand before timer 3 plays, so CheckPlayed can compare
                // the hand before and after.
                before.clear();
                if (computer) {
                    before = Hand(turn);
                    CountRule(turn);
                }
            }
            // The turn timer has fired for a computer seat, so its card must now be on the table.
            if (id == kit::kTimerTurn && computer) {
                ASSERT_NE(game.MasaKarta[std::size_t(turn)], 0) << "seat " << turn << " did not play";
                CheckPlayed(turn, before);
            }
        };
        // The guard only stops a game that never ends.
        for (long guard = 0; guard < 2000000 && !gameOver; ++guard) {
            if (game.Faza == Blato::kPhaseExchange) Exchange();
            if (game.Faza == Blato::kPhasePlay && !inDeal) CheckDeal();
            if (HasFatalFailure()) break;
            shown = game.StrelkaKam > 0;
            // Seat 1 is played from here, through the same choice a computer seat would make, but
            // as a mouse click.
            if (game.Faza == Blato::kPhasePlay && game.KoiENaRed == 1 && !game.MoveFlag &&
                !game.MasaKarta[1] && !shown && game.BrVziatki < 16) {
                const std::vector<Face> hand = Hand(1);
                const int slot = game.ChooseCard(1);
                CountRule(1);
                // A click on the visible part of the card (the last card anywhere on it).
                const CRect& r = game.m_handRects[std::size_t(slot)];
                game.OnLButtonDown(&view, r.right - 2, r.bottom - 2);
                ASSERT_NE(game.MasaKarta[1], 0) << "the chosen card was refused";
                CheckPlayed(1, hand);
            }
            // The turn and trick-end timers run twice as often as at the default speed.
            clock.Step(kit::FastThenSlow(kit::kSlowPeriod / 2));
            if (HasFatalFailure()) break;
        }
        // The callback captures this function's locals by reference, so it must be cleared before
        // they go out of scope.
        clock.after = nullptr;
        if (HasFatalFailure()) return;
        ASSERT_TRUE(gameOver) << "the game did not end";
    }

    // Would the rule itself (before the legal-card guard) name an illegal card?
    void CountRule(int seat) {
        const int slot = game.Naddavane == 5 ? BlatoTestProbe::IntelectBe1BezKoz(game, seat)
                                             : BlatoTestProbe::IntelectBe1(game, seat);
        ++ruleChoices;
        if (!BlatoTestProbe::IsLegal(game, seat, game.Karti[std::size_t(slot)])) ++illegalRuleChoices;
    }

    void SetUp() override {
        BlatoTest::SetUp();
        // Turns sound off so every play stays silent.
        platform::SetSoundScript([](const CString&, DWORD) {});
        ui.dialogScript = [this](CDialog& d) {
            if (auto* contract = dynamic_cast<DlgObiaviavaneBla*>(&d)) return Contract(*contract);
            if (auto* result = dynamic_cast<DlgRezultatBlato*>(&d)) CheckResult(*result);
            if (auto* sheet = dynamic_cast<DlgORezultat*>(&d)) CheckSheet(*sheet);
            return IDOK;
        };
        // A box without Yes/No is a winner message. The Yes/No box is the New Game question that
        // closes each game.
        platform::SetMessageBoxScript([this](const CString& text, UINT type) {
            if (!(type & MB_YESNO)) {
                winnerMessages.push_back(text);
                return IDOK;
            }
            EXPECT_EQ(text, CString("New Game?"));
            EXPECT_EQ(dealsInGame, 15);
            // Each finished game adds exactly one winner message before its question.
            EXPECT_EQ(winnerMessages.size(), std::size_t(games + 1)) << "one winner message a game";
            ++games;
            const std::array<int, 4>& t = gameTotal;
            EXPECT_EQ(t[1] + t[2] + t[3], 0);
            // Seat 1 wins when its total is at least both others, ties included.
            const bool won = t[1] >= t[2] && t[1] >= t[3];
            const auto summary = score_history::Read(platform::GetProfileString("Options", "Blato", ""));
            EXPECT_EQ(int(summary.lines.size()), games);
            // wins is updated inside the comparison, so the history's win count must follow each
            // game.
            EXPECT_EQ(summary.wins, wins += won);
            EXPECT_GT(summary.lines.back().Find(score_history::Totals(t[1], t[2], t[3])), 0);
            EXPECT_EQ(BlatoTestProbe::m_dlgORezultat(game).m_won, wins);
            EXPECT_EQ(BlatoTestProbe::m_dlgORezultat(game).m_won +
                          BlatoTestProbe::m_dlgORezultat(game).m_lost,
                      games);
            // Fifteen deals over three seats give five deals to each seat.
            for (int seat = 1; seat <= 3; ++seat)
                EXPECT_EQ(dealerCount[std::size_t(seat)], 5) << "every seat deals five times";
            dealerCount.fill(0);
            gameOver = true;
            // Every other game goes on on the same object, the rest start anew.
            return games % 2 ? IDYES : IDNO;
        });
        // Sets the animation speed for each game played by this fixture.
        game.AnimationSpeed = 200;
    }

    // A fixed seed makes the clicks and contracts the same on every run.
    std::mt19937 choices{11};
    bool inDeal = false, gameOver = false;
    int deals = 0, dealsInGame = 0, games = 0, wins = 0, exchanges = 0;
    long ruleChoices = 0, illegalRuleChoices = 0;
    std::set<Face> played;
    std::array<int, 4> tricks{}, gameTotal{}, dealerCount{};
    std::map<int, int> contracts;
    std::vector<CString> winnerMessages;
};

TEST_F(Sweep, ComputerOnlyGamesKeepEveryRule) {
    // Each game gets a new seed for the game's own random numbers, until 2000 deals have been
    // played.
    for (unsigned seed = 0; deals < 2000; ++seed) {
        platform::SeedRandom(kit::kSeed + seed);
        // After a No, a new game object state is made. After a Yes, the same object must already
        // stand at deal 1.
        if (games % 2 == 0) {
            game.InitSp();
            game.Zvuk = 0;
            game.AnimationSpeed = 200;
        } else {
            EXPECT_EQ(BlatoTestProbe::m_dealNo(game), 1) << "Yes to New Game deals deal 1";
        }
        PlayGame();
        if (HasFailure()) break;
        if (games % 2 == 0) {
            // Answered No: the finished game stays idle.
            const int before = deals;
            // Sixty-four ticks with nothing to do must deal nothing new.
            for (int i = 0; i < 64; ++i)
                Tick();
            EXPECT_EQ(deals, before);
            EXPECT_EQ(game.BrVziatki, 16);
        }
    }
    EXPECT_GE(deals, 2000);
    EXPECT_GT(exchanges, 0);
    for (int contract = 1; contract <= 5; ++contract)
        EXPECT_GT(contracts[contract], 0) << "contract " << contract << " was played";
    // The bare play rule must never name an illegal card, even though the computer's play has a
    // legal-card guard.
    EXPECT_EQ(illegalRuleChoices, 0) << "of " << ruleChoices << " rule choices";
    RecordProperty("rule_choices", int(ruleChoices));
}
} // namespace
