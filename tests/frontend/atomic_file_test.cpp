#include "core/atomic_file.h"

#include "sample_game.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomicFile : public ::testing::Test {
  protected:
    std::size_t FilesIn(const std::string& dir) const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    std::set<std::string> NamesIn(const std::string& dir) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
        return names;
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

// A write cut short (here by the file size limit, whose signal ends the
// writing process as a kill or a power cut would) leaves its temporary; the
// next write of that file takes it away.
TEST_F(AtomicFile, TheNextWriteRemovesTheTemporaryOfAWriteCutShort) {
    const std::string path = folder.Path() + "/table.obj";
    WriteFileAtomically(path, Bytes("the old table"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, [](int) { _exit(3); });
        rlimit small{100, 100};
        setrlimit(RLIMIT_FSIZE, &small);
        WriteFileAtomically(path, std::vector<std::uint8_t>(720, 1));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    ASSERT_EQ(FilesIn(folder.Path()), 2u);
    EXPECT_EQ(Text(path), "the old table");

    WriteFileAtomically(path, Bytes("the new table"));
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"table.obj"});
    EXPECT_EQ(Text(path), "the new table");
}

// Only the writer's own leftovers go: those of this file and of files of its
// kind. Everything merely named alike, and a temporary still being written,
// stays.
TEST_F(AtomicFile, LeftoversOfItsOwnKindGoAndNothingElse) {
    const std::string dir = folder.Path() + "/BIN/BAZ";
    const std::set<std::string> leftovers = {".SK1.OBJ.Ab12Cd", ".SK2.OBJ.x9Y8z7", ".NAME.OBJ.000000"};
    const std::set<std::string> lookAlikes = {
        "SK1.OBJ.Ab12Cd",    // not hidden
        ".SK1.OBJ.Ab12C",    // five drawn letters
        ".SK1.OBJ.Ab12Cde",  // seven
        ".SK1.OBJ.Ab-2Cd",   // not letters mkstemp draws
        ".SK1.OBJAb12Cd",    // no dot before them
        ".notes.txt.Ab12Cd", // another kind of file
        ".OBJ.Ab12Cd",       // no name before the extension
        "outside.txt",
    };
    for (const std::string& name : leftovers) WriteBytes(dir + "/" + name, Bytes("cut short"));
    for (const std::string& name : lookAlikes) WriteBytes(dir + "/" + name, Bytes("keep"));
    WriteBytes(dir + "/SK1.OBJ", Bytes("old"));
    fs::create_directory(dir + "/.SK3.OBJ.Qw12Er");
    fs::create_symlink("outside.txt", dir + "/.SK4.OBJ.Zx34Cv");
    // A write in progress holds its temporary.
    const std::string live = dir + "/.SK5.OBJ.Lk56Jh";
    WriteBytes(live, Bytes("being written"));
    const int held = open(live.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

    WriteFileAtomically(dir + "/SK1.OBJ", Bytes("new"));
    close(held);

    std::set<std::string> expected = lookAlikes;
    expected.insert({"SK1.OBJ", ".SK3.OBJ.Qw12Er", ".SK4.OBJ.Zx34Cv", ".SK5.OBJ.Lk56Jh"});
    EXPECT_EQ(NamesIn(dir), expected);
    EXPECT_EQ(Text(dir + "/SK1.OBJ"), "new");
    EXPECT_EQ(Text(dir + "/outside.txt"), "keep");
    EXPECT_EQ(Text(live), "being written");
}

} // namespace
