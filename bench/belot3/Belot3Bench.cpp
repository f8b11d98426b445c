// Computer-only deals of three-player Belote per second: the timers driven by calling the
// handlers, the dialogs answered by script, painting into a window without a back buffer
// (every device context discards what it is given), sounds dropped. Every finished match
// writes its history record into the run's own profile.
#include "Belot3Players.h"
#include "ComputerDeals.h"

namespace {
void ComputerOnlyDeals(benchmark::State& state) {
    long deals = 0;
    const ScriptedRun run([&deals](CDialog& d) {
        if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) bid->ClickButton(DlgNaddavane::kPass);
        if (dynamic_cast<DlgRezultatB3P*>(&d)) ++deals;
    });
    CWnd view;
    Belot3Players game;
    game.InitSp();
    game.Zvuk = 0;             // silent, as with sound switched off
    game.AutomaticRelease = 1; // the player's cards: forced ones by themselves, the rest by its rules
    CountDeals(state, game, view, deals, [&] {
        if (game.Faza == 5 && game.KoiENaRed == 1 && !game.MoveFlag && !game.MasaKarta[1] && !game.StrelkaKam &&
            game.BrVziatki < 8) {
            const POINT at = game.ClickXY[std::size_t(game.ChooseCard(1))];
            game.OnLButtonDown(&view, at.x + 1, at.y + 1);
        }
    });
}
BENCHMARK(ComputerOnlyDeals)->Unit(benchmark::kMicrosecond);
} // namespace
