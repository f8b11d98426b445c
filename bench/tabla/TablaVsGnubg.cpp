// The computer player's strength, measured against GNU Backgammon at its weakest playing
// level (Beginner: no lookahead, 0.060 of noise). Run by hand, not by ctest:
//   build/bin/tabla_vs_gnubg            (TABLA_GNUBG_GAMES=N for other than 200 games)
//
// Our computer keeps its own seat (player 2) and plays through timer 3 as in a game; gnubg
// plays the local seat: the driver rolls by a click on the dice and plays gnubg's choice
// with the mouse, one die at a time, so that every move of both sides passes the game's own
// rules. The board is the game's; gnubg is only asked about it.
//
// Where the rules differ it is counted: a gnubg play our rules refuse (the next legal play
// of gnubg's list goes instead), dice our rules still make the local side play after gnubg's
// play, and turns of our computer that are no legal play under the standard rules (it need
// not use both dice nor the larger one, and it bears off with a larger die from any point).
#include "GnubgLink.h"
#include "Interval.h"
#include "MessageBox.h"
#include "Random.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
using tabla_gnubg::Play;
using tabla_test::Counts;
using tabla_test::Read;

constexpr POINT kOff1 = {65, 379}; // inside player 1's bear-off area

struct Tally {
    int games = 0, computerWins = 0;
    int gnubgTurns = 0, gnubgRefused = 0, gnubgNoPlay = 0, extraMoves = 0;
    // Our computer's turns that are no standard play: fewer dice than the standard rules
    // demand, or as many but another play (the smaller die where the larger was due, a larger
    // die bearing off from below the rearmost point).
    int computerTurns = 0, computerFewerDice = 0, computerOtherPlay = 0;
    std::string error;
};

class Match {
  public:
    Match(tabla_gnubg::Link& gnubg, Tally& tally) : m_gnubg(gnubg), m_tally(tally) {
        m_game.InitSp();
        m_game.Zvuk = 0;
        m_game.SetView(&m_view);
    }

    // One game to its end; false when gnubg stopped answering or the game ran away.
    bool PlayGame() {
        m_game.InitGame();
        for (int turn = 0; turn < 2000; ++turn) {
            if (m_game.IsGameOver()) {
                ++m_tally.games;
                m_tally.computerWins += m_game.HaveWon(2);
                return true;
            }
            if (!(m_game.KoiENaRed == 1 ? GnubgTurn() : ComputerTurn())) return false;
        }
        m_tally.error = "a game did not end in 2000 turns";
        return false;
    }

  private:
    // The local player's drag of a checker from a place to a place (its tray: bearing off);
    // true when the board changed.
    bool Drag(int from, int to) {
        const int pool = m_game.GetRectPool(from, 1);
        if (pool < 0) return false;
        const Counts before = Read(m_game);
        const POINT at = m_game.m_poolPos[std::size_t(pool)];
        const POINT drop = to == Tabla::kTray1 ? kOff1 : m_game.m_slots[std::size_t(to)][0][0];
        m_game.OnLButtonDown(&m_view, at.x, at.y);
        m_game.OnMouseMove(&m_view, drop.x, drop.y);
        m_game.OnLButtonUp(&m_view, drop.x, drop.y);
        return !(Read(m_game) == before);
    }

    bool PlayThrough(const Play& play) {
        return tabla_gnubg::PlayThrough(m_game, 1, play, [this](int from, int to) { return Drag(from, to); });
    }

    bool GnubgTurn() {
        if (!m_game.m_rolled) m_game.OnLButtonDown(&m_view, m_game.m_dicePos[0].x, m_game.m_dicePos[0].y);
        const int a = m_game.m_dice[0], b = m_game.m_dice[1];
        const Counts start = Read(m_game);
        ++m_tally.gnubgTurns;
        const auto choice = m_gnubg.BeginnerPlay(start, 1, a, b);
        if (!choice) return Failed();
        if (choice->empty()) {
            ++m_tally.gnubgNoPlay;
        } else if (!PlayThrough(*choice)) {
            ++m_tally.gnubgRefused;
            const auto plays = m_gnubg.LegalPlays(start, 1, a, b);
            if (!plays) return Failed();
            for (const Play& play : *plays)
                if (PlayThrough(play)) break;
        }
        // Moves our rules still demand of this roll: the first legal one each time, as the
        // local player's hint marks show them; with none left the turn control passes.
        for (int i = 0; i < 4 && !m_game.IsGameOver() && m_game.KoiENaRed == 1 && m_game.m_rolled; ++i) {
            if (!m_game.HaveMove(1)) break;
            ++m_tally.extraMoves;
            PlayFirstLegal();
        }
        if (!m_game.IsGameOver() && m_game.KoiENaRed == 1) m_game.OnTimer3(&m_view);
        return true;
    }

