// One repaint of the main menu as the game designs it: the background, the
// logo, nine grid items and about ninety frieze items, every one re-read at
// each paint, and the first frieze's search for pictures that exist. With
// nothing changed on disk the counters must show no file read and no decode.
#include "core/game_files.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"
#include "frontend/windows/main_menu_window.h"
#include "platform/picture_cache.h"
#include "platform/recording_fakes.h"
#include "platform/stage.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void WritePicture(const fs::path& path, int width, int height, QColor colour, const char* format) {
    fs::create_directories(path.parent_path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter(&image).drawEllipse(2, 2, width - 4, height - 4);
    image.save(QString::fromStdString(path.string()), format, 90);
}

void BM_MainMenuRepaint(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("karvossa-menu-bench-" + std::to_string(::getpid()));
    BuildCategoryTables();
    BuildUnitCatalogue();
    DeriveUnitTypeStats();
    WritePicture(folder / "SLI" / "SCR" / "FULL" / "paris.bmp", 800, 600, QColor(90, 110, 90), "BMP");
    WritePicture(folder / "SLI" / "SCR" / "LABEL" / "LOGO.BMP", 260, 90, QColor(200, 0, 0), "BMP");
    // Below 380 only every second type has a picture, so the first frieze searches
    // as in a sparse folder; the grid's items are all there.
    const std::set<int> grid{93, 6, 384, 397, 51, 261, 239, 170, 427};
    for (int n = 1; n <= HighestUnitNumber; ++n) {
        const UnitType& type = UnitCatalogue[n];
        if (type.Picture.Empty() || (n % 2 == 0 && n < 380 && !grid.count(n))) continue;
        WritePicture(folder / "SLI" / "ROB" / type.PictureFolder.Str() / (type.Picture.Str() + ".bin"), 100,
                     100, QColor(n % 255, 80, 200), "JPG");
    }
    GameFolder = folder.string();
    Settings.StartupScreenDone = 1;
    Settings.VersionText = "1.10";
    Settings.VersionSuffix = ".0.";
    Settings.VersionBuild = 3;
    {
        TF_MENI menu;
        menu.Show();
        QCoreApplication::processEvents();
        menu.Repaint(); // warms the cache
        const PictureCacheCounters before = PictureCacheStats();
        const std::uint64_t checks = FileChecksMade();
        // Each paint with the stage's events, which put it on the screen.
        for (auto _ : state) {
            menu.Repaint();
            QCoreApplication::processEvents();
        }
        const PictureCacheCounters after = PictureCacheStats();
        const double paints = static_cast<double>(state.iterations());
        state.counters["file_reads"] = static_cast<double>(after.FileReads - before.FileReads) / paints;
        state.counters["decodes"] = static_cast<double>(after.Decodes - before.Decodes) / paints;
        state.counters["file_checks"] = static_cast<double>(FileChecksMade() - checks) / paints;
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_MainMenuRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    RecordingDialogs boxes; // a picture that fails must not wait on a real message box
    SetDialogs(&boxes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyStage();
    return 0;
}
