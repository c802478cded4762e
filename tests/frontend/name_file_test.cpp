/*
 * Saves, loads and damages the name file in a temporary game folder and checks the names that come
 * back. The file is 38 bytes long: two names, each a length byte followed by room for 18
 * characters, so the second name starts at byte 19.
 */
#include "frontend/name_file.h"

#include "sample_game.h"

#include <gtest/gtest.h>

namespace {

class NameFile : public ::testing::Test {
  protected:
    // Redirects GameFolder before the test body runs, so NameFilePath points into the temporary
    // folder.
    TemporaryGameFolder folder{"names"};
};

TEST_F(NameFile, NamesComeBackAsSaved) {
    SaveNameFile("Ana \xE9lise", "Spy Solutions");
    EXPECT_EQ(NameFilePath(), folder.Path() + "/BIN/BAZ/NAME.OBJ");
    const std::vector<std::uint8_t> bytes = ReadBytes(NameFilePath());
    ASSERT_EQ(bytes.size(), 38u);
    EXPECT_EQ(bytes[0], 9);
    EXPECT_EQ(bytes[19], 13);
    EXPECT_EQ(bytes[20], 'S');

    const NameFileNames names = LoadNameFile();
    EXPECT_EQ(names.PlayerName, "Ana \xE9lise");
    EXPECT_EQ(names.AgencyName, "Spy Solutions");
}

TEST_F(NameFile, NamesAreCutToEighteenCharacters) {
    SaveNameFile("A player name far too long", "");
    const NameFileNames names = LoadNameFile();
    EXPECT_EQ(names.PlayerName, "A player name far ");
    EXPECT_TRUE(names.AgencyName.Empty());
}

TEST_F(NameFile, TheDefaultFileHoldsTheDefaultNames) {
    WriteDefaultNameFile();
    const NameFileNames names = LoadNameFile();
    EXPECT_EQ(names.PlayerName.Length(), 11); // ten letters and a space
    EXPECT_EQ(names.AgencyName, "Blue Eagle Inc.");
}

TEST_F(NameFile, MissingShortOrOddFilesReadSafely) {
    NameFileNames names = LoadNameFile(); // no file
    EXPECT_TRUE(names.PlayerName.Empty() && names.AgencyName.Empty());

    std::vector<std::uint8_t> bytes(38, 'x');
    // A length of 0 gives an empty name whatever characters follow it.
    bytes[0] = 0;
    bytes[19] = 250; // above 18: read as 18
    bytes.push_back('y');
    WriteBytes(NameFilePath(), bytes);
    names = LoadNameFile();
    EXPECT_TRUE(names.PlayerName.Empty());
    EXPECT_EQ(names.AgencyName, std::string(18, 'x'));

    // One byte short of 38 drops the whole file, though 17 of the agency's characters are still
    // there.
    bytes.resize(37);
    WriteBytes(NameFilePath(), bytes);
    names = LoadNameFile();
    EXPECT_TRUE(names.PlayerName.Empty() && names.AgencyName.Empty());
}

} // namespace
