// The main menu as the program brings it up in the generated game folder.
#include "../../platform/scoped_dialogs.h"
#include "campaign/unit_card_rules.h"
#include "core/game_setup.h"
#include "core/system_clock.h"
#include "core/unit_type.h"
#include "core/windows/shared_images.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/startup_window.h"
#include "frontend/windows/window_set.h"
#include "generated_game_folder.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/recording_fakes.h"

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs the real start-up chain on the built folder, then compares a piece of the painted menu with
// the picture file it should come from.
TEST(MainMenuInGameFolder, ComesUpWithItsPicturesAfterTheStartupScreen) {
    const fs::path folder = GeneratedGameFolder();
    // The skip comes before the current directory or a global is changed, so there is nothing to
    // give back.
    if (!fs::exists(folder / "SLI")) GTEST_SKIP() << "no generated game folder at " << folder;
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    ScopedDialogs dialogs;
    FakeClock clock;
    RecordingScreen screen;
    SetClock(&clock);
    SetScreen(&screen);
    InitGameData(LoadSharedImages);
    CreateGameWindows();

    // The timer is queued before Show because Show does not return until the startup screen is
    // gone. It fires in the event loop that runs meanwhile and ends the screen.
    QTimer::singleShot(0, [] { F0_KARA->Timer1Timer(); });
    F_MENI->Show();
    F_MENI->Repaint();
    // Failures of the paint reach their message boxes through the event loop, so it must run
    // before the messages are checked.
    QCoreApplication::processEvents();
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages.front().Text;
    EXPECT_EQ(Settings.StartupScreenDone, 1);
    EXPECT_TRUE(F_MENI->Active());

    // Grid item 1, the F-16A Falcon, is its picture at (477, 165), at half size when wide.
    Bitmap picture;
    const std::string path = UnitPicturePath(UnitCatalogue[93]);
    picture.LoadFromGameFile(path);
    if (picture.Width() > 55) picture.LoadFromGameFile(path, 2);
    const QImage& menu = F_MENI->BackBuffer();
    int near = 0, total = 0;
    // Every third pixel in both directions is sampled. A 48 x 48 picture gives 16 x 16 = 256
    // samples, of which more than 230 must match.
    for (int y = 0; y < picture.Height(); y += 3)
        for (int x = 0; x < picture.Width(); x += 3, ++total) {
            const QRgb a = menu.pixel(477 + x, 165 + y), b = picture.Image().pixel(x, y);
            near += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                        std::abs(qBlue(a) - qBlue(b)) <
                    30;
        }
    // The strict comparison also fails when the picture did not load: with no samples both sides
    // are 0.
    EXPECT_GT(near, total * 9 / 10);

    // The windows go first, while the clock and screen they were created with are still set.
    Application.FreeForms();
    SetScreen(nullptr);
    SetClock(nullptr);
    fs::current_path(before);
}

} // namespace