    void PlayFirstLegal() {
        for (int pool = 0; pool < 15; ++pool) {
            if (!m_game.CanMovePool(pool)) continue;
            const int from = m_game.GetPoolRect(pool);
            for (int d : m_game.m_moves) {
                if (d == 0) continue;
                const int track = from == Tabla::kBar1 ? -1 : from;
                if (Drag(from, track + d <= 23 ? track + d : Tabla::kTray1)) return;
            }
        }
    }

    bool ComputerTurn() {
        const Counts start = Read(m_game);
        // One move per tick, the roll with the first; a tick that changes nothing passes.
        int played = 0, a = 0, b = 0;
        for (int tick = 0; tick < 8 && m_game.KoiENaRed == 2 && !m_game.IsGameOver(); ++tick) {
            const Counts before = Read(m_game);
            m_game.OnTimer3(&m_view);
            if (tick == 0) a = m_game.m_dice[0], b = m_game.m_dice[1];
            played += !(Read(m_game) == before);
        }
        if (m_game.KoiENaRed == 2 && !m_game.IsGameOver()) {
            m_tally.error = "the computer did not finish its turn";
            return false;
        }
        ++m_tally.computerTurns;
        const auto plays = m_gnubg.LegalPlays(start, 2, a, b);
        if (!plays) return Failed();
        const Counts end = Read(m_game);
        bool standard = plays->empty() && end == start;
        for (const Play& play : *plays)
            standard = standard || tabla_gnubg::Apply(start, 2, play) == end;
        if (!standard) {
            const int most = plays->empty() ? 0 : tabla_gnubg::DiceUsed(plays->front(), a, b);
            ++(played < most ? m_tally.computerFewerDice : m_tally.computerOtherPlay);
        }
        return true;
    }

    bool Failed() {
        m_tally.error = m_gnubg.Diagnosis();
        return false;
    }

    tabla_gnubg::Link& m_gnubg;
    Tally& m_tally;
    CWnd m_view;
    Tabla m_game;
};

void AgainstGnubgBeginner(benchmark::State& state) {
    const std::string program = tabla_gnubg::FindProgram();
    if (program.empty()) {
        state.SkipWithError("GNU Backgammon (gnubg) is not installed; scripts/setup installs it");
        return;
    }
    const char* wanted = std::getenv("TABLA_GNUBG_GAMES");
    const int games = wanted && std::atoi(wanted) > 0 ? std::atoi(wanted) : 200;
    if (!std::getenv("TRUMVALE_SEED")) platform::SeedRandom(20261214); // the same dice every run
    // gnubg's home and log: a folder inside the run's own temporary folder.
    std::string folder =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/gnubg-XXXXXX";
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    platform::SetSoundScript([](const CString&, DWORD) {});
    platform::SetMessageBoxScript(
        [](const CString&, UINT) { return IDNO; }); // no new game: the driver starts it
    Tally tally;
    for (auto _ : state) {
        tabla_gnubg::Link gnubg(program, folder);
        Match match(gnubg, tally);
        while (tally.games < games && gnubg.Running())
            if (!match.PlayGame()) break;
        if (tally.games < games && tally.error.empty()) tally.error = gnubg.Diagnosis();
    }
    platform::SetMessageBoxScript(nullptr);
    platform::SetSoundScript(nullptr);
    if (!tally.error.empty()) {
        std::fprintf(stderr, "stopped after %d games: %s\n", tally.games, tally.error.c_str());
        state.SkipWithError("gnubg stopped answering");
        return;
    }
    const Interval won = Wilson(tally.computerWins, tally.games);
    std::fprintf(
        stderr,
        "our computer against gnubg (Beginner): %d of %d games won, %.1f %% (95 %% Wilson: %.1f-%.1f %%)\n"
        "gnubg turns %d: no play %d, refused by our rules %d, further moves our rules demanded %d\n"
        "our computer's turns %d: not a standard play %d (fewer dice than the standard rules demand %d, "
        "another play %d)\n",
        tally.computerWins, tally.games, 100.0 * tally.computerWins / tally.games, 100 * won.low,
        100 * won.high, tally.gnubgTurns, tally.gnubgNoPlay, tally.gnubgRefused, tally.extraMoves,
        tally.computerTurns, tally.computerFewerDice + tally.computerOtherPlay, tally.computerFewerDice,
        tally.computerOtherPlay);
    state.counters["games"] = tally.games;
    state.counters["win_rate"] = double(tally.computerWins) / tally.games;
    state.counters["wilson_low"] = won.low;
    state.counters["wilson_high"] = won.high;
    state.counters["gnubg_refused"] = tally.gnubgRefused;
    state.counters["extra_moves"] = tally.extraMoves;
    state.counters["computer_fewer_dice"] = tally.computerFewerDice;
    state.counters["computer_other_play"] = tally.computerOtherPlay;
}
BENCHMARK(AgainstGnubgBeginner)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace
