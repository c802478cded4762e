/*
 * Checks how game paths, written with either separator and in any case, turn into real paths under
 * GameFolder. Each test works on a small folder tree of mixed case, with the global GameFolder
 * pointed at it and restored afterwards.
 */
#include "core/game_paths.h"
#include "core/game_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class GamePaths : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test processes running side by side out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("karvossa-paths-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "SLI" / "ROB" / "9E");
        fs::create_directories(folder / "SLI" / "il");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // any look-up.
        std::ofstream(folder / "SLI" / "ROB" / "X.bin") << "x";
        std::ofstream(folder / "SLI" / "ROB" / "9E" / "a21.bin") << "y";
        saved = GameFolder;
        GameFolder = folder.string();
    }
    void TearDown() override {
        GameFolder = saved;
        fs::remove_all(folder);
    }
    fs::path folder;
    std::string saved;
};

TEST_F(GamePaths, MatchesSegmentsWhateverTheirCaseAndSeparators) {
    const std::string root = folder.string();
    const struct {
        const char* given;
        std::string expected;
    } cases[] = {
        {"\\SLI\\ROB\\\\X.bin", root + "/SLI/ROB/X.bin"},
        {"/sli/rob/x.BIN", root + "/SLI/ROB/X.bin"},
        {"\\sli\\Rob\\9e\\A21.bin", root + "/SLI/ROB/9E/a21.bin"},
        {"\\sli\\IL\\", root + "/SLI/il"},
        {"SLI/./ROB//X.bin", root + "/SLI/ROB/X.bin"},
    };
    // Doubled separators, a "." segment and a trailing separator all vanish from the result.
    for (const auto& c : cases) EXPECT_EQ(ResolveGamePath(c.given), c.expected) << c.given;
}

TEST_F(GamePaths, NewFilesKeepTheirSpelling) {
    EXPECT_EQ(ResolveGamePath("\\SAVE\\My Game.sav"), folder.string() + "/SAVE/My Game.sav");
    // Segments that exist take the spelling on disk, so sli becomes SLI, while the missing last
    // one stays as given.
    EXPECT_EQ(ResolveGamePath("\\sli\\ROB\\New.bin"), folder.string() + "/SLI/ROB/New.bin");
}

TEST_F(GamePaths, SeesFilesAddedAfterAnEarlierLookUp) {
    EXPECT_EQ(ResolveGamePath("\\SLI\\ROB\\late.BIN"), folder.string() + "/SLI/ROB/late.BIN");
    std::ofstream(folder / "SLI" / "ROB" / "Late.bin") << "z";
    // The earlier miss must not be remembered, or the new file's own spelling would not be found.
    EXPECT_EQ(ResolveGamePath("\\SLI\\ROB\\late.BIN"), folder.string() + "/SLI/ROB/Late.bin");
}

TEST_F(GamePaths, NeverLeavesTheGameFolder) {
    // A ".." is refused even where the path would end inside the folder, as in the last entry.
    for (const char* hostile : {"\\..\\etc\\passwd", "/SLI/../../x", "C:\\WINDOWS\\x", "\\SLI\\..\\SAVE"})
        EXPECT_THROW(ResolveGamePath(hostile), GamePathError) << hostile;
    // A leading separator is the game folder's own root, never the file system's.
    EXPECT_EQ(ResolveGamePath("/etc/passwd"), folder.string() + "/etc/passwd");
}

} // namespace
