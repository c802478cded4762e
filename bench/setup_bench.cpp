// How long the start-up chain and the new-game chain take.
#include "core/game_setup.h"
#include "core/unit_catalogue.h"
#include "core/unit_origins.h"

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

// The part of a new game that draws: unique-unit places and producer countries.
static void BM_AssignUnitOrigins(benchmark::State& state) {
    InitGameData();
    for (auto _ : state) {
        state.PauseTiming();
        BuildUnitCatalogue();
        DeriveUnitTypeStats();
        state.ResumeTiming();
        AssignUnitOrigins();
    }
}
BENCHMARK(BM_AssignUnitOrigins)->Unit(benchmark::kMicrosecond);
