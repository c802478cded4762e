#include "core/game_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdio.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FolderWatch : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("karvossa-watch-" + std::to_string(::getpid()));
    }
    void TearDown() override { fs::remove_all(root); }

    static void Write(const fs::path& file, std::size_t bytes) {
        std::ofstream(file) << std::string(bytes, 'x');
    }
    // The size a paint's check sees.
    static long long CheckedSize(const fs::path& file) {
        FileCheckScope paint;
        struct stat info {};
        return CheckFile(file.string(), info) ? static_cast<long long>(info.st_size) : -1;
    }

    fs::path root;
};

enum class Swap { MovedAside, Removed, Exchanged };

// Puts the folder `fresh` in the place of `folder`, as the way of the swap says.
void SwapIn(const fs::path& fresh, const fs::path& folder, Swap how) {
    if (how == Swap::Exchanged) {
        ASSERT_EQ(renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE), 0);
        return;
    }
    if (how == Swap::MovedAside)
        fs::rename(folder, folder.parent_path() / "old");
    else
        fs::remove_all(folder);
    fs::rename(fresh, folder);
}

// A folder on the way to a picture replaced by another one under its name:
// the checks see the new folder's pictures and every later change in them.
TEST_F(FolderWatch, AFolderReplacedUnderItsNameIsWatchedAfresh) {
    struct Case {
        const char* folder;
        Swap how;
        const char* what;
    };
    const Case cases[] = {{"game", Swap::MovedAside, "the game folder moved aside"},
                          {"game/SLI", Swap::MovedAside, "SLI moved aside"},
                          {"game/SLI/SCR", Swap::MovedAside, "SCR moved aside"},
                          {"game/SLI/SCR", Swap::Removed, "SCR removed"},
                          {"game/SLI", Swap::Exchanged, "SLI exchanged"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root / "game" / "SLI" / "SCR");
        const fs::path picture = root / "game" / "SLI" / "SCR" / "BAZA1.JPG";
        Write(picture, 10);
        ASSERT_EQ(CheckedSize(picture), 10);
        const std::uint64_t before = FileChecksMade();
        ASSERT_EQ(CheckedSize(picture), 10);
        ASSERT_EQ(FileChecksMade(), before) << "an unchanged folder is not asked again";

        const fs::path fresh = root / "fresh";
        fs::copy(root / c.folder, fresh, fs::copy_options::recursive);
        SwapIn(fresh, root / c.folder, c.how);
        Write(picture, 20);
        EXPECT_EQ(CheckedSize(picture), 20);

        Write(picture, 30); // a picture changed in the new folder
        EXPECT_EQ(CheckedSize(picture), 30);
        fs::remove(picture);
        EXPECT_EQ(CheckedSize(picture), -1);
    }
}

} // namespace
