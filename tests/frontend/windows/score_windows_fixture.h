// The windows at the end of a game for one test: the main menu, the score
// tables and the submission, over a scratch game folder whose mission list
// holds the missions a test defines; the mission list comes back afterwards.
#pragma once

#include "../../campaign/card_test_records.h"
#include "../../platform/scoped_dialogs.h"
#include "../../platform/test_folder.h"
#include "core/game_reset.h"
#include "core/scenario_record.h"
#include "core/system_clock.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/score_submission_window.h"
#include "frontend/windows/score_table_window.h"
#include "platform/recording_fakes.h"

#include <filesystem>
#include <gtest/gtest.h>

class ScoreWindowsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildTestCatalogue(); }
    void SetUp() override {
        Settings = SettingsRecord{};
        Settings.StartupScreenDone = 1;
        Settings.ReleaseMode = 1;
        ResetGameState();
        SetClock(&clock);
        SetSound(&sound);
        savedScenarios = Scenarios;
        Scenarios.Fill(ScenarioRecord{});
        F_MENI = &menu;
        F_SKOR = &scores;
        FSUBMIT = &submit;
        folder.Write("SLI/SCR/FULL/NEBOhel.JPG", Plain(800, 600, qRgb(20, 40, 90)), "JPG");
        std::filesystem::create_directories(folder.root / "BIN/BAZ");
    }
    void TearDown() override {
        F_MENI = nullptr;
        F_SKOR = nullptr;
        FSUBMIT = nullptr;
        Scenarios = savedScenarios;
        SetSound(nullptr);
        SetClock(nullptr);
    }
    void DefineMission(int slot, const std::string& name, u8 table) {
        Scenarios[slot].Number = static_cast<u16>(slot);
        Scenarios[slot].Name = name;
        Scenarios[slot].TableNumber = table;
    }

    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    FakeClock clock;
    RecordingSound sound;
    TF_MENI menu;
    TF_SKOR scores;
    TFSUBMIT submit;
    BoundedArray<ScenarioRecord, 1, ScenarioCount> savedScenarios;
};
