/*
 * Shows the mission list, moves through its rows and presses its select button, checking the
 * details panel by pixels and the started game by GameState. Opening the window chooses row 1 and
 * draws that mission's details; choosing another row redraws them, and selecting copies the
 * mission into GameState and goes on to the character window. The Scenarios table is built once
 * for the suite and edited in place by some tests, so the fixture saves it before each test and
 * restores it afterwards. Windows find each other through global pointers, which the fixture sets
 * and clears.
 */
#include "../../platform/scoped_dialogs.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/station_window.h"
#include "card_pictures_fixture.h"
#include "core/game_reset.h"
#include "core/game_setup.h"
#include "core/scenario_record.h"
#include "core/system_clock.h"
#include "frontend/mission_selection_rules.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/character_selection_window.h"
#include "frontend/windows/mission_selection_window.h"
#include "platform/recording_fakes.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Backdrop = qRgb(30, 60, 120);
constexpr QRgb StationRed = qRgb(220, 30, 30);

class MissionSelectionTest : public ::testing::Test {
  protected:
    // The missions and the world they are set up in, as the program builds them at start.
    static void SetUpTestSuite() {
        // The data is built with a clock installed. This one is local, so it is taken out again
        // before it goes out of scope.
        FakeClock start;
        SetClock(&start);
        InitGameData();
        SetClock(nullptr);
    }
    void SetUp() override {
        // Saved before anything can change it; the suite's setup does not run again between tests,
        // so an edit would otherwise reach the next one.
        savedScenarios = Scenarios;
        Settings.FontScale = 1.0;
        // The clock goes in before the reset, so the reset already runs on the fake time.
        SetClock(&clock);
        ResetGameData();
        SetSound(&sound);
        PrepareCardPictures(folder);
        folder.Write("SLI/SCR/FULL/grad4.JPG", Plain(800, 600, Backdrop), "JPG");
        folder.Write("SLI/SCR/lov/greenDolar.BMP", Plain(16, 16, qRgb(0, 200, 0)), "BMP");
        for (char type = '1'; type <= '5'; ++type)
            folder.Write(std::string("SLI/SCR/BAZ/B") + type + ".JPG", Plain(80, 80, StationRed), "JPG");
        folder.Write("SLI/SCR/lov/dol5000.JPG", Plain(60, 30, qRgb(0, 160, 0)), "JPG");
        F_SCEN = &missions;
        F_igrac = &characters;
        f_mapa = &hub;
        F_BAZA = &station;
        F_BUY = &market;
        F_misija = &briefing;
    }
    // The globals are cleared while the windows, the sound and the clock are still alive, since
    // members are destroyed only after TearDown.
    void TearDown() override {
        F_SCEN = nullptr;
        F_igrac = nullptr;
        f_mapa = nullptr;
        F_BAZA = nullptr;
        F_BUY = nullptr;
        F_misija = nullptr;
        SetSound(nullptr);
        SetClock(nullptr);
        Scenarios = savedScenarios;
    }
    // Showing activates the window, which fills the list; the forced repaint and the pending
    // events then bring the picture and any message boxes up to date before a test looks.
    void Open() {
        missions.Show();
        missions.Repaint();
        QCoreApplication::processEvents();
    }
    // A point of the details panel, in its own coordinates.
    QRgb Panel(int x, int y) const { return missions.BackBuffer().pixel(350 + x, 10 + y); }

    decltype(Scenarios) savedScenarios;
    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    FakeClock clock;
    RecordingSound sound;
    TF_SCEN missions;
    TF_igrac characters;
    Tf_mapa hub;
    TF_BAZA station;
    TF_BUY market;
    TF_misija briefing;
};

} // namespace

TEST_F(MissionSelectionTest, ActivationListsTheMissionsWithRowOneChosen) {
    Open();
    EXPECT_EQ(missions.DGsc1.RowCount(), BuiltInScenarioCount);
    // Cell takes the column first and the row second: this is column 1 of row 2, and Cell(3, 34)
    // below is the goal of mission 34.
    EXPECT_EQ(missions.DGsc1.Cell(1, 2), "2");
    EXPECT_EQ(missions.DGsc1.Cell(2, 2), Scenarios[2].Name.Str());
    EXPECT_EQ(missions.DGsc1.Cell(3, 34), MissionGoalName(Scenarios[34].Goal));
    EXPECT_FALSE(missions.DGsc1.Cell(3, 34).empty());
    EXPECT_EQ(missions.DGsc1.Row(), 1);
    EXPECT_EQ(missions.SelectedMissionRow, 1);
    // Placed at (350, 10), a panel of 420 x 590 reaches down to row 600, the foot of the
    // background picture.
    EXPECT_EQ(missions.MissionDetailsBitmap.Width(), 420);
    EXPECT_EQ(missions.MissionDetailsBitmap.Height(), 590);
    // The text after << is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages.front().Text;
    EXPECT_TRUE(NearColour(Panel(300, 90), Backdrop));

    // The list is laid on silver.
    const QImage grid = missions.DGsc1.Widget()->grab().toImage();
    int silver = 0;
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) silver += NearColour(grid.pixel(x, y), qRgb(192, 192, 192));
    // Text and any other colours take their share of the grid, so only a third of its pixels has
    // to be silver.
    EXPECT_GT(silver, grid.width() * grid.height() / 3);
}

