// Whole backgammon games per second: the computer plays its side through timer 3, the
// local side drags the first movable checker to the first target its dice allow, through
// the mouse handlers. Message boxes answered by script (a new game each time), no sound.
#include "MessageBox.h"
#include "Tabla.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

namespace {
void LocalMove(Tabla& game, CWnd* view) {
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
            if (game.KoiENaRed != 1 || game.GetDiceSum() == 0 || game.IsGameOver()) return;
        }
        return;
    }
    game.OnTimer3(view); // no move: the turn passes
}

void ComputerOnlyGames(benchmark::State& state) {
    long games = 0;
    platform::SetSoundScript([](const CString&, DWORD) {});
    platform::SetMessageBoxScript([&games](const CString& text, UINT) {
        if (text == CString("New Game")) ++games;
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
                LocalMove(game, &view);
            else
                game.OnTimer3(&view);
        }
    }
    state.counters["games/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    platform::SetMessageBoxScript(nullptr);
    platform::SetSoundScript(nullptr);
}
BENCHMARK(ComputerOnlyGames)->Unit(benchmark::kMillisecond);
} // namespace
