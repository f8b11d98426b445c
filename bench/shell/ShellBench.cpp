// Start-up to the first painted table, and one full repaint of the table.
#include "TestShell.h"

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
