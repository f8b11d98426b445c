// Bridge deals per second: each deal flown card by card, sorted, and its auction run to the
// end with every seat passing (so the next deal follows). The timers are driven by calling
// the handlers; painting goes into a window without a back buffer; sounds are dropped.
#include "Bridge.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

namespace {
void DealsAndAuctions(benchmark::State& state) {
    platform::SetSoundScript([](const CString&, DWORD) {});
    platform::SetDialogScript([](CDialog& d) {
        d.ClickButton(Bidding_Bridge::kPass);
        return IDOK;
    });
    CWnd view;
    Bridge game;
    game.InitSp();
    game.Zvuk = 0;
    for (auto _ : state) {
        while (game.Faza != Bridge::kBidding)
            game.OnTimer1(&view);
        while (game.Faza == Bridge::kBidding)
            game.OnTimer2(&view);
    }
    state.counters["deals/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    platform::SetDialogScript(nullptr);
    platform::SetSoundScript(nullptr);
}
BENCHMARK(DealsAndAuctions)->Unit(benchmark::kMicrosecond);
} // namespace
