// One full repaint of a window that draws a background picture, nine unit
// pictures and a line of text, as the game's screens do at every paint. With
// the picture cache warm the counters must show no file read and no decode.
#include "core/game_files.h"
#include "core/game_records.h"
#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/picture_cache.h"
#include "platform/stage.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void WritePicture(const fs::path& path, int width, int height, QColor colour) {
    // QImage::save makes no folders, so the parent must exist before the picture is written.
    fs::create_directories(path.parent_path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the image is saved.
    QPainter(&image).drawEllipse(2, 2, width - 4, height - 4);
    // The format is named because some of the paths end in .bin, which tells Qt nothing about the
    // contents.
    image.save(QString::fromStdString(path.string()), "JPG", 90);
}

class MarketLikeWindow : public Form {
  public:
    MarketLikeWindow() : Form({"TF_BENCH", "F_BENCH", FormKind::FullScreen, 800, 600}) {}

  protected:
    void FormPaint() override {
        // Loading inside the paint handler is what the benchmark measures: each repaint asks for
        // all ten pictures again, and a warm cache has to answer.
        background_.LoadFromGameFile("\\SLI\\SCR\\BUY.JPG");
        Canvas().Draw(0, 0, background_);
        for (int i = 0; i < 9; ++i) {
            // One bitmap serves all nine items, so each must be drawn before the next load
            // replaces it. Items start at x = 10, 94 and so on up to 682; at 74 pixels wide the
            // last ends at 756, inside the 800 of the window.
            item_.LoadFromGameFile("\\SLI\\ROB\\9E\\a2" + std::to_string(i) + ".bin");
            Canvas().Draw(10 + 84 * i, 420, item_);
        }
        Canvas().Font.Size = 10;
        Canvas().Font.Style = fsBold;
        Canvas().Brush.Style = BrushStyle::Clear;
        Canvas().TextOut(20, 20, "Profit for Agency Stations");
    }

  private:
    Bitmap background_, item_;
};

void BM_FullWindowRepaint(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("karvossa-paint-bench-" + std::to_string(::getpid()));
    WritePicture(folder / "SLI" / "SCR" / "BUY.JPG", 800, 600, QColor(90, 110, 90));
    for (int i = 0; i < 9; ++i)
        WritePicture(folder / "SLI" / "ROB" / "9E" / ("a2" + std::to_string(i) + ".bin"), 74, 74,
                     QColor(20 * i, 80, 200));
    GameFolder = folder.string();
    {
        // The inner block destroys the window before its picture folder is removed.
        MarketLikeWindow window;
        window.Show();
        QCoreApplication::processEvents(); // the stage is on the screen
        window.Repaint();                  // warms the cache
        // Both readings are taken after the warming repaint, so the first loads from disk do not
        // count.
        const PictureCacheCounters before = PictureCacheStats();
        const std::uint64_t checks = FileChecksMade();
        for (auto _ : state) {
            window.Repaint();
            QCoreApplication::processEvents();
        }
        const PictureCacheCounters after = PictureCacheStats();
        const double paints = static_cast<double>(state.iterations());
        // Dividing by the iterations gives a figure per paint: if all ten pictures were read at
        // every repaint this would show 10, whatever the number of passes.
        state.counters["file_reads"] = static_cast<double>(after.FileReads - before.FileReads) / paints;
        state.counters["decodes"] = static_cast<double>(after.Decodes - before.Decodes) / paints;
        state.counters["file_checks"] = static_cast<double>(FileChecksMade() - checks) / paints;
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_FullWindowRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform when QApplication is constructed, so this comes first; a platform
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The stage goes while the toolkit still exists, since Qt widgets must not outlive their
    // QApplication.
    DestroyStage();
    return 0;
}
