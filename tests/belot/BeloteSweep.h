// The Belote sweep for any seat count: seeded computer-only matches played to their end through
// the view's clock, the dialogs answered by script and the local seat played by the computer's
// rules through a click. Each seat count brings its checks of every deal, trick and card.
#pragma once

#include "Belot.h"
#include "GameDriver.h"
#include "Random.h"
#include "SweepChecks.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace belot_sweep {
template <class Fixture, std::size_t Sides> class BeloteSweep : public Fixture, protected MatchTotals<Sides> {
  protected:
    using Fixture::clock;
    using Fixture::game;
    using Fixture::view;

    // Play has begun: every card dealt once.
    virtual void CheckDeal() = 0;
    // The trick was just evaluated.
    virtual void CheckTrick() = 0;
    // A card has just left the seat's hand (`before`) for the table.
    virtual void CheckPlayed(int seat, const std::vector<int>& before) = 0;
    // Whose card the turn timer may play now (0: none to look at).
    virtual int TurnSeat() const { return 0; }
    // A new match on the seed's deals.
    virtual void StartMatch(unsigned /*seed*/) {
        game.InitSp();
        game.Zvuk = 0;
    }
    // Hooks around a step and the turn timer; by default the seat of TurnSeat is looked at.
    virtual void BeforeStep() {}
    virtual void BeforeTurn() {
        turnSeat = TurnSeat();
        turnOpen = turnSeat && game.Faza == 5 && !game.MasaKarta[std::size_t(turnSeat)];
        turnHand = turnOpen ? HandFaces(turnSeat) : std::vector<int>{};
    }
    virtual void AfterTurn() {
        if (turnOpen && game.MasaKarta[std::size_t(turnSeat)]) CheckPlayed(turnSeat, turnHand);
    }

    std::vector<int> HandFaces(int seat) const {
        std::vector<int> faces;
        for (int slot = 8 * seat - 7; slot <= 8 * seat; ++slot)
            if (int code = game.Karti[std::size_t(slot)])
                faces.push_back(Belot::FaceCodeOf(code, game.Naddavane));
        return faces;
    }

    // Matches on the seeds from the kit's on, until `atLeast` deals were played; after each,
    // the ended match stays idle: no tick starts a deal.
    void PlayMatches(int atLeast, long stepLimit) {
        for (unsigned seed = 0; deals < atLeast; ++seed) {
            platform::SeedRandom(kit::kSeed + seed);
            StartMatch(seed);
            PlayMatch(stepLimit);
            clock.after = nullptr;
            if (this->HasFatalFailure() || this->HasFailure()) break;
            const int before = deals;
            for (int i = 0; i < 64; ++i)
                this->Tick();
            EXPECT_EQ(deals, before);
            EXPECT_EQ(game.BrVziatki, 8);
        }
        EXPECT_GE(deals, atLeast);
    }

    void PlayMatch(long stepLimit) {
        matchOver = false;
        bool evaluated = false;
        clock.after = [&](UINT id) {
            if (id == kit::kTimerFast && !evaluated && game.StrelkaKam > 0) CheckTrick();
            if (id == kit::kTimerBidding) BeforeTurn();
            if (id == kit::kTimerTurn) AfterTurn();
        };
        for (long guard = 0; guard < stepLimit && !matchOver; ++guard) {
            evaluated = game.StrelkaKam > 0;
            if (game.Faza == 5 && !dealt) CheckDeal();
            // The local seat: its rules choose, a click plays.
            if (game.Faza == 5 && game.KoiENaRed == 1 && !game.MoveFlag && !game.MasaKarta[1] && !evaluated &&
                game.BrVziatki < 8) {
                const std::vector<int> before = HandFaces(1);
                const POINT at = game.ClickXY[std::size_t(game.ChooseCard(1))];
                game.OnLButtonDown(&view, at.x + 1, at.y + 1);
                ASSERT_NE(game.MasaKarta[1], 0) << "the chosen card was refused";
                CheckPlayed(1, before);
            }
            BeforeStep();
            clock.Step();
            if (this->HasFatalFailure()) return;
        }
        ASSERT_TRUE(matchOver) << "the match did not end";
    }

    std::mt19937 bids{7};
    bool dealt = false, matchOver = false;
    int trickPoints = 0, deals = 0, matches = 0, wins = 0;
    std::vector<int> played, trick;
    int turnSeat = 0;
    bool turnOpen = false;
    std::vector<int> turnHand;
};
} // namespace belot_sweep
