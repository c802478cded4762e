// Every screen the player spends the game on shows the same pixels at its
// second and tenth paint as at its first: nothing a paint draws leaks into
// the next one (the hub once flooded a region's sea through the gaps its own
// legend and arrows had drawn into the outlines).
#include "../../../bench/screen_scenes.h"
#include "game_folder_session.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(RepaintInGameFolder, EveryScreenShowsItsFirstPaintAgainAtTheSecondAndTenth) {
    const fs::path folder = GeneratedGameFolder();
    if (!fs::exists(folder / "SLI")) GTEST_SKIP() << "no generated game folder at " << folder;
    GameFolderSession session(folder);
    screen_scenes::StartMission();
    for (const screen_scenes::Scene& scene : screen_scenes::PlayerScenes()) {
        scene.Open();
        scene.Paint();
        const QImage first = scene.Picture().copy();
        scene.Paint();
        EXPECT_EQ(screen_scenes::ChangedPixels(first, scene.Picture()), 0) << scene.Name << ", second paint";
        for (int paint = 3; paint <= 10; ++paint) scene.Paint();
        EXPECT_EQ(screen_scenes::ChangedPixels(first, scene.Picture()), 0) << scene.Name << ", tenth paint";
        scene.Close();
    }
    EXPECT_TRUE(session.dialogs.Messages.empty()) << session.dialogs.Messages.front().Text;
}

} // namespace
