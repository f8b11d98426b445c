// Computer-only deals of three-player Belote per second: the timers driven by calling the
// handlers, the dialogs answered by script, painting into a window without a back buffer
// (every device context discards what it is given), sounds dropped. Every finished match
// writes its history record into the run's own profile.
#include "Belot3Players.h"
#include "BeloteDeals.h"

namespace {
void ComputerOnlyDeals(benchmark::State& state) {
    BeloteComputerDeals<Belot3Players, DlgRezultatB3P>(state);
}
BENCHMARK(ComputerOnlyDeals)->Unit(benchmark::kMicrosecond);
} // namespace
