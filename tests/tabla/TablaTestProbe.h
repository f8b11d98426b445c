// The tests' way to Backgammon's internals that the program keeps private.
#pragma once

#include "Tabla.h"

// Each static member forwards to one private member of Tabla, so tests can reach its state and
// helpers. The members return references, so anything written through them changes the game
// itself.
struct TablaTestProbe {
    // These are the rest positions of all thirty pools. SetPosition writes them and then copies
    // them into m_poolPos so that both arrays agree.
    static std::array<POINT, Tabla::kPools>& m_poolRest(Tabla& g) { return g.m_poolRest; }
    static const std::array<POINT, Tabla::kPools>& m_poolRest(const Tabla& g) { return g.m_poolRest; }
    static int& m_dragPool(Tabla& g) { return g.m_dragPool; }
    static HCURSOR& m_cursor(Tabla& g) { return g.m_cursor; }

    static POINT DropPoint(const Tabla& g, int point) { return g.DropPoint(point); }
    static bool MovePool(Tabla& g, int pool, int x, int y) { return g.MovePool(pool, x, y); }
    static bool HaveKiledPool(const Tabla& g, int player) { return g.HaveKiledPool(player); }
    static void RollDice(Tabla& g) { g.RollDice(); }
    static void SetDice(Tabla& g, int die1, int die2) { g.SetDice(die1, die2); }
    static void ComputerMove(Tabla& g) { g.ComputerMove(); }
};
