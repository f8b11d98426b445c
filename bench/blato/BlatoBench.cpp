// Computer-only deals of Sergeant Major per second: the timers driven by calling the
// handlers, the dialogs answered by script, painting into a window without a back buffer
// (every device context discards what it is given), sounds dropped.
#include "Blato.h"
#include "ComputerDeals.h"

namespace {
void ComputerOnlyDeals(benchmark::State& state) {
    long deals = 0;
    const ScriptedRun run([&deals](CDialog& d) { // every message box: a new game
        if (auto* contract = dynamic_cast<DlgObiaviavaneBla*>(&d)) {
            // The first option still free.
            for (int id = DlgObiaviavaneBla::kClub; id <= DlgObiaviavaneBla::kNoTrump; ++id)
                if (d.GetDlgItem(id)->IsWindowEnabled()) {
                    contract->ClickButton(id);
                    break;
                }
        }
        if (dynamic_cast<DlgRezultatBlato*>(&d)) ++deals;
    });
    CWnd view;
    Blato game;
    game.InitSp();
    game.Zvuk = 0; // silent, as with sound switched off
    CountDeals(state, game, view, deals, [&] {
        if (game.Faza == Blato::kPhaseExchange) {
            game.OnLButtonDown(&view, game.m_startXY.x + 5, game.m_startXY.y + 5);
            game.OnLButtonUp(&view, game.m_startXY.x + 5, game.m_startXY.y + 5);
        }
        if (game.Faza == Blato::kPhasePlay && game.KoiENaRed == 1 && !game.MoveFlag && !game.MasaKarta[1] &&
            !game.StrelkaKam && game.BrVziatki < Blato::kTricks) {
            const CRect& r = game.m_handRects[std::size_t(game.ChooseCard(1))];
            game.OnLButtonDown(&view, r.left + 1, r.top + 1);
        }
    });
}
BENCHMARK(ComputerOnlyDeals)->Unit(benchmark::kMicrosecond);
} // namespace
