// A Schnapsen game on a bare window (no back buffer: painting goes nowhere), with short ways
// to set up a position and to drive its timers by calling the handlers.
#pragma once

#include "GameDriver.h"
#include "Santase.h"
#include "SantaseTestProbe.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace santase_test {
// Sort codes: suit * 10 + s, s 1..6 = nine, jack, queen, king, ten, ace; trumps 100 + s.
constexpr int kNine = 1, kJack = 2, kQueen = 3, kKing = 4, kTen = 5, kAce = 6;
constexpr int C(int suit, int s) {
    return suit * 10 + s;
}
constexpr int Tr(int s) {
    return 100 + s;
}
constexpr int kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4;

// Fills the player's hand slots in order; the rest of the hand is emptied.
inline void SetHand(Santase& game, int player, const std::vector<int>& codes) {
    for (int i = 0; i < Santase::kHandSize; ++i)
        game.Karti[std::size_t(Santase::HandFirst(player) + i)] =
            i < int(codes.size()) ? codes[std::size_t(i)] : 0;
}

// A position in play: sort codes in both hands (sorted), the talon and the trump card.
inline void SetUpPlay(Santase& game, int trump, const std::vector<int>& hand1, const std::vector<int>& hand2,
                      const std::vector<int>& talon = {}, int trumpCard = 0, int leader = 1, int tricks = 1,
                      int phase = Santase::kPhaseOpen) {
    game.Naddavane = trump;
    SetHand(game, 1, hand1);
    SetHand(game, 2, hand2);
    for (int j = Santase::kTalonFirst; j <= Santase::kTalonLast; ++j) {
        const std::size_t i = std::size_t(j - Santase::kTalonFirst);
        game.Karti[std::size_t(j)] = i < talon.size() ? talon[i] : 0;
    }
    game.Karti[Santase::kTrumpSlot] = trumpCard;
    SantaseTestProbe::SortCards(game, 11);
    SantaseTestProbe::SortCards(game, 12);
    game.Faza = phase;
    game.BrVziatki = tricks;
    game.m_cardsInHand = int(std::max(hand1.size(), hand2.size()));
    game.KoiPuskaParvi = game.KoiENaRed = leader;
    game.MasaKarta = {};
    game.ParviPuska = game.VtoriPuska = 0;
    game.StrelkaKam = 0;
    game.MoveFlag = 0;
    game.Razdavane = 0;
    game.m_talonDraw = game.m_exchangeState = 0;
    game.m_closer = 0;
    game.DealPoints = {};
    for (int j = 1; j <= Santase::kTrumpSlot; ++j)
        game.KartiXY[std::size_t(j)] = j >= Santase::kTalonFirst && j <= Santase::kTalonLast
                                           ? game.ClickXY[0]
                                           : game.ClickXY[std::size_t(j)];
}

// The opponent (player 2) has led this card: it is on the table.
inline void Led(Santase& game, int card) {
    game.KoiPuskaParvi = 2;
    game.KoiENaRed = 1;
    game.MasaKarta[2] = card;
    game.ParviPuska = card;
}

class SantaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.InitSp();
        game.Zvuk = 0;
    }
    // One fast tick; every `every` fast ticks also the turn tick and, half a period later,
    // the trick-end tick. The slow ticks come first, so a trick counted by the fast tick
    // stays on the table until a later tick.
    void Tick(int every = kit::kSlowPeriod) { clock.Step(kit::TurnThenFast(every)); }
    template <class Condition> bool TickUntil(Condition done, int limit = 20000) {
        return clock.Until(done, limit);
    }
    // Ticks until no card flies and no draw or exchange is under way.
    void Settle() {
        TickUntil([&] { return !game.MoveFlag && game.m_talonDraw == 0 && game.m_exchangeState == 0; });
    }
    void Click(int slot) {
        const POINT at = game.ClickXY[std::size_t(slot)];
        game.OnLButtonDown(&view, at.x + 1, at.y + 1);
    }

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    CWnd view;
    Santase game;
    kit::GameDriver clock{kit::GameTimers(game, &view), kit::TurnThenFast()};
};
} // namespace santase_test
