// How long the start-up chain and the new-game chain take.
#include "core/game_setup.h"

#include <benchmark/benchmark.h>

static void BM_InitGameData(benchmark::State& state) {
    for (auto _ : state) InitGameData();
}
BENCHMARK(BM_InitGameData)->Unit(benchmark::kMicrosecond);

static void BM_ResetGameData(benchmark::State& state) {
    InitGameData();
    for (auto _ : state) ResetGameData();
}
BENCHMARK(BM_ResetGameData)->Unit(benchmark::kMicrosecond);
