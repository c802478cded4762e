// How long the game's busiest screens take to paint in the generated game
// folder, with every window of the program created as at start: the main
// menu, the hub in the world view and in each region, in each colouring; the
// market; the station screen; the battle window; the agency panel alone. Each
// timed paint is what the player sees: the paint handler, then the stage's
// pending events, which put the picture on the screen. A paint is warm: its
// pictures were read once before the loop, and the counters say what each
// paint still reads, decodes and asks of the file system.
#include "bench_game_folder.h"
#include "bench_session.h"
#include "screen_scenes.h"

#include "core/game_files.h"
#include "core/game_setup.h"
#include "core/sound_output.h"
#include "core/system_clock.h"
#include "core/windows/shared_images.h"
#include "platform/application.h"
#include "platform/picture_cache.h"
#include "platform/recording_fakes.h"
#include "platform/screen_service.h"
#include "platform/stage.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The counters over the timed loop, per paint.
class PaintCounters {
  public:
    explicit PaintCounters(benchmark::State& state)
        : state_(state), before_(PictureCacheStats()), checks_(FileChecksMade()) {}
    ~PaintCounters() {
        const PictureCacheCounters after = PictureCacheStats();
        const double paints = static_cast<double>(state_.iterations());
        state_.counters["file_reads"] = static_cast<double>(after.FileReads - before_.FileReads) / paints;
        state_.counters["decodes"] = static_cast<double>(after.Decodes - before_.Decodes) / paints;
        state_.counters["file_checks"] = static_cast<double>(FileChecksMade() - checks_) / paints;
    }

  private:
    benchmark::State& state_;
    PictureCacheCounters before_;
    std::uint64_t checks_;
};

void PaintScene(benchmark::State& state, const screen_scenes::Scene& scene) {
    scene.Open();
    scene.Paint(); // reads the pictures once
    {
        PaintCounters counters(state);
        for (auto _ : state) scene.Paint();
    }
    scene.Close();
}

// The market as its opening shows it: the lists rebuilt, the window shown and painted.
void BM_MarketOpening(benchmark::State& state) {
    OpenMarketScreen();
    F_BUY->Show();
    screen_scenes::PaintForm(*F_BUY);
    F_BUY->Hide();
    {
        PaintCounters counters(state);
        for (auto _ : state) {
            OpenMarketScreen();
            F_BUY->Show();
            screen_scenes::PaintForm(*F_BUY);
            state.PauseTiming();
            F_BUY->Hide();
            state.ResumeTiming();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    if (!EnterGameFolder()) return 1;
    const BenchSession session;

    const std::vector<screen_scenes::Scene> scenes = screen_scenes::PlayerScenes();
    for (const screen_scenes::Scene& scene : scenes)
        benchmark::RegisterBenchmark(("BM_Paint/" + scene.Name).c_str(), PaintScene, scene)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_MarketOpening", BM_MarketOpening)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
