// Computer-only deals of Belote for two or three per second: the player passes every bid and
// its cards go by the computer's rules through a click (forced ones by automatic release).
#pragma once

#include "ComputerDeals.h"
#include "DlgNaddavane.h"

template <class Game, class ResultDialog> void BeloteComputerDeals(benchmark::State& state) {
    long deals = 0;
    const ScriptedRun run([&deals](CDialog& d) {
        if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) bid->ClickButton(DlgNaddavane::kPass);
        if (dynamic_cast<ResultDialog*>(&d)) ++deals;
    });
    CWnd view;
    Game game;
    game.InitSp();
    game.Zvuk = 0;             // silent, as with sound switched off
    game.AutomaticRelease = 1; // the player's cards: forced ones by themselves, the rest by its rules
    CountDeals(state, game, view, deals, [&] {
        if (game.Faza == 5 && game.KoiENaRed == 1 && !game.MoveFlag && !game.MasaKarta[1] &&
            !game.StrelkaKam && game.BrVziatki < 8) {
            const POINT at = game.ClickXY[std::size_t(game.ChooseCard(1))];
            game.OnLButtonDown(&view, at.x + 1, at.y + 1);
        }
    });
}
