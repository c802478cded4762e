// Writes the raw back buffer of every player screen's first paint to a folder
// (one NAME.rgb32 file per screen, 4 bytes a pixel, rows top to bottom), and
// says how many pixels the second and the tenth paint change (a second paint
// that differs is written as NAME.second.rgb32), and what the stage's window
// showed after the first and the tenth (NAME.screen.rgb32, NAME.screen10.rgb32), so that a change
// to the drawing code can be held byte for byte against the pictures of before.
#include "bench_session.h"
#include "screen_scenes.h"

#include "core/game_setup.h"
#include "core/sound_output.h"
#include "core/system_clock.h"
#include "core/windows/shared_images.h"
#include "platform/application.h"
#include "platform/recording_fakes.h"
#include "platform/screen_service.h"
#include "platform/stage.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void Write(const std::filesystem::path& file, const QImage& image) {
    const QImage plain = image.convertToFormat(QImage::Format_RGB32);
    plain.save(QString::fromStdString(file.string() + ".png"));
    std::ofstream out(file, std::ios::binary);
    for (int y = 0; y < plain.height(); ++y)
        out.write(reinterpret_cast<const char*>(plain.constScanLine(y)), plain.width() * 4);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_dump OUTPUT-FOLDER\n");
        return 2;
    }
    const std::filesystem::path output = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(output);
    const std::filesystem::path folder = KARVOSSA_GAME_FOLDER;
    std::filesystem::current_path(folder);
    const BenchSession session;
    for (const screen_scenes::Scene& scene : screen_scenes::PlayerScenes()) {
        scene.Open();
        scene.Paint();
        const QImage first = scene.Picture().copy();
        Write(output / (scene.Name + ".rgb32"), first);
        const QImage frame = StageFrame();
        if (!frame.isNull()) Write(output / (scene.Name + ".screen.rgb32"), frame);
        scene.Paint();
        const int second = screen_scenes::ChangedPixels(first, scene.Picture());
        if (second != 0) Write(output / (scene.Name + ".second.rgb32"), scene.Picture());
        for (int n = 3; n <= 10; ++n) scene.Paint();
        const int tenth = screen_scenes::ChangedPixels(first, scene.Picture());
        if (!frame.isNull()) Write(output / (scene.Name + ".screen10.rgb32"), StageFrame());
        std::printf("%-24s second paint changes %6d pixels, tenth %6d\n", scene.Name.c_str(), second, tenth);
        scene.Close();
    }
    return 0;
}
