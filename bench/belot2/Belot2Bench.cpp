// Computer-only deals of two-player Belote per second: the timers driven by calling the
// handlers, the dialogs answered by script, painting into a window without a back buffer
// (every device context discards what it is given), sounds dropped.
#include "Belot2Players.h"
#include "MessageBox.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
void ComputerOnlyDeals(benchmark::State& state) {
    long deals = 0;
    platform::SetSoundScript([](const CString&, DWORD) {});
    platform::SetMessageBoxScript([](const CString&, UINT) { return IDYES; }); // a new match each time
    platform::SetDialogScript([&deals](CDialog& d) {
        if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) bid->ClickButton(DlgNaddavane::kPass);
        if (dynamic_cast<DlgRezultatB2P*>(&d)) ++deals;
        return IDOK;
    });
    CWnd view;
    Belot2Players game;
    game.InitSp();
    game.Zvuk = 0;             // silent, as with sound switched off
    game.AutomaticRelease = 1; // the player's cards: forced ones by themselves, the rest by its rules
    long ticks = 0;
    for (auto _ : state) {
        const long target = deals + 1;
        while (deals < target) {
            if (game.Faza == 5 && game.KoiENaRed == 1 && !game.MoveFlag && !game.MasaKarta[1] &&
                !game.StrelkaKam && game.BrVziatki < 8) {
                const POINT at = game.ClickXY[std::size_t(game.ChooseCard(1))];
                game.OnLButtonDown(&view, at.x + 1, at.y + 1);
            }
            game.OnTimer1(&view);
            if (++ticks % 8) continue;
            game.OnTimer2(&view);
            game.OnTimer3(&view);
            game.OnTimer4(&view);
        }
    }
    state.counters["deals/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    platform::SetDialogScript(nullptr);
    platform::SetMessageBoxScript(nullptr);
    platform::SetSoundScript(nullptr);
}
BENCHMARK(ComputerOnlyDeals)->Unit(benchmark::kMicrosecond);
} // namespace
