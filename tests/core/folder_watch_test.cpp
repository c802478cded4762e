#include "core/game_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FolderWatch : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("karvossa-watch-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "game" / "SLI" / "SCR");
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

// A folder on the way to a picture replaced by another one under its name
// (moved aside and the new one moved in, or removed and made again): the
// checks see the new folder's pictures and every later change in them.
TEST_F(FolderWatch, AFolderReplacedUnderItsNameIsWatchedAfresh) {
    struct Case {
        const char* folder;
        bool movedAside;
    };
    const Case cases[] = {
        {"game", true}, {"game/SLI", true}, {"game/SLI/SCR", true}, {"game/SLI/SCR", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + (c.movedAside ? " moved aside" : " removed"));
        fs::remove_all(root);
        fs::create_directories(root / "game" / "SLI" / "SCR");
        const fs::path picture = root / "game" / "SLI" / "SCR" / "BAZA1.JPG";
        Write(picture, 10);
        ASSERT_EQ(CheckedSize(picture), 10);
        const std::uint64_t before = FileChecksMade();
        ASSERT_EQ(CheckedSize(picture), 10);
        ASSERT_EQ(FileChecksMade(), before) << "an unchanged folder is not asked again";

        const fs::path swapped = root / c.folder;
        const fs::path fresh = root / "fresh";
        fs::copy(swapped, fresh, fs::copy_options::recursive);
        if (c.movedAside)
            fs::rename(swapped, root / "old");
        else
            fs::remove_all(swapped);
        fs::rename(fresh, swapped);
        Write(picture, 20);
        EXPECT_EQ(CheckedSize(picture), 20);

        Write(picture, 30); // a picture changed in the new folder
        EXPECT_EQ(CheckedSize(picture), 30);
        fs::remove(picture);
        EXPECT_EQ(CheckedSize(picture), -1);
    }
}

} // namespace
