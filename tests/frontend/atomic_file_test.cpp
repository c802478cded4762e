#include "core/atomic_file.h"

#include "sample_game.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class AtomicFile : public ::testing::Test {
  protected:
    std::size_t FilesIn(const std::string& dir) const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    TemporaryGameFolder folder{"atomic"};
};

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string Text(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

TEST_F(AtomicFile, CreatesItsFolderAndReplacesAnOldFileWhole) {
    const std::string path = folder.Path() + "/BIN/BAZ/file.obj";
    WriteFileAtomically(path, Bytes("first"));
    EXPECT_EQ(Text(path), "first");
    chmod(path.c_str(), 0640);
    WriteFileAtomically(path, Bytes("second, longer"));
    EXPECT_EQ(Text(path), "second, longer");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FilesIn(folder.Path() + "/BIN/BAZ"), 1u);
}

TEST_F(AtomicFile, AFullDiskLeavesTheOldFileAndNoTemporaryOne) {
    const std::string path = folder.Path() + "/table.obj";
    WriteFileAtomically(path, Bytes("the old table"));

    // A file size limit stands in for a full disk: the write fails part-way.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    try {
        WriteFileAtomically(path, std::vector<std::uint8_t>(720, 1));
    } catch (const FileWriteError& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_EQ(Text(path), "the old table");
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST_F(AtomicFile, AFolderThatCannotBeMadeIsReported) {
    std::ofstream(folder.Path() + "/BIN") << "a file, not a folder";
    EXPECT_THROW(WriteFileAtomically(folder.Path() + "/BIN/BAZ/x", Bytes("x")), FileWriteError);
}

} // namespace