TEST_F(MissionSelectionTest, StartingCardsAndStationsAreDrawnInRows) {
    ScenarioRecord& shown = Scenarios[2];
    // The entries are emptied and refilled before the window opens. Index 0 stays unused: six
    // cards go to entries 1 to 6 and ten stations to entries 1 to 10.
    shown.UnitEntries = {};
    shown.StationEntries = {};
    for (int k = 1; k <= 6; ++k) shown.UnitEntries[k].TypeNumber = 1;
    for (int k = 1; k <= 10; ++k) shown.StationEntries[k].Type = 1;
    // Mission 1 is shown first. Without cards of its own it leaves the backdrop at the sampled
    // point, so what appears there later comes from mission 2.
    Scenarios[1].UnitEntries = {};
    Open();
    EXPECT_TRUE(NearColour(Panel(1 + 37, 135 + 60), Backdrop));
    missions.DGsc1SelectCell(2);
    EXPECT_EQ(missions.SelectedMissionRow, 2);
    // Cards stand 84 pixels apart from x = 1, so these are the first, second (1 + 84) and fifth (1
    // + 4 * 84 = 337) of the row.
    for (int x : {1, 85, 337}) EXPECT_FALSE(NearColour(Panel(x + 37, 135 + 60), Backdrop)) << x;
    EXPECT_FALSE(NearColour(Panel(37, 230 + 60), Backdrop)); // the sixth opens the second row
    // The seventh place, in the second row 95 pixels below the first, stays empty.
    EXPECT_TRUE(NearColour(Panel(84 + 37, 230 + 60), Backdrop));
    // Station pictures at a quarter of their size; the tenth starts a row of its own.
    EXPECT_TRUE(NearColour(Panel(1 + 5, 445 + 5), StationRed));
    // Stations stand 47 pixels apart, so 1 + 8 * 47 = 377 is where the ninth begins.
    EXPECT_TRUE(NearColour(Panel(1 + 8 * 47 + 5, 445 + 5), StationRed));
    // At a quarter, 80 pixels become 20 and cover x = 1 to 20, so 22 lies in the gap before the
    // next picture.
    EXPECT_TRUE(NearColour(Panel(1 + 22, 445 + 5), Backdrop));
    EXPECT_TRUE(NearColour(Panel(0 + 5, 495 + 5), StationRed));
    EXPECT_TRUE(NearColour(Panel(47 + 5, 495 + 5), Backdrop));
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(MissionSelectionTest, AWorldCodeOrBiasOutsideTheTablesIsReported) {
    // Mission 1 is changed because opening the window already shows its details, so both reports
    // come without choosing a row.
    Scenarios[1].WorldCode = 15;
    Scenarios[1].AttitudeBias = 101;
    Open();
    // An assertion that ends the test, because the next lines index both messages. The world code
    // is reported before the bias.
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_NE(dialogs.Messages[0].Text.find("15"), std::string::npos);
    EXPECT_NE(dialogs.Messages[1].Text.find("101"), std::string::npos);
}

TEST_F(MissionSelectionTest, SelectOnRowOneStartsTheTutorial) {
    // Switched off first, so that finding them running afterwards proves that the selection
    // started them.
    for (Timer* timer : {&hub.Timer1, &station.Timer1, &market.Timer1, &briefing.Timer1})
        timer->SetEnabled(false);
    Open();
    missions.btSELECT.OnClick();
    EXPECT_EQ(GameState.TutorialActive, 1);
    EXPECT_EQ(GameState.ScenarioNumber, 1);
    EXPECT_EQ(GameState.MissionName, Scenarios[1].Name);
    for (Timer* timer : {&hub.Timer1, &station.Timer1, &market.Timer1, &briefing.Timer1})
        EXPECT_TRUE(timer->Enabled());
    EXPECT_FALSE(missions.Visible());
    EXPECT_TRUE(characters.Visible());
    // The details bitmap is released once the window is left.
    EXPECT_TRUE(missions.MissionDetailsBitmap.Empty());
}

TEST_F(MissionSelectionTest, SelectOnAnotherRowClearsTheTutorial) {
    // Set beforehand, so a 0 afterwards has to be written by the selection and is not just the
    // reset value.
    GameState.TutorialActive = 1;
    hub.Timer1.SetEnabled(false);
    Open();
    missions.DGsc1.SetRow(3);
    missions.btSELECT.OnClick();
    EXPECT_EQ(GameState.TutorialActive, 0);
    EXPECT_EQ(GameState.ScenarioNumber, 3);
    // StartCash counts in thousands, while GameState.Cash holds single units.
    EXPECT_EQ(GameState.Cash, Scenarios[3].StartCash * 1000);
    EXPECT_FALSE(hub.Timer1.Enabled());
    EXPECT_TRUE(characters.Visible());
}

TEST_F(MissionSelectionTest, SelectWithoutAMissionRowDoesNothing) {
    Open();
    // Missions start at row 1, so row 0 stands for no mission, and ScenarioNumber keeps the 0 of
    // the reset.
    missions.DGsc1.SetRow(0);
    missions.btSELECT.OnClick();
    EXPECT_TRUE(missions.Visible());
    EXPECT_FALSE(characters.Visible());
    EXPECT_EQ(GameState.ScenarioNumber, 0);
}

TEST_F(MissionSelectionTest, AQuickProfitShowsItsBanknoteBesideTheObjective) {
    // Finds the first quick-profit mission instead of fixing its row, so reordering the table does
    // no harm. The table must hold such a mission, and it must not be row 1, whose panel is
    // expected to show bare backdrop at this spot.
    int row = 1;
    while (Scenarios[row].Goal != GoalQuickProfit) ++row;
    Open();
    EXPECT_TRUE(NearColour(Panel(306 + 10, 3 + 5), Backdrop));
    missions.DGsc1SelectCell(row);
    EXPECT_TRUE(NearColour(Panel(306 + 10, 3 + 5), qRgb(0, 160, 0)));
}
