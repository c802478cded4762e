// What the program costs where the player only waits or watches: the main
// thread's processor time over the waits of a flight and of a battle turn,
// how often the program wakes while the player does nothing at the menu, the
// hub, the market and a battle waiting for input, and the program's own time
// (the waits of the game not counted) for New Game, opening the save dialog
// and loading a game. The CPU column of the wait benchmarks is the main
// thread's processor time; the wakeups come as a counter per second.
#include "bench_game_folder.h"
#include "bench_session.h"
#include "screen_scenes.h"

#include "campaign/windows/flight_window.h"
#include "combat/explosion_rows.h"
#include "combat/windows/battle_drawing.h"
#include "core/game_clock.h"
#include "core/scenario_record.h"
#include "frontend/save_game.h"
#include "frontend/windows/mission_selection_window.h"
#include "platform/dialogs.h"
#include "platform/presenting_clock.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

BenchSession* session = nullptr;

// The real clock, putting the pictures on the screen before each wait as the
// program's own clock does; the bench session's still clock afterwards.
class RealClockScope {
  public:
    RealClockScope() {
        SetClock(nullptr);
        presenting_ = std::make_unique<PresentingClock>(Clock());
        SetClock(presenting_.get());
    }
    ~RealClockScope() { SetClock(&session->clock); }

  private:
    std::unique_ptr<PresentingClock> presenting_;
};

// The pauses of a full flight: thirty steps of 40 ms.
std::vector<int> FlightPauses() {
    return std::vector<int>(30, 40);
}

// The pauses of a busy battle turn: eight strikes, each a slide of eight
// steps there and eight back and an explosion of its frames at 60 ms, then a
// breakthrough.
std::vector<int> BattleTurnPauses() {
    std::vector<int> pauses;
    for (int strike = 0; strike < 8; ++strike) {
        pauses.insert(pauses.end(), 16, AnimationPause);
        pauses.insert(pauses.end(), ExplosionFrames, 60);
    }
    pauses.insert(pauses.end(), ExplosionFrames, 60);
    pauses.push_back(90);
    return pauses;
}

void BM_Waits(benchmark::State& state, std::vector<int> pauses) {
    RealClockScope real;
    for (auto _ : state)
        for (int pause : pauses) Delay(pause);
}

// A whole flight in its window, drawing and waits, on the real clock.
void BM_Flight(benchmark::State& state) {
    RealClockScope real;
    for (auto _ : state) {
        F_LET->Tag = 14;
        F_LET->ShowModal();
    }
}

// Lets the event loop run for the given time and counts how often it woke up;
// the wake that ends the run is not counted.
double WakeupsPerSecond(int ms) {
    int wakeups = 0;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const auto counting = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++wakeups; });
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(counting);
    return std::max(wakeups - 1, 0) * 1000.0 / ms;
}

// A screen shown and left alone: after two settling seconds, how often the
// program wakes in the next ten.
void BM_Wakeups(benchmark::State& state, const screen_scenes::Scene& scene) {
    scene.Open();
    scene.Paint();
    WakeupsPerSecond(2000);
    double rate = 0;
    for (auto _ : state) rate = WakeupsPerSecond(10000);
    state.counters["wakeups_per_s"] = rate;
    scene.Close();
}

// Main menu, New Game: the mission selection comes up painted.
void BM_NewGame(benchmark::State& state) {
    F_MENI->Show();
    screen_scenes::PaintForm(*F_MENI);
    for (auto _ : state) {
        F_MENI->sbtNEWClick();
        F_SCEN->PaintIfNeeded();
        QCoreApplication::processEvents();
        state.PauseTiming();
        F_SCEN->Hide();
        F_MENI->Show();
        screen_scenes::PaintForm(*F_MENI);
        state.ResumeTiming();
    }
    F_MENI->Hide();
}

// Closes the modal dialog as soon as it is up.
void CloseModalWhenUp() {
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
        else
            CloseModalWhenUp();
    });
}

// The hub's Save: Qt's save dialog comes up (and is cancelled at once).
void BM_SaveDialog(benchmark::State& state) {
    f_mapa->Show();
    screen_scenes::PaintForm(*f_mapa);
    SetDialogs(nullptr);
    for (auto _ : state) {
        CloseModalWhenUp();
        f_mapa->sbtSaveClick();
    }
    SetDialogs(&session->boxes);
    f_mapa->Hide();
}

// The main menu's Load Game of a saved game, up to the hub painted.
void BM_Load(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "idle_bench_game.sav").string();
    for (u8 n = 1; n <= ScenarioCount && GameState.ScenarioNumber == 0; ++n)
        if (Scenarios[n].Number != 0) GameState.ScenarioNumber = n;
    SaveGame(path);
    F_MENI->Show();
    screen_scenes::PaintForm(*F_MENI);
    for (auto _ : state) {
        session->boxes.FileAnswers.push_back(path);
        QTimer::singleShot(0, [] {
            f_mapa->PaintIfNeeded();
            QCoreApplication::processEvents();
            f_mapa->Hide();
        });
        F_MENI->sbtLOADClick();
    }
    F_MENI->Hide();
    std::filesystem::remove(path);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    if (!EnterGameFolder()) return 1;
    BenchSession bench;
    session = &bench;
    // As the program does before its first window shows.
    BuildFileDialogsAhead(SaveFolder());

    // The first New Game, save dialog and load of the run, before anything
    // else read their pictures and fonts; later ones below.
    benchmark::RegisterBenchmark("BM_NewGame/first", BM_NewGame)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_SaveDialog/first", BM_SaveDialog)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Load/first", BM_Load)->Unit(benchmark::kMillisecond)->Iterations(1);
    // The idle screens first: a flight leaves its window's timer switched off.
    const std::vector<screen_scenes::Scene> scenes = screen_scenes::PlayerScenes();
    for (const screen_scenes::Scene& scene : scenes)
        if (scene.Name == "main_menu" || scene.Name == "hub_view10_standard" || scene.Name == "market" ||
            scene.Name == "battle_phase" + std::to_string(PhaseDeployment))
            benchmark::RegisterBenchmark(("BM_Wakeups/" + scene.Name).c_str(), BM_Wakeups, scene)
                ->Unit(benchmark::kSecond)
                ->Iterations(1);

    benchmark::RegisterBenchmark("BM_Waits/flight", BM_Waits, FlightPauses())
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_Waits/battle_turn", BM_Waits, BattleTurnPauses())
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_Flight", BM_Flight)->Unit(benchmark::kMillisecond)->Iterations(3);

    benchmark::RegisterBenchmark("BM_NewGame", BM_NewGame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SaveDialog", BM_SaveDialog)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("BM_Load", BM_Load)->Unit(benchmark::kMillisecond)->Iterations(20);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session = nullptr;
    return 0;
}
