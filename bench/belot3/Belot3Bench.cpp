// Computer-only deals of three-player Belote per second: the timers driven by calling the
// handlers, the dialogs answered by script, painting into a window without a back buffer
// (every device context discards what it is given), sounds dropped. Every finished match
// writes its history record, into a profile in a temporary folder of the benchmark's own.
#include "Belot3Players.h"
#include "MessageBox.h"
#include "Profile.h"
#include "UiScript.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// A profile in a fresh temporary folder for the length of the benchmark, then the one before.
class TempProfile {
  public:
    TempProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trumvale-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_dir = pattern;
        if (const char* before = std::getenv("TRUMVALE_PROFILE")) m_before = before;
        if (!m_dir.empty()) setenv("TRUMVALE_PROFILE", (m_dir + "/KR.ini").c_str(), 1);
        platform::ReloadProfile();
    }
    ~TempProfile() {
        setenv("TRUMVALE_PROFILE", m_before.c_str(), 1);
        platform::ReloadProfile();
        std::error_code ec;
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
    }
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;

  private:
    std::string m_dir, m_before = "/dev/null";
};

void ComputerOnlyDeals(benchmark::State& state) {
    const TempProfile profile;
    long deals = 0;
    platform::SetSoundScript([](const CString&, DWORD) {});
    platform::SetMessageBoxScript([](const CString&, UINT) { return IDYES; }); // a new match each time
    platform::SetDialogScript([&deals](CDialog& d) {
        if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) bid->ClickButton(DlgNaddavane::kPass);
        if (dynamic_cast<DlgRezultatB3P*>(&d)) ++deals;
        return IDOK;
    });
    CWnd view;
    Belot3Players game;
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
