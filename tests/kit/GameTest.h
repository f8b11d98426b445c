// A game on a bare window (no back buffer: painting goes nowhere) with its own profile and
// scripted dialogs, started against the computer and driven by calling its timer handlers.
#pragma once

#include "GameDriver.h"
#include "TestKit.h"

#include <gtest/gtest.h>

namespace kit {
template <class Game> class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.InitSp();
        game.Zvuk = 0;
    }
    // One fast tick; every `every` fast ticks also the bidding, turn and trick-end ticks.
    void Tick(int every = kSlowPeriod) { clock.Step(FastThenSlow(every)); }
    // Fast ticks until the condition holds (false when it never did).
    template <class Condition> bool TickUntil(Condition done, int limit = 20000) {
        return clock.Until(done, limit);
    }

    TempProfile profile; // before the game: its constructor may read the profile
    ScriptedUi ui;
    CWnd view;
    Game game;
    GameDriver clock{GameTimers(game, &view), FastThenSlow()};
};
} // namespace kit
