// Whole backgammon games: the computer plays its side through timer 3, the local side drags
// with the mouse handlers. Message boxes answered by script (a new game each time), no
// sound. Two benches: games per second against a side that plays its first legal move, and
// the computer's share of games won against seeded uniformly random legal moves (95 % interval).
#include "Interval.h"
#include "MessageBox.h"
#include "Random.h"
#include "Tabla.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {
constexpr long kGames = 2000;

// The local side's legal moves with the dice left: (checker, target), target 24 bearing off.
std::vector<std::pair<int, int>> LegalMoves(const Tabla& game) {
    std::set<std::pair<int, int>> moves;
    for (int pool = 0; pool < 15; ++pool) {
        if (!game.CanMovePool(pool)) continue;
        const int from = game.GetSourceRect(pool);
        for (int d : game.m_moves) {
            if (d == 0) continue;
            const int to = from + d;
            if (to <= 23 && game.IsRectOpen(to, 1) && game.Fits(1, from, to, d)) moves.insert({pool, to});
            if (game.Fits(1, from, 24, d)) moves.insert({pool, 24});
        }
    }
    return {moves.begin(), moves.end()};
}

POINT Centre(const CRect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// One action of the local side: roll, drag one random legal move, or let the turn pass when
// none is left. False when a drag that the rules allow was refused.
bool LocalMove(Tabla& game, CWnd* view, std::mt19937& rng) {
    if (!game.m_rolled) {
        game.OnLButtonDown(view, game.m_dicePos[0].x, game.m_dicePos[0].y);
        return true;
    }
    const std::vector<std::pair<int, int>> legal = LegalMoves(game);
    if (legal.empty()) {
        game.OnTimer3(view); // no move: the turn passes
        return true;
    }
    const auto [pool, target] = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
    const auto movesBefore = game.m_moves;
    const POINT at = game.m_poolPos[std::size_t(pool)];
    const POINT to = Centre(game.m_rects[std::size_t(target)]);
    game.OnLButtonDown(view, at.x, at.y);
    game.OnMouseMove(view, to.x, to.y);
    game.OnLButtonUp(view, to.x, to.y);
    return game.m_moves != movesBefore || game.IsGameOver();
}

// Whole games per second, as the earlier builds measured them (so that builds compare):
// the local side drags its first movable checker to the first target its dice allow.
int DiceLeft(const Tabla& game) {
    return game.m_moves[0] + game.m_moves[1] + game.m_moves[2] + game.m_moves[3];
}

void FirstMove(Tabla& game, CWnd* view) {
    if (!game.m_rolled) {
        game.OnLButtonDown(view, game.m_dicePos[0].x, game.m_dicePos[0].y);
        return;
    }
    for (int pool = 0; pool < 15; ++pool) {
        if (!game.CanMovePool(pool)) continue;
        const int from = game.GetSourceRect(pool);
        for (int d : game.m_moves) {
            if (d == 0) continue;
            const POINT to = from + d <= 23 ? game.m_slots[std::size_t(from + d)][0][0] : POINT{65, 379};
            const POINT at = game.m_poolPos[std::size_t(pool)];
            game.OnLButtonDown(view, at.x, at.y);
            game.OnMouseMove(view, to.x, to.y);
            game.OnLButtonUp(view, to.x, to.y);
            if (game.KoiENaRed != 1 || DiceLeft(game) == 0 || game.IsGameOver()) return;
        }
        return;
    }
    game.OnTimer3(view); // no move: the turn passes
}

void ComputerOnlyGames(benchmark::State& state) {
    long games = 0;
    platform::SetSoundScript([](const CString&, DWORD) {});
    platform::SetMessageBoxScript([&games](const CString& text, UINT) {
        if (text == Main::NewGameQuestion()) ++games;
        return IDYES;
    });
    CWnd view;
    Tabla game;
    game.InitSp();
    game.Zvuk = 0;
    for (auto _ : state) {
        const long target = games + 1;
        while (games < target) {
            if (game.KoiENaRed == 1)
                FirstMove(game, &view);
            else
                game.OnTimer3(&view);
        }
    }
    state.counters["games/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    platform::SetMessageBoxScript(nullptr);
    platform::SetSoundScript(nullptr);
}
BENCHMARK(ComputerOnlyGames)->Unit(benchmark::kMillisecond);

void ComputerAgainstRandomMoves(benchmark::State& state) {
    long games = 0, computerWins = 0;
    Tabla game;
    platform::SetSoundScript([](const CString&, DWORD) {});
    platform::SetMessageBoxScript([&](const CString& text, UINT) {
        if (text == Main::NewGameQuestion()) {
            ++games;
            if (game.HaveWon(2)) ++computerWins;
        }
        return IDYES;
    });
    platform::SeedRandom(20260301);
    std::mt19937 rng(11);
    CWnd view;
    game.InitSp();
    game.Zvuk = 0;
    for (auto _ : state) {
        const long target = games + 1;
        while (games < target) {
            if (game.KoiENaRed != 1) {
                game.OnTimer3(&view);
            } else if (!LocalMove(game, &view, rng)) {
                state.SkipWithError("a legal drag of the local side was refused");
                break;
            }
        }
    }
    state.counters["games/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    const Interval won = Wilson(computerWins, games);
    state.counters["computer_win%"] = 100 * won.rate;
    std::fprintf(
        stderr,
        "Backgammon: %ld games against random legal moves, the computer won %.1f %% (95 %% CI %.1f-%.1f)\n",
        games, 100 * won.rate, 100 * won.low, 100 * won.high);
    platform::SetMessageBoxScript(nullptr);
    platform::SetSoundScript(nullptr);
}
BENCHMARK(ComputerAgainstRandomMoves)->Iterations(kGames)->Unit(benchmark::kMillisecond);
} // namespace
