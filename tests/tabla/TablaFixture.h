// A backgammon game on a bare window; positions are laid out and read back by counts per
// place (TablaBoard.h).
#pragma once

#include "TablaBoard.h"
#include "TestKit.h"

#include <gtest/gtest.h>

namespace tabla_test {
class TablaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.InitSp();
        game.Zvuk = 0;
        game.SetView(&view);
    }
    // A drag with the mouse from a checker's centre to a point, and the release.
    void Drag(int pool, POINT to) {
        const POINT from = game.m_poolPos[std::size_t(pool)];
        game.OnLButtonDown(&view, from.x, from.y);
        game.OnMouseMove(&view, to.x, to.y);
        game.OnLButtonUp(&view, to.x, to.y);
    }
    // The centre of slot 0 of a point: inside the drag area.
    POINT At(int point) const { return game.m_slots[std::size_t(point)][0][0]; }
    static constexpr POINT kOff1 = {65, 379}; // inside player 1's bear-off area

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    CWnd view;
    Tabla game;
};
} // namespace tabla_test
