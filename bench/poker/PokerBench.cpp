// Six-seat Poker deals per second: shuffled, and each of the twelve cards flown to its
// place on the fast tick, painting into a window without a back buffer.
#include "Poker.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

namespace {
void SixSeatDeals(benchmark::State& state) {
    platform::SetSoundScript([](const CString&, DWORD) {});
    CWnd view;
    Poker game;
    game.InitSp(4);
    game.Zvuk = 0;
    for (auto _ : state) {
        game.InitGame();
        while (game.Razdavane || game.MoveFlag)
            game.OnTimer1(&view);
    }
    state.counters["deals/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    platform::SetSoundScript(nullptr);
}
BENCHMARK(SixSeatDeals)->Unit(benchmark::kMicrosecond);
} // namespace
