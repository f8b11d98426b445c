// Four-player Belote without a display: computer-only deals per second (the timers driven
// by calling the handlers, the dialogs answered by script, sounds dropped), and the
// strength of the computer pair against a weak pair over many seeded matches.
//
// The strength runs play seats 2 and 4 by the computer's rules and seats 1 and 3 by a weak
// rule: a uniformly random legal card, or always the lowest legal card. Both pairs bid with
// the computer bidder and declare everything, so only the card play differs. Each run plays
// TRUMVALE_BENCH_MATCHES matches (default 20000), one seed per match, and reports the
// computer pair's share of matches won with its 95 % confidence interval.
#include "Belot4Players.h"
#include "MessageBox.h"
#include "Random.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

namespace {
// Drives one game: the timers by calling the handlers, every card flight landing at once.
class Driver {
  public:
    // Chooses the slot of a weak seat (1 or 3); null: every seat plays by the computer's rules.
    using Weak = std::function<int(Belot4Players&, int seat)>;

    explicit Driver(Weak weak) : m_weak(std::move(weak)) {
        platform::SetSoundScript([](const CString&, DWORD) {});
        platform::SetMessageBoxScript([this](const CString&, UINT type) {
            if (type & MB_YESNO) m_matchOver = true;
            return IDNO;
        });
        platform::SetDialogScript([this](CDialog& d) {
            if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) LocalBid(*bid);
            if (dynamic_cast<DlgRezultat*>(&d)) ++m_deals;
            return IDOK;
        });
    }
    ~Driver() {
        platform::SetDialogScript(nullptr);
        platform::SetMessageBoxScript(nullptr);
        platform::SetSoundScript(nullptr);
    }

    // Plays until `deals` more deals are scored or the match is over.
    void Run(long deals) {
        const long target = m_deals + deals;
        while (m_deals < target && !m_matchOver) {
            PlayOwnSeat();
            m.OnTimer1(&m_view);
            Land();
            PlayOwnSeat();
            m.OnTimer2(&m_view);
            PlayOwnSeat();
            m.OnTimer3(&m_view);
            Land();
            m.OnTimer4(&m_view);
        }
    }
    // The first match sets the game up; each later one starts as the New Game answer does.
    void NewMatch() {
        m_matchOver = false;
        if (m_started) {
            m.InitNewGame();
        } else {
            m.InitSp();
            m_started = true;
        }
        m.Zvuk = 0;
    }
    bool MatchOver() const { return m_matchOver; }
    long Deals() const { return m_deals; }

    Belot4Players m;

  private:
    // Seat 1, and seat 3 when it is weak, play here; the computer seats on the turn tick.
    void PlayOwnSeat() {
        Land();
        const int seat = m.KoiENaRed;
        const bool own = seat == 1 || (m_weak && seat == 3);
        if (m.Faza != 5 || m.MoveFlag || m.StrelkaKam || m.BrVziatki >= 8 || !own ||
            m.MasaKarta[std::size_t(seat)])
            return;
        const int slot = m_weak ? m_weak(m, seat) : m.ChooseCard(seat);
        if (seat == 1) {
            const POINT at = m.ClickXY[std::size_t(slot)];
            m.OnLButtonDown(&m_view, at.x + 1, at.y + 1);
        } else {
            m.PlayCard(&m_view, seat, slot);
        }
        Land();
    }
    void Land() {
        while (m.MoveFlag)
            m.MoveCard();
    }
    // Seat 1 bids what the computer bidder would bid in its place.
    void LocalBid(DlgNaddavane& d) {
        const int bid = m.ChooseBid(1, m.BidValues(1));
        const int button = bid == 0 ? int(DlgNaddavane::kPass) : int(DlgNaddavane::kClub) + bid - 1;
        if (bid == 0 || !d.GetDlgItem(button)->IsWindowEnabled())
            d.ClickButton(DlgNaddavane::kPass);
        else
            d.ClickButton(button);
    }

    Weak m_weak;
    CWnd m_view;
    long m_deals = 0;
    bool m_matchOver = false;
    bool m_started = false;
};

std::vector<int> LegalSlots(const Belot4Players& g, int seat) {
    std::vector<int> slots;
    for (int slot = 8 * seat - 7; slot <= 8 * seat; ++slot)
        if (g.Karti[std::size_t(slot)] && g.IsLegal(seat, g.Karti[std::size_t(slot)])) slots.push_back(slot);
    return slots;
}

int RandomLegal(Belot4Players& g, int seat) {
    static std::mt19937 draw(12345);
    const std::vector<int> slots = LegalSlots(g, seat);
    return slots[std::uniform_int_distribution<std::size_t>(0, slots.size() - 1)(draw)];
}

// The lowest legal card: lowest by card points, then by strength within its suit.
int LowestLegal(Belot4Players& g, int seat) {
    const std::vector<int> slots = LegalSlots(g, seat);
    int best = slots.front();
    auto key = [&](int slot) {
        const int code = g.Karti[std::size_t(slot)];
        return g.CardPoints(code) * 1000 + code;
    };
    for (int slot : slots)
        if (key(slot) < key(best)) best = slot;
    return best;
}

void ComputerOnlyDeals(benchmark::State& state) {
    Driver driver(nullptr);
    driver.NewMatch();
    driver.m.AutomaticRelease = 1;
    for (auto _ : state) {
        if (driver.MatchOver()) driver.NewMatch();
        driver.Run(1);
    }
    state.counters["deals/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ComputerOnlyDeals)->Unit(benchmark::kMicrosecond);

void Strength(benchmark::State& state, Driver::Weak weak) {
    const char* env = std::getenv("TRUMVALE_BENCH_MATCHES");
    const long matches = env ? std::max(1L, std::atol(env)) : 20000;
    long won = 0;
    for (auto _ : state) {
        Driver driver(weak);
        for (long i = 0; i < matches; ++i) {
            platform::SeedRandom(1000000ULL + std::uint64_t(i));
            driver.NewMatch();
            driver.Run(1000);
        }
        // The computer pair is team 2: it won the matches the local team lost.
        won = driver.m.m_dlgORezultat.m_lost;
        state.counters["deals"] = double(driver.Deals());
        // Computer choices the rules of play refused and replaced by a legal card.
        state.counters["replaced"] = double(driver.m.RefusedChoices);
    }
    const double n = double(matches), p = double(won) / n;
    const double half = 1.96 * std::sqrt(p * (1 - p) / n);
    state.counters["matches"] = n;
    state.counters["win%"] = 100 * p;
    state.counters["ci95_low%"] = 100 * (p - half);
    state.counters["ci95_high%"] = 100 * (p + half);
}
BENCHMARK_CAPTURE(Strength, AgainstRandomLegalPair, RandomLegal)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Strength, AgainstLowestLegalPair, LowestLegal)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace
