// The road of a new game in a copy of the generated game folder: the menu's
// New Game, a mission chosen, a character confirmed, on to the briefing and the hub.
#include "campaign/windows/hub_window.h"
#include "core/game_setup.h"
#include "core/system_clock.h"
#include "core/windows/shared_images.h"
#include "frontend/name_file.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/character_selection_window.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/mission_selection_window.h"
#include "frontend/windows/window_set.h"
#include "game_folder_session.h"
#include "platform/application.h"
#include "platform/recording_fakes.h"

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Paints at once and then delivers the waiting events, so failures of the paint are recorded
// before the next step.
void Settle(Form& form) {
    form.Repaint();
    QCoreApplication::processEvents();
}

TEST(NewGameRoad, FromTheMenuThroughBothSelectionsToTheHub) {
    const fs::path generated = GeneratedGameFolder();
    if (!fs::exists(generated / "SLI")) GTEST_SKIP() << "no generated game folder at " << generated;
    // A copy, so that the names confirmed here stay out of the build's folder.
    const fs::path copy = fs::temp_directory_path() / ("karvossa-road-" + std::to_string(::getpid()));
    // Removes what an earlier run with the same process id may have left, since fs::copy fails on
    // files that already exist.
    fs::remove_all(copy);
    fs::copy(generated, copy, fs::copy_options::recursive);
    {
        // The session lives in its own block so that it ends before the copy it works in is
        // deleted.
        GameFolderSession session(copy);
        const RecordingDialogs& dialogs = session.dialogs;
        Settings.StartupScreenDone = 1;

        F_MENI->Show();
        F_MENI->sbtNEW.OnClick();
        Settle(*F_SCEN);
        EXPECT_TRUE(F_SCEN->Visible());
        // Sets the grid's current row and then calls the handler for that row, so the list and the
        // shown details agree on mission 4.
        F_SCEN->DGsc1.SetRow(4);
        F_SCEN->DGsc1SelectCell(4);
        F_SCEN->btSELECT.OnClick();
        EXPECT_EQ(GameState.ScenarioNumber, 4);
        EXPECT_EQ(GameState.TutorialActive, 0);
        // Ends the test here if the character window did not open, as the steps below all work on
        // it.
        ASSERT_TRUE(F_igrac->Visible());
        Settle(*F_igrac);
        const NameFileNames offered = LoadNameFile();
        EXPECT_EQ(F_igrac->edIMEigraca.Text(), offered.PlayerName.Str());

        F_igrac->DispatchMouseDown(MouseButton::Left, 0, 200, 120);
        F_igrac->sbtDesno.OnClick();
        F_igrac->DispatchMouseDown(MouseButton::Left, 0, 667, 120);
        F_igrac->edIMEfirme.SetText("Road Test Inc.");
        // Queued before the confirmation, because that opens the briefing and waits for it; the
        // timer fires during the wait and closes it, which lets the road go on to the hub.
        QTimer::singleShot(0, [] { F_misija->Close(); });
        F_igrac->sbtIzabraoIgraca.OnClick();
        EXPECT_EQ(AgencyUnits[0].TypeNumber, 6);
        EXPECT_EQ(GameState.AgencyName, "Road Test Inc.");
        // Read from the file again, so the confirmed name was saved and not merely kept in
        // GameState.
        EXPECT_EQ(LoadNameFile().AgencyName, "Road Test Inc.");
        EXPECT_TRUE(f_mapa->Visible());
        // One check at the end covers the whole road, as the session records messages from its
        // start.
        EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages.front().Text;
    }
    fs::remove_all(copy);
}

} // namespace
