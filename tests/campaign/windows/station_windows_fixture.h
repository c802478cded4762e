// The station windows over a scratch game folder of plain pictures: the
// catalogue and the countries, the agency's own character with its portrait,
// the card pictures, and recording sound and dialogs.
#pragma once

#include "../../frontend/windows/card_pictures_fixture.h"
#include "../../platform/scoped_dialogs.h"
#include "../station_test_units.h"
#include "core/countries.h"
#include "core/game_reset.h"
#include "core/system_clock.h"
#include "platform/recording_fakes.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

constexpr QRgb StationBackground = qRgb(30, 40, 60);
constexpr QRgb StationPictureColour = qRgb(200, 60, 60);

class StationWindowsTest : public ::testing::Test {
  protected:
    static constexpr u8 Here = 12;

    // The catalogue and the country table are built once for the whole suite, so a test that edits
    // them hands its edits on to the next one unless SetUp resets that part.
    static void SetUpTestSuite() {
        BuildTestCatalogue();
        BuildCountryTable();
    }
    void SetUp() override {
        Settings = SettingsRecord{};
        Settings.ReleaseMode = 1;
        ResetGameState();
        ResetCountryState();
        ResetAgencyUnits();
        ResetCargoHold();
        // The clock and the sound are registered as pointers to members of this fixture, which is
        // why TearDown has to take them back before the members are destroyed.
        SetClock(&clock);
        SetSound(&sound);
        PrepareCardPictures(folder);
        folder.Write("SLI/SCR/BAZA1.JPG", Plain(800, 600, StationBackground), "JPG");
        for (int type = 1; type <= 5; ++type)
            folder.Write("SLI/SCR/BAZ/B" + std::to_string(type) + ".JPG",
                         Plain(100, 100, StationPictureColour), "JPG");
        for (const char* name : {"GREENdolar", "REDdolar", "GREENdolarM"})
            folder.Write(std::string("SLI/SCR/LOV/") + name + ".BMP", Plain(20, 15, qRgb(0, 160, 0)), "BMP");
        folder.Write("SLI/SCR/BAZ/BZlabH.BMP", Plain(284, 30, qRgb(90, 90, 20)), "BMP");
        folder.Write("SLI/SCR/BAZ/BZrmLEFT.BMP", Plain(200, 450, qRgb(255, 255, 255)), "BMP");
        folder.Write("SLI/SCR/BAZ/BZrmRGT.BMP", Plain(199, 415, qRgb(255, 255, 255)), "BMP");
        folder.Write("SLI/SCR/BAZ/bzTRAN.BMP", Plain(120, 265, qRgb(255, 255, 255)), "BMP");
        folder.Write("SLI/SCR/LABEL/RAMme.BMP", Plain(220, 210, qRgb(255, 0, 255)), "BMP");
        folder.Write("SLI/SCR/LABEL/labESC.BMP", Plain(600, 40, qRgb(255, 255, 255)), "BMP");
        folder.Write("SLI/SCR/TRAM.bmp", Plain(80, 40, qRgb(10, 10, 10)), "BMP");
        const u16 character = FirstTypeOf(5, 7);
        PutUnit(0, character, 0);
        // The catalogue path uses backslashes, and its first character must go before it can be
        // written below the scratch folder: \A\B.JPG becomes A/B.JPG.
        std::string portrait = UnitPicturePath(UnitCatalogue[character]);
        for (char& c : portrait)
            if (c == '\\') c = '/';
        folder.Write(portrait.substr(1), Plain(40, 40, qRgb(90, 60, 30)), "JPG");
        GameState.CurrentCountry = Here;
        Countries[Here].Level = 1;
        // Free cargo equals the maximum to match the hold emptied above. Setting one without the
        // other would describe a hold that is already partly full.
        GameState.MaxCargo = GameState.FreeCargo = 20000;
    }
    void TearDown() override {
        SetSound(nullptr);
        SetClock(nullptr);
    }
    // Fails on every box shown so far; a paint's missing pictures show as boxes.
    void ExpectNoMessages() {
        // Pending paint events run first, so that a box raised by a late paint is recorded before
        // the list is read.
        QCoreApplication::processEvents();
        for (const RecordedMessage& message : dialogs.Messages) ADD_FAILURE() << message.Text;
        // Emptying the list lets a later call in the same test report just the boxes shown since.
        dialogs.Messages.clear();
    }

    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    FakeClock clock;
    RecordingSound sound;
};
