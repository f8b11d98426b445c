// Computer-only deals of two-player Belote per second: the timers driven by calling the
// handlers, the dialogs answered by script, painting into a window without a back buffer
// (every device context discards what it is given), sounds dropped.
#include "Belot2Players.h"
#include "BeloteDeals.h"

namespace {
void ComputerOnlyDeals(benchmark::State& state) {
    BeloteComputerDeals<Belot2Players, DlgRezultatB2P>(state);
}
BENCHMARK(ComputerOnlyDeals)->Unit(benchmark::kMicrosecond);
} // namespace
