// Schnapsen benchmarks. Deals per second: computer-only deals with the timers driven by
// calling the handlers, the dialogs answered by script, painting into a window without a
// back buffer, sounds dropped. Strength: the computer (player 2) against a player that picks
// uniformly among its legal cards, over seeded deals, with the deal and match win rates and
// their 95 % confidence intervals.
#include "Interval.h"
#include "MessageBox.h"
#include "Random.h"
#include "Santase.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {
// Runs deals until `deals` result dialogs have been shown. The local player's card comes
// from `choose` (a hand slot it may play), by click.
template <class Choose>
void PlayDeals(Santase& game, CWnd& view, const long& deals, long target, Choose choose) {
    long ticks = 0;
    while (deals < target) {
        if (game.Faza >= Santase::kPhaseOpen && game.KoiENaRed == 1 && !game.m_dealOver) {
            const int slot = choose();
            if (slot > 0) {
                const POINT at = game.ClickXY[std::size_t(slot)];
                game.OnLButtonDown(&view, at.x + 1, at.y + 1);
            }
        }
        ++ticks;
        if (ticks % 8 == 0) game.OnTimer3(&view);
        if (ticks % 8 == 4) game.OnTimer4(&view);
        game.OnTimer1(&view);
    }
}

void Silence() {
    platform::SetSoundScript([](const CString&, DWORD) {});
}
void Restore() {
    platform::SetDialogScript(nullptr);
    platform::SetMessageBoxScript(nullptr);
    platform::SetSoundScript(nullptr);
}

void ComputerOnlyDeals(benchmark::State& state) {
    long deals = 0;
    Silence();
    platform::SetMessageBoxScript([](const CString&, UINT) { return IDYES; }); // a new match each time
    platform::SetDialogScript([&deals](CDialog& d) {
        if (dynamic_cast<DlgRezultatSantase*>(&d)) ++deals;
        return IDOK;
    });
    CWnd view;
    Santase game;
    game.InitSp();
    game.Zvuk = 0;
    auto rule = [&] {
        const int slot = game.Intelect(1);
        return game.CanPlayCard(slot) ? slot : 0;
    };
    for (auto _ : state)
        PlayDeals(game, view, deals, deals + 1, rule);
    state.counters["deals/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    Restore();
}
BENCHMARK(ComputerOnlyDeals)->Unit(benchmark::kMicrosecond);

void StrengthAgainstRandom(benchmark::State& state) {
    const long kDeals = state.range(0);
    platform::SeedRandom(20261214);
    std::mt19937 rng(7);
    long deals = 0, computerDeals = 0, randomDeals = 0, matches = 0, computerMatches = 0;
    Santase game;
    int lastComputer = 0, lastRandom = 0;
    Silence();
    platform::SetMessageBoxScript([](const CString&, UINT) { return IDYES; });
    platform::SetDialogScript([&](CDialog& d) {
        if (auto* r = dynamic_cast<DlgRezultatSantase*>(&d)) {
            ++deals;
            if (r->m_gamePoints2 > lastComputer) ++computerDeals;
            if (r->m_gamePoints1 > lastRandom) ++randomDeals;
            lastComputer = r->m_gamePoints2;
            lastRandom = r->m_gamePoints1;
            if (lastComputer >= Santase::kMatchPoints || lastRandom >= Santase::kMatchPoints) {
                ++matches;
                computerMatches += lastComputer > lastRandom;
                lastComputer = lastRandom = 0;
            }
        }
        return IDOK;
    });
    CWnd view;
    game.InitSp();
    game.Zvuk = 0;
    auto random = [&] {
        std::vector<int> legal;
        for (int slot = 1; slot <= Santase::kHandSize; ++slot)
            if (game.CanPlayCard(slot)) legal.push_back(slot);
        if (legal.empty()) return 0;
        return legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
    };
    for (auto _ : state)
        PlayDeals(game, view, deals, kDeals, random);
    const Interval d = Wilson(computerDeals, deals), m = Wilson(computerMatches, matches);
    state.counters["deals"] = double(deals);
    state.counters["computer_deal_rate"] = d.rate;
    state.counters["random_deal_rate"] = double(randomDeals) / double(deals);
    state.counters["matches"] = double(matches);
    state.counters["computer_match_rate"] = m.rate;
    std::fprintf(
        stderr,
        "Schnapsen strength: %ld deals, the computer took game points in %.1f %% (95 %% CI %.1f-%.1f), "
        "the random player in %.1f %%; %ld matches, the computer won %.1f %% (95 %% CI %.1f-%.1f)\n",
        deals, 100 * d.rate, 100 * d.low, 100 * d.high, 100.0 * double(randomDeals) / double(deals), matches,
        100 * m.rate, 100 * m.low, 100 * m.high);
    Restore();
}
BENCHMARK(StrengthAgainstRandom)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
