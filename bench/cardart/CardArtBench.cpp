// Taking all 52 faces of a set the way a game does at its start: load the plug-in, copy
// every picture into a bitmap of the host, unload.
#include "CardArtLibrary.h"

#include "CBitmap.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void LoadAllFaces(benchmark::State& state, const char* set) {
    for (auto _ : state) {
        std::array<CBitmap, 52> faces;
        CardArtLibrary library(set);
        if (!library.IsOpen()) {
            state.SkipWithError("face set missing");
            break;
        }
        std::size_t i = 0;
        for (unsigned suit = 1; suit <= 4; ++suit)
            for (unsigned rank = 2; rank <= 14; ++rank)
                library.GetBitmap(&faces[i++], suit * 100 + rank);
        benchmark::DoNotOptimize(faces);
    }
}

BENCHMARK_CAPTURE(LoadAllFaces, cards_1, "cards_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadAllFaces, cards_2, "cards_2")->Unit(benchmark::kMillisecond);

} // namespace
