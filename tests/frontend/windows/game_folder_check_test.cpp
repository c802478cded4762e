/*
 * Calls StartInGameFolder on scratch folders and judges it by the text it returns, which is empty
 * after a start that went through. The start is passed in as a lambda, so a test can see whether
 * it ran or make it throw.
 */
#include "../../platform/test_folder.h"
#include "frontend/windows/game_folder_check.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

bool Says(const std::string& report, const std::string& part) {
    return report.find(part) != std::string::npos;
}

TEST(GameFolderCheck, AFolderWithoutTheGamesFoldersIsNotFoundAndNothingStarts) {
    ScratchGameFolder folder;
    std::filesystem::create_directories(folder.root / "sli"); // BIN missing
    bool started = false;
    const std::string report = StartInGameFolder(folder.root.string(), [&] { started = true; });
    EXPECT_FALSE(started);
    EXPECT_TRUE(Says(report, "The game folder was not found")) << report;
    // The newline pins the path to the end of its line: a report naming a subfolder such as BIN
    // after the root would not match.
    EXPECT_TRUE(Says(report, folder.root.string() + "\n")) << report;
    EXPECT_TRUE(Says(report, "./play.sh")) << report;
}

TEST(GameFolderCheck, AFileTheStartCannotReadMakesTheFolderIncomplete) {
    ScratchGameFolder folder;
    std::filesystem::create_directories(folder.root / "Sli");
    std::filesystem::create_directories(folder.root / "bin");
    const std::string report = StartInGameFolder(folder.root.string(), [] {
        throw std::runtime_error("Cannot read the picture \\SLI\\SCR\\BT\\X.BMP");
    });
    EXPECT_TRUE(Says(report, "The game folder is incomplete")) << report;
    EXPECT_TRUE(Says(report, folder.root.string())) << report;
    EXPECT_TRUE(Says(report, "\\SLI\\SCR\\BT\\X.BMP")) << report;
    EXPECT_TRUE(Says(report, "./play.sh")) << report;

    // The same folder with a start that returns normally gives an empty report, so the failure
    // above came from the exception alone.
    bool started = false;
    EXPECT_EQ(StartInGameFolder(folder.root.string(), [&] { started = true; }), "");
    EXPECT_TRUE(started);
}

} // namespace
