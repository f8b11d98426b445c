// Computer-only deals of Sergeant Major per second: the timers driven by calling the
// handlers, the dialogs answered by script, painting into a window without a back buffer
// (every device context discards what it is given), sounds dropped.
#include "Blato.h"
#include "MessageBox.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

namespace {
void ComputerOnlyDeals(benchmark::State& state) {
    long deals = 0;
    platform::SetSoundScript([](const CString&, DWORD) {});
    platform::SetMessageBoxScript([](const CString&, UINT) { return IDYES; }); // a new game each time
    platform::SetDialogScript([&deals](CDialog& d) {
        if (auto* contract = dynamic_cast<DlgObiaviavaneBla*>(&d)) {
            // The first option still free.
            for (int id = DlgObiaviavaneBla::kClub; id <= DlgObiaviavaneBla::kNoTrump; ++id)
                if (d.GetDlgItem(id)->IsWindowEnabled()) {
                    contract->ClickButton(id);
                    break;
                }
        }
        if (dynamic_cast<DlgRezultatBlato*>(&d)) ++deals;
        return IDOK;
    });
    CWnd view;
    Blato game;
    game.InitSp();
    game.Zvuk = 0; // silent, as with sound switched off
    long ticks = 0;
    for (auto _ : state) {
        const long target = deals + 1;
        while (deals < target) {
            if (game.Faza == Blato::kPhaseExchange) {
                game.OnLButtonDown(&view, game.m_startXY.x + 5, game.m_startXY.y + 5);
                game.OnLButtonUp(&view, game.m_startXY.x + 5, game.m_startXY.y + 5);
            }
            if (game.Faza == Blato::kPhasePlay && game.KoiENaRed == 1 && !game.MoveFlag &&
                !game.MasaKarta[1] && !game.StrelkaKam && game.BrVziatki < Blato::kTricks) {
                const CRect& r = game.m_handRects[std::size_t(game.ChooseCard(1))];
                game.OnLButtonDown(&view, r.left + 1, r.top + 1);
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
