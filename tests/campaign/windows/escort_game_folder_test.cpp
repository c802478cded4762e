// The escort screen and its panels drawn from the generated game folder.
#include "../../frontend/windows/game_folder_session.h"
#include "campaign/windows/escort_window.h"
#include "core/agency_units.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(EscortScreenInGameFolder, PaintsWithEveryPictureItNames) {
    const fs::path folder = GeneratedGameFolder();
    if (!fs::exists(folder / "SLI")) GTEST_SKIP() << "no generated game folder at " << folder;
    GameFolderSession session(folder);
    AddAgencyUnit(1, OwnCharacterMode, 0);
    for (u16 type : {93, 180, 30}) AddAgencyUnit(type, 0, 0);
    GameState.CurrentCountry = 5;
    LayoutEscortForm();
    F_pratnja->Show();
    F_pratnja->Repaint();
    QCoreApplication::processEvents(); // a failed picture is reported after the paint
    EXPECT_TRUE(session.dialogs.Messages.empty()) << session.dialogs.Messages.front().Text;
    F_pratnja->Close();
}
