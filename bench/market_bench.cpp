// How long the rebuild of a market list (every arrival) and a day's enemy
// moves take.
#include "campaign/enemy_movements.h"
#include "campaign/market_rules.h"
#include "core/game_setup.h"
#include "core/scenario_record.h"
#include "core/unit_type.h"

#include <benchmark/benchmark.h>

static void BM_BuildCountryMarket(benchmark::State& state) {
    InitGameData();
    int country = 0;
    for (auto _ : state) {
        // The remainder plus one keeps the country between 1 and CountryCount: the first three
        // passes rebuild countries 1, 2 and 3, and the pass after the last country starts again at
        // 1.
        GameState.CurrentCountry = static_cast<u8>(country++ % GameState.CountryCount + 1);
        BuildCountryMarket();
        benchmark::DoNotOptimize(CountryMarket[0].Number);
    }
}
BENCHMARK(BM_BuildCountryMarket)->Unit(benchmark::kMicrosecond);

static void BM_MoveEnemyGroups(benchmark::State& state) {
    InitGameData();
    for (int g = 1; g <= EnemyGroupCount; ++g) {
        // Both tables are used from entry 1, hence the minus one before the remainder and the plus
        // one after it.
        EnemyGroups[g] = EnemyGroupTemplates[(g - 1) % EnemyGroupTemplateCount + 1];
        EnemyGroups[g].Location = static_cast<u8>(g);
    }
    // The groups are placed once, so every pass moves them on from where the last one left them.
    for (auto _ : state) {
        MoveEnemyGroups(0);
        benchmark::DoNotOptimize(EnemyMovementLog[0].Group);
    }
}
BENCHMARK(BM_MoveEnemyGroups)->Unit(benchmark::kMicrosecond);
