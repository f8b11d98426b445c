// A backgammon game on a bare window, with short ways to lay out a position by counts per
// place and to read it back the same way.
#pragma once

#include "Tabla.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace tabla_test {
// Checkers per place (0-23 points, 24/25 bars, 26/27 trays) of each player.
struct Counts {
    std::array<int, 28> p1{};
    std::array<int, 28> p2{};
    bool operator<(const Counts& o) const { return p1 != o.p1 ? p1 < o.p1 : p2 < o.p2; }
    bool operator==(const Counts& o) const { return p1 == o.p1 && p2 == o.p2; }
};

inline Counts Read(const Tabla& game) {
    // Every slot position names one place: a lookup built once from the board's geometry.
    static const std::map<std::pair<int, int>, int> places = [&] {
        std::map<std::pair<int, int>, int> m;
        for (int place = Tabla::kPlaces - 1; place >= 0; --place)
            for (const auto& slot : game.m_slots[std::size_t(place)])
                for (const POINT& p : slot)
                    m[{p.x, p.y}] = place;
        return m;
    }();
    Counts c;
    for (int pool = 0; pool < Tabla::kPools; ++pool) {
        const POINT p = game.m_poolRest[std::size_t(pool)];
        const auto found = places.find({p.x, p.y});
        if (found == places.end()) continue; // off every place: the totals show it
        (pool < 15 ? c.p1 : c.p2)[std::size_t(found->second)]++;
    }
    return c;
}

// Lays out the checkers: the places given, the rest of each side in its tray.
inline void SetPosition(Tabla& game, const std::map<int, int>& player1, const std::map<int, int>& player2) {
    auto lay = [&](int first, std::map<int, int> places, int tray) {
        int used = 0;
        for (const auto& [place, n] : places)
            used += n;
        places[tray] += 15 - used;
        int pool = first;
        for (const auto& [place, n] : places)
            for (int i = 0; i < n; ++i, ++pool)
                game.m_poolRest[std::size_t(pool)] =
                    game.m_slots[std::size_t(place)][std::size_t(i % 8)][std::size_t(i / 8)];
    };
    lay(0, player1, Tabla::kTray1);
    lay(15, player2, Tabla::kTray2);
    game.m_poolPos = game.m_poolRest;
    game.m_dragPool = -1;
}

inline void SetTurn(Tabla& game, int player, std::array<int, 4> moves) {
    game.KoiENaRed = player;
    game.m_moves = moves;
    game.m_rolled = true;
}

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
