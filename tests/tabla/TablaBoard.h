// A backgammon position by counts per place: lay one out on the board, read it back, and
// list the positions one die reaches, by rules written here on their own and through the
// game's own MovePool. Plain code without a
// test framework, so that the benchmarks use it as well.
#pragma once

#include "Tabla.h"
#include "TablaTestProbe.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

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
        const POINT p = TablaTestProbe::m_poolRest(game)[std::size_t(pool)];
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
                TablaTestProbe::m_poolRest(game)[std::size_t(pool)] =
                    game.m_slots[std::size_t(place)][std::size_t(i % 8)][std::size_t(i / 8)];
    };
    lay(0, player1, Tabla::kTray1);
    lay(15, player2, Tabla::kTray2);
    game.m_poolPos = TablaTestProbe::m_poolRest(game);
    TablaTestProbe::m_dragPool(game) = -1;
}

inline void SetTurn(Tabla& game, int player, std::array<int, 4> moves) {
    game.KoiENaRed = player;
    game.m_moves = moves;
    game.m_rolled = true;
}

// Standard rules for one die; player 2 bears off with a larger die from any point (this
// game's rule), player 1 only from its rearmost point.
inline std::set<Counts> Reference(const Counts& c, int player, int d) {
    std::set<Counts> out;
    const auto& own = player == 1 ? c.p1 : c.p2;
    const auto& other = player == 1 ? c.p2 : c.p1;
    const int bar = player == 1 ? Tabla::kBar1 : Tabla::kBar2,
              otherBar = player == 1 ? Tabla::kBar2 : Tabla::kBar1;
    const int tray = player == 1 ? Tabla::kTray1 : Tabla::kTray2;
    auto move = [&](int from, int to) {
        Counts n = c;
        auto& mine = player == 1 ? n.p1 : n.p2;
        auto& theirs = player == 1 ? n.p2 : n.p1;
        --mine[std::size_t(from)];
        ++mine[std::size_t(to)];
        if (to < 24 && theirs[std::size_t(to)] == 1) {
            theirs[std::size_t(to)] = 0;
            ++theirs[std::size_t(otherBar)];
        }
        out.insert(n);
    };
    auto open = [&](int t) { return other[std::size_t(t)] <= 1; };
    if (own[std::size_t(bar)] > 0) {
        const int t = player == 1 ? d - 1 : 24 - d;
        if (open(t)) move(bar, t);
        return out;
    }
    // Pips each point still has to travel to leave the board.
    auto pips = [&](int p) { return player == 1 ? 24 - p : p + 1; };
    bool home = true;
    int rearPips = 0;
    for (int p = 0; p < 24; ++p)
        if (own[std::size_t(p)] > 0) {
            home = home && pips(p) <= 6;
            rearPips = std::max(rearPips, pips(p));
        }
    for (int p = 0; p < 24; ++p) {
        if (own[std::size_t(p)] == 0) continue;
        const int t = player == 1 ? p + d : p - d;
        if (t >= 0 && t <= 23) {
            if (open(t)) move(p, t);
        } else if (home && (pips(p) == d || (pips(p) < d && (player == 2 || pips(p) == rearPips)))) {
            move(p, tray);
        }
    }
    return out;
}

// Every checker of the side dropped on every point and on its bear-off area, the game
// restored after each try.
inline std::set<Counts> Allowed(Tabla& game, int player, int d) {
    std::set<Counts> out;
    const auto rest = TablaTestProbe::m_poolRest(game);
    for (int pool = player == 1 ? 0 : 15; pool < (player == 1 ? 15 : 30); ++pool)
        for (int target = 0; target <= 25; ++target) {
            if (target == 24 && player == 2) continue;
            if (target == 25 && player == 1) continue;
            SetTurn(game, player, {d, 0, 0, 0});
            const POINT drop = TablaTestProbe::DropPoint(game, target);
            if (TablaTestProbe::MovePool(game, pool, drop.x, drop.y)) out.insert(Read(game));
            TablaTestProbe::m_poolRest(game) = game.m_poolPos = rest;
        }
    return out;
}
} // namespace tabla_test
