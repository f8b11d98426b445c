// Start-up to the first painted table, and one full repaint of the table.
#include "TestShell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {
using Shell = TestShell;

void StartupToFirstTable(benchmark::State& state) {
    for (auto _ : state) {
        Shell shell;
        shell.view->UpdateWindow();
        benchmark::DoNotOptimize(shell.view);
    }
}
BENCHMARK(StartupToFirstTable)->Unit(benchmark::kMillisecond);

void PaintFullTable(benchmark::State& state) {
    Shell shell;
    for (auto _ : state) {
        shell.view->Invalidate();
        shell.view->UpdateWindow();
    }
}
BENCHMARK(PaintFullTable)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!getenv("TRUMVALE_PROFILE")) setenv("TRUMVALE_PROFILE", "/dev/null", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
