/*
 * Checks which sound file a code leads to, by putting a recorder in place of the real output and
 * comparing the paths it receives. Codes up to the highest catalogue number stand for units and
 * sound by category and subcategory, while ClickSound has its own file. SetUp replaces global
 * state, the game folder, the output and a few catalogue entries, so the tests depend on it.
 */
#include "core/sound_effects.h"
#include "core/sound_output.h"
#include "core/unit_type.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

struct RecordingSound : SoundOutput {
    std::vector<std::string> played;
    void Play(const std::string& path) override { played.push_back(path); }
};

class SoundEffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("sound_effects_test_" + std::to_string(::getpid()));
        // The process number in the folder name keeps test runs at the same time apart.
        std::filesystem::create_directories(folder / "eff");
        std::ofstream(folder / "eff" / "1_RAFAL.wav") << "RIFF";
        savedFolder = GameFolder;
        GameFolder = folder.string();
        SetSound(&sound);
        // Entry 0 holds the highest number in use, which puts type 5 out of range although it is
        // filled in below.
        UnitCatalogue[0].Number = 4;
        SetKind(1, 2, 1); // surface to air
        SetKind(2, 1, 3); // small arms: silent
        SetKind(3, 3, 5); // fighter
        SetKind(4, 7, 2); // document: silent
        SetKind(5, 2, 6); // beyond the last number
    }
    void TearDown() override {
        // The recorder is a member of the fixture, so the global pointer must be cleared before it
        // is destroyed.
        SetSound(nullptr);
        GameFolder = savedFolder;
        UnitCatalogue[0].Number = 0;
        std::filesystem::remove_all(folder);
    }
    void SetKind(int number, u8 category, u8 subcategory) {
        UnitCatalogue[number].Number = static_cast<u16>(number);
        UnitCatalogue[number].Category = category;
        UnitCatalogue[number].Subcategory = subcategory;
    }

    std::filesystem::path folder;
    std::string savedFolder;
    RecordingSound sound;
};

TEST_F(SoundEffectsTest, UnitKindsAndTheClick) {
    PlaySoundEffect(1);
    PlaySoundEffect(3);
    PlaySoundEffect(ClickSound);
    const std::string eff = (folder / "eff").string();
    EXPECT_EQ(sound.played,
              (std::vector<std::string>{eff + "/1_RAFAL.wav", eff + "/1_jetF.WAV", eff + "/1CLICK.wav"}));
}

TEST_F(SoundEffectsTest, NothingPlaysWithoutAFile) {
    // Covers zero, the silent kinds 2 and 4, number 5 just past the highest, and codes up to
    // 65535, the largest u16.
    for (u16 code : {0, 2, 4, 5, 999, 1000, 1001, 59999, 60001, 65535}) PlaySoundEffect(code);
    EXPECT_TRUE(sound.played.empty());
}

} // namespace
