// What the deals-per-second benchmarks of the card games share: a run with sounds dropped,
// message boxes answered "yes" (a new match each time) and dialogs by script, and the loop
// that drives a game's timers by calling the handlers.
#pragma once

#include "MessageBox.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

#include <functional>

// For its lifetime: sounds dropped, every message box answered "yes", every dialog passed to
// `answer` and then closed with OK.
class ScriptedRun {
  public:
    explicit ScriptedRun(std::function<void(CDialog&)> answer) {
        platform::SetSoundScript([](const CString&, DWORD) {});
        platform::SetMessageBoxScript([](const CString&, UINT) { return IDYES; });
        platform::SetDialogScript([answer = std::move(answer)](CDialog& d) {
            answer(d);
            return IDOK;
        });
    }
    ~ScriptedRun() {
        platform::SetDialogScript(nullptr);
        platform::SetMessageBoxScript(nullptr);
        platform::SetSoundScript(nullptr);
    }
    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;
};

// One benchmark iteration per deal that `deals` counts: before every fast tick `ownMove`
// lets the local seat act; every eighth tick also the bidding, turn and trick-end timers.
template <class Game, class OwnMove>
void CountDeals(benchmark::State& state, Game& game, CWnd& view, const long& deals, OwnMove ownMove) {
    long ticks = 0;
    for (auto _ : state) {
        const long target = deals + 1;
        while (deals < target) {
            ownMove();
            game.OnTimer1(&view);
            if (++ticks % 8) continue;
            game.OnTimer2(&view);
            game.OnTimer3(&view);
            game.OnTimer4(&view);
        }
    }
    state.counters["deals/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
