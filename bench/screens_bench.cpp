// How long the game's busiest screens take to paint in the generated game
// folder, with every window of the program created as at start: the hub in
// the world view and in a region, in each colouring; the market's opening;
// the station screen; the battle window; the agency panel alone. A paint
// that takes more than a few tens of milliseconds is felt by the player.
#include "campaign/hub_map_rules.h"
#include "campaign/market_rules.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/station_window.h"
#include "combat/battle_phases.h"
#include "combat/windows/battle_window.h"
#include "core/agency_stations.h"
#include "core/agency_units.h"
#include "core/combat_setup.h"
#include "core/game_reset.h"
#include "core/game_setup.h"
#include "core/sound_output.h"
#include "core/system_clock.h"
#include "core/unit_type.h"
#include "core/windows/shared_images.h"
#include "frontend/windows/window_set.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/picture_cache.h"
#include "platform/recording_fakes.h"
#include "platform/screen_service.h"
#include "platform/stage.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>

namespace {

constexpr u8 France = 5;
constexpr u8 Europe = 1;

// The counters of the picture cache over the timed loop: a warm paint reads nothing.
class CacheCounters {
  public:
    explicit CacheCounters(benchmark::State& state) : state_(state), before_(PictureCacheStats()) {}
    ~CacheCounters() {
        const PictureCacheCounters after = PictureCacheStats();
        state_.counters["file_reads"] = static_cast<double>(after.FileReads - before_.FileReads);
        state_.counters["decodes"] = static_cast<double>(after.Decodes - before_.Decodes);
    }

  private:
    benchmark::State& state_;
    PictureCacheCounters before_;
};

// The first catalogue type of a category and subcategory.
u16 TypeOf(u8 category, u8 subcategory) {
    for (int n = 1; n <= UnitCatalogue[0].Number; ++n)
        if (UnitCatalogue[n].Category == category && UnitCatalogue[n].Subcategory == subcategory)
            return static_cast<u16>(n);
    return 0;
}

// An escort and a station's garrison of soldiers, vehicles and aircraft.
void GiveUnits(u8 stationCountry) {
    for (u8 subcategory = 1; subcategory <= 4; ++subcategory)
        for (u8 category : {1, 2, 3})
            if (const u16 type = TypeOf(category, subcategory)) AddAgencyUnit(type, 0, stationCountry);
}

void StartGame() {
    InitStatusColours();
    Settings.StartupScreenDone = 1;
    Settings.ReleaseMode = 1;
    GameState.CurrentCountry = France;
    GameState.MayActHere = 1;
    GameState.Day = 1;
    GameState.Hour = 8;
    GameState.DeadlineDay = 30;
    GameState.MissionName = "Bench";
    GameState.Cash = GameState.InitialCapital = 1000000;
    GameState.MaxCargo = GameState.FreeCargo = 500000;
    AddAgencyUnit(1, OwnCharacterMode, 0);
    PlaceStation(France, 2, true);
    PlaceStation(26, 1, true);
    GiveUnits(0);
    GiveUnits(France);
    BuildCountryMarket();
}

// The hub shown in a view and colouring, painted once to warm the cache.
void ShowHub(u8 view, u8 colourMode) {
    f_mapa->Show();
    GameState.MapView = view;
    GameState.MapColourMode = colourMode;
    f_mapa->LoadMapBitmap(view);
    f_mapa->Repaint();
}

void BM_HubPaint(benchmark::State& state) {
    const u8 view = static_cast<u8>(state.range(0));
    const u8 mode = static_cast<u8>(state.range(1));
    ShowHub(view, mode);
    {
        CacheCounters counters(state);
        for (auto _ : state) f_mapa->Repaint();
    }
    f_mapa->Hide();
}
BENCHMARK(BM_HubPaint)
    ->ArgNames({"view", "mode"})
    ->Args({WorldView, StandardMode})
    ->Args({WorldView, DetailMode})
    ->Args({WorldView, StandardMode + MyStatusOffset})
    ->Args({Europe, StandardMode})
    ->Args({Europe, DetailMode})
    ->Args({Europe, StandardMode + MyStatusOffset})
    ->Unit(benchmark::kMillisecond);

void BM_MarketOpening(benchmark::State& state) {
    OpenMarketScreen();
    F_BUY->Show();
    F_BUY->Repaint();
    F_BUY->Hide();
    {
        CacheCounters counters(state);
        for (auto _ : state) {
            OpenMarketScreen();
            F_BUY->Show();
            F_BUY->Repaint();
            state.PauseTiming();
            F_BUY->Hide();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MarketOpening)->Unit(benchmark::kMillisecond);

void BM_StationPaint(benchmark::State& state) {
    F_BAZA->InitStationScreen();
    F_BAZA->Show();
    F_BAZA->Repaint();
    {
        CacheCounters counters(state);
        for (auto _ : state) F_BAZA->Repaint();
    }
    F_BAZA->Hide();
}
BENCHMARK(BM_StationPaint)->Unit(benchmark::kMillisecond);

void BM_BattlePaint(benchmark::State& state) {
    CombatSetup = CombatSetupTemplate;
    CombatSetup.Event = 31;
    CombatSetup.CombatCategory = 3;
    CombatSetup.EncounterCode = 31;
    CombatSetup.Place = France;
    CombatSetup.PlayerSide.Name = "Agency";
    CombatSetup.PlayerSide.Headquarters = 50;
    CombatSetup.ComputerSide.Name = "Army";
    CombatSetup.ComputerSide.Headquarters = 100;
    F_COMBAT->Show();
    GameState.BattlePhase = static_cast<u16>(state.range(0));
    F_COMBAT->Repaint();
    {
        CacheCounters counters(state);
        for (auto _ : state) F_COMBAT->Repaint();
    }
    F_COMBAT->startTIMER.SetEnabled(false);
    F_COMBAT->Hide();
}
BENCHMARK(BM_BattlePaint)
    ->ArgName("phase")
    ->Arg(PhaseOpening)
    ->Arg(PhaseDeployment)
    ->Unit(benchmark::kMillisecond);

void BM_AgencyPanel(benchmark::State& state) {
    Bitmap target;
    target.SetSize(800, 600);
    DrawAgencyPanel(target.Canvas(), 600, 415);
    CacheCounters counters(state);
    for (auto _ : state) DrawAgencyPanel(target.Canvas(), 600, 415);
}
BENCHMARK(BM_AgencyPanel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    const std::filesystem::path folder = KARVOSSA_GAME_FOLDER;
    if (!std::filesystem::exists(folder / "SLI")) {
        std::fprintf(stderr, "no generated game folder at %s\n", folder.c_str());
        return 1;
    }
    std::filesystem::current_path(folder);
    RecordingDialogs boxes; // a picture that fails must not wait on a real message box
    SetDialogs(&boxes);
    RecordingSound sound;
    SetSound(&sound);
    FakeClock clock;
    SetClock(&clock);
    RecordingScreen screen;
    SetScreen(&screen);
    InitGameData(LoadSharedImages);
    CreateGameWindows();
    StartGame();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const RecordedMessage& message : boxes.Messages)
        std::fprintf(stderr, "message shown: %s\n", message.Text.c_str());

    Application.FreeForms();
    SetScreen(nullptr);
    SetClock(nullptr);
    SetSound(nullptr);
    DestroyStage();
    return 0;
}
