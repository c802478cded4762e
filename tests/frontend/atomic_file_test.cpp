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
// kind, named with the game's mark. Everything merely named alike, another
// program's temporaries and a temporary still being written stay.
TEST_F(AtomicFile, LeftoversOfItsOwnKindGoAndNothingElse) {
    const std::string dir = folder.Path() + "/BIN/BAZ";
    const std::set<std::string> leftovers = {".SK1.OBJ.karvossa-Ab12Cd", ".SK2.OBJ.karvossa-x9Y8z7",
                                             ".NAME.OBJ.karvossa-000000"};
    const std::set<std::string> lookAlikes = {
        "SK1.OBJ.karvossa-Ab12Cd",    // not hidden
        ".SK1.OBJ.karvossa-Ab12C",    // five drawn letters
        ".SK1.OBJ.karvossa-Ab12Cde",  // seven
        ".SK1.OBJ.karvossa-Ab-2Cd",   // not letters mkstemp draws
        ".SK1.OBJkarvossa-Ab12Cd",    // no dot before the mark
        ".SK1.OBJ.karvossaAb12Cd",    // no dash after it
        ".notes.txt.karvossa-Ab12Cd", // another kind of file
        ".OBJ.karvossa-Ab12Cd",       // no name before the extension
        "outside.txt",
        // Other programs' temporaries and backups of files of the same kind.
        ".SK1.OBJ.Ab12Cd",
        ".SK2.OBJ.x9Y8z7",
        ".SK1.OBJ.backup",
        ".tables.OBJ.2024v1",
    };
    for (const std::string& name : leftovers) WriteBytes(dir + "/" + name, Bytes("cut short"));
    for (const std::string& name : lookAlikes) WriteBytes(dir + "/" + name, Bytes("keep"));
    WriteBytes(dir + "/SK1.OBJ", Bytes("old"));
    fs::create_directory(dir + "/.SK3.OBJ.karvossa-Qw12Er");
    fs::create_symlink("outside.txt", dir + "/.SK4.OBJ.karvossa-Zx34Cv");
    // A write in progress holds its temporary.
    const std::string live = dir + "/.SK5.OBJ.karvossa-Lk56Jh";
    WriteBytes(live, Bytes("being written"));
    const int held = open(live.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

    WriteFileAtomically(dir + "/SK1.OBJ", Bytes("new"));
    close(held);

    std::set<std::string> expected = lookAlikes;
    expected.insert(
        {"SK1.OBJ", ".SK3.OBJ.karvossa-Qw12Er", ".SK4.OBJ.karvossa-Zx34Cv", ".SK5.OBJ.karvossa-Lk56Jh"});
    EXPECT_EQ(NamesIn(dir), expected);
    EXPECT_EQ(Text(dir + "/SK1.OBJ"), "new");
    EXPECT_EQ(Text(dir + "/outside.txt"), "keep");
    EXPECT_EQ(Text(live), "being written");
}

// A copy into the save folder (an rsync-style ".name.XXXXXX" temporary that
// holds no lock) goes on while the game saves next to it.
TEST_F(AtomicFile, AnotherProgramsTemporaryNextToASaveSurvivesIt) {
    const std::string dir = folder.Path() + "/SAVE";
    const std::set<std::string> others = {".mission.sav.Q7wE2r", ".other.sav.a1B2c3", ".mission.sav.backup"};
    for (const std::string& name : others) WriteBytes(dir + "/" + name, Bytes("another program's"));
    WriteFileAtomically(dir + "/mission.sav", Bytes("saved"));
    WriteFileAtomically(dir + "/mission.sav", Bytes("saved again"));

    std::set<std::string> expected = others;
    expected.insert("mission.sav");
    EXPECT_EQ(NamesIn(dir), expected);
    for (const std::string& name : others) EXPECT_EQ(Text(dir + "/" + name), "another program's") << name;
}

} // namespace
