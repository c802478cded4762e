/*
 * Opens the mission-end window in each of its modes, then judges it by sampled pixels of its back
 * buffer, by the score left in GameState and by which window follows. The fixture writes
 * flat-coloured pictures into a scratch game folder, so one pixel is enough to tell which picture
 * landed at a spot. World, agency and battle data are shared globals: a test fills them first and
 * then calls Open, since painting reads them and stores the score. Closing the window carries that
 * score on to the score table, or leads back to the menu.
 */
#include "campaign/station_prices.h"
#include "core/countries.h"
#include "frontend/mission_statistics.h"
#include "frontend/score_tables.h"
#include "frontend/windows/mission_end_window.h"
#include "frontend/windows/quick_help_window.h"
#include "score_windows_fixture.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// The fills lie far apart, so a sample cannot be mistaken for another picture: Background and
// StationColour differ by 180 in red alone, well over the tolerance of Near.
constexpr QRgb Background = qRgb(20, 20, 80);
constexpr QRgb StationColour = qRgb(200, 60, 60);
constexpr QRgb BankColour = qRgb(60, 200, 200);
constexpr QRgb BlankColour = qRgb(120, 120, 120);
// SetUp writes a picture file for Pictured and none for Unpictured, which makes the latter show
// the blank picture.
constexpr u16 Pictured = 93, Unpictured = 6;

// JPEG coding and scaling shift colours a little, so each channel may be off by up to 23; a
// difference of 24 already fails. Shapes filled directly, such as frames and black cells, are
// compared exactly instead.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

class MissionEndWindowTest : public ScoreWindowsTest {
  protected:
    // The base fixture goes first, then the shared tables are emptied so that nothing from an
    // earlier test adds cells or score. The global window pointers are aimed at this fixture's own
    // windows, because the code under test reaches them through those globals.
    void SetUp() override {
        ScoreWindowsTest::SetUp();
        ResetCargoHold();
        ResetAgencyUnits();
        ResetBattleStatsLog();
        Stations.Fill(StationRecord{});
        DefineMission(1, "First Blood", 101);
        F_pobeda = &screen;
        F_QHELP = &help;
        folder.Write("SLI/SCR/FULL/grad3.JPG", Plain(800, 600, Background), "JPG");
        folder.Write("SLI/SCR/LOV/GREENdolarM.BMP", Plain(30, 15, qRgb(0, 200, 0)), "BMP");
        folder.Write("SLI/SCR/LOV/REDdolarM.BMP", Plain(30, 15, qRgb(200, 0, 0)), "BMP");
        folder.Write("SLI/SCR/LOV/D100.JPG", Plain(100, 100, BankColour), "JPG");
        for (int type = 1; type <= 5; ++type)
            folder.Write("SLI/SCR/BAZ/B" + std::to_string(type) + ".JPG", Plain(100, 100, StationColour),
                         "JPG");
        // The name ends in .bin but the content is JPEG, as the last argument says; the same holds
        // for the unit picture below.
        folder.Write("SLI/ROB/BLANK.bin", Plain(40, 40, BlankColour), "JPG");
        const UnitType& type = UnitCatalogue[Pictured];
        pictureColour = qRgb(230, 200, 40);
        // The path is built from the catalogue entry, so the file lies wherever the catalogue says
        // the picture of this unit type is.
        folder.Write("SLI/ROB/" + type.PictureFolder.Str() + "/" + type.Picture.Str() + ".bin",
                     Plain(100, 60, pictureColour), "JPG");
        // 101 is the number given to DefineMission above; the closing tests read the same table
        // back.
        WriteEmptyScoreTable(101);

        GameState.MissionName = "First Blood";
        GameState.ScenarioNumber = 1;
        GameState.MissionGoal = 5; // a rescue: a deadline, and an objective without a picture
        GameState.GoalTarget = Pictured;
        GameState.DeadlineDay = 10;
        GameState.Day = 2;
        GameState.Hour = 6;
        GameState.InitialCapital = 1000000;
        // The profit is the cash above InitialCapital, here exactly 1234567, which the score test
        // uses again.
        GameState.Cash = 1000000 + 1234567;
        GameState.PlayerName = "Ana";
        GameState.AgencyName = "SpyCom";
    }
    // The pointers are cleared while the windows still exist; the members are destroyed only after
    // TearDown, and a pointer left set would then dangle into the next test.
    void TearDown() override {
        F_pobeda = nullptr;
        F_QHELP = nullptr;
        ScoreWindowsTest::TearDown();
    }
    // Entry 0 of the log holds the number of entries in its Value. The count is raised first and
    // the new entry goes to that index, so with a count of 2 the third event lands in entry 3.
    void Destroy(u16 type) {
        const u16 n = ++BattleStatsLog[0].Value;
        BattleStatsLog[n] = {StatsEnemyUnitDestroyed, type};
    }
    void Rob(u8 country) {
        const u16 n = ++BattleStatsLog[0].Value;
        BattleStatsLog[n] = {StatsBankRobbed, country};
    }
    QRgb At(int x, int y) const { return screen.BackBuffer().pixel(x, y); }
    // The mode travels in Tag and has to be set before Show, so that whatever showing triggers
    // already sees it.
    void Open(i32 tag) {
        screen.Tag = tag;
        screen.Show();
        screen.Repaint();
        QCoreApplication::processEvents(); // failures of the paint reach their boxes
    }

    TF_pobeda screen;
    TF_QHELP help;
    QRgb pictureColour = 0;
};

} // namespace

TEST_F(MissionEndWindowTest, TitleFollowsTheModeAndTheResult) {
    GameState.MissionResult = 1;
    Open(MissionOverMode);
    EXPECT_EQ(screen.lbPOBEDA.Caption(), "VICTORY");
    screen.Hide();
    // The same window is opened again on purpose: only because the first opening left VICTORY in
    // the label can the next check show that result 0 does not touch it.
    GameState.MissionResult = 0;
    Open(MissionOverMode); // no title for a mission that goes on: the label keeps its text
    EXPECT_EQ(screen.lbPOBEDA.Caption(), "VICTORY");
    screen.Hide();
    Open(StatisticsMode);
    EXPECT_EQ(screen.lbPOBEDA.Caption(), "STATISTICS");
}

TEST_F(MissionEndWindowTest, PaintSetsTheScoreWithItsTimeTermOnlyAfterAVictory) {
    for (int i = 0; i < 3; ++i) Destroy(Unpictured);
    const i32 destroyed = 3 * static_cast<i32>(UnitCatalogue[Unpictured].Price);
    // Both quotients are cut to whole numbers before they are added. The profit gives 1234567 /
    // 10000 = 123, and the summed price of the three units is divided by 100000 once, not unit by
    // unit.
    const i32 base = 1234567 / 10000 + destroyed / 100000;
    GameState.MissionResult = 1;
    Open(MissionOverMode);
    // 1050 is the time term for a deadline on day 10 with the clock at day 2, hour 6; changing
    // those values in SetUp changes this number.
    EXPECT_EQ(GameState.MissionScore, base + 1050);
    screen.Hide();
    // MissionResult is still 1 here, so the missing time term comes from the mode and not from the
    // result.
    Open(StatisticsMode);
    EXPECT_EQ(GameState.MissionScore, base);
    screen.Hide();
    GameState.MissionResult = 255;
    Open(MissionOverMode);
    EXPECT_EQ(GameState.MissionScore, base);
    // Any message box recorded during the three paints fails the test and shows its text.
    for (const RecordedMessage& message : dialogs.Messages) ADD_FAILURE() << message.Text;
}

TEST_F(MissionEndWindowTest, CellsShowStationsUnitsDestroyedUnitsAndBanks) {
    Countries[7].Level = 1;
    Stations[4].Country = 7;
    Stations[4].Type = 2;
    AgencyUnits[3].TypeNumber = Pictured;
    AgencyUnits[9].TypeNumber = Unpictured; // no picture file: the blank picture
    Destroy(Pictured);
    Rob(7);
    GameState.MissionResult = 1;
    Open(MissionOverMode);
    for (const RecordedMessage& message : dialogs.Messages) ADD_FAILURE() << message.Text;

    // The station picture at a quarter (25 x 25) in the first cell.
    EXPECT_TRUE(Near(At(33 + 12, 150 + 12), StationColour));
    // A picture 25 pixels wide covers offsets 0 to 24, so this samples its last column and proves
    // the width as well as the place.
    EXPECT_TRUE(Near(At(33 + 24, 150 + 20), StationColour));
    EXPECT_TRUE(Near(At(63 + 12, 150 + 12), Background)); // one station, one cell
    // The 100 x 60 unit picture at a quarter (25 x 15), centred in its black cell.
    EXPECT_EQ(At(32 + 12, 250 + 2), qRgb(0, 0, 0));
    // Fifteen picture rows centred in a cell of about 24 leave some 4 black rows above: row 2 is
    // still black, row 12 is picture.
    EXPECT_TRUE(Near(At(32 + 12, 250 + 12), pictureColour));
    // The blank picture of 40 x 40 at half size (20 x 20), centred: a black rim of 2 pixels.
    EXPECT_EQ(At(59 + 1, 250 + 12), qRgb(0, 0, 0));
    // With a rim of 2, the 20 pixels of the picture cover offsets 2 to 21, so offset 1 is rim and
    // offset 12 is picture.
    EXPECT_TRUE(Near(At(59 + 12, 250 + 12), BlankColour));
    // The destroyed unit's cell.
    EXPECT_TRUE(Near(At(32 + 12, 360 + 12), pictureColour));
    // The bank in its yellow frame.
    EXPECT_EQ(At(33 - 1, 500 + 10), qRgb(255, 255, 0));
    EXPECT_TRUE(Near(At(33 + 12, 500 + 12), BankColour));
    // The objective's sentence.
    bool objective = false;
    // Glyph positions depend on the font, so the whole strip is searched for one pure yellow
    // pixel. This proves that a sentence is there, not what it says.
    for (int x = 5; x < 200; ++x)
        for (int y = 55; y < 68; ++y) objective = objective || At(x, y) == qRgb(255, 255, 0);
    EXPECT_TRUE(objective);
    // The profit bar.
    EXPECT_EQ(At(785, 312), qRgb(0, 128, 0));
}

TEST_F(MissionEndWindowTest, ClosingAVictoryEntersTheScoreInTheMissionsTable) {
    GameState.MissionResult = 1;
    Open(MissionOverMode);
    // Taken before closing, so the comparison does not depend on what the close does to GameState.
    const i32 score = GameState.MissionScore;
    screen.btCloseClick();
    EXPECT_FALSE(screen.Visible());
    EXPECT_TRUE(scores.Visible());
    EXPECT_EQ(scores.Tag, 1);
    EXPECT_EQ(scores.lbImeSCENA.Caption(), "First Blood");
    // The table is read again, so the checks see the stored entry and not one left in memory.
    ReadScoreTable(101);
    EXPECT_EQ(ScoreTable[1].Score, score);
    EXPECT_EQ(ScoreTable[1].PlayerName, "Ana");
}

TEST_F(MissionEndWindowTest, ClosingADefeatGoesBackToTheMenuWithoutAScore) {
    GameState.MissionResult = 255;
    Open(MissionOverMode);
    screen.btCloseClick();
    EXPECT_FALSE(scores.Visible());
    EXPECT_TRUE(menu.Visible());
    EXPECT_TRUE(menu.Active());
    // Cash stood at 2234567 before the close, so the template's value can only come from a reset.
    EXPECT_EQ(GameState.Cash, GameStateTemplate.Cash); // the game was reset
    ReadScoreTable(101);
    EXPECT_EQ(ScoreTable[1].Score, 0);
}

TEST_F(MissionEndWindowTest, TheStatisticsDuringPlayReturnToTheirOpener) {
    menu.Show();
    GameState.MissionResult = 0;
    bool modal = false;
    // After the run 0 means that the inner callback never ran, and -1 that it ran while the help
    // window was not modal.
    int helpPage = 0;
    // ShowModal blocks, so the steps are queued beforehand and run inside its event loop. The
    // inner timer must be queued before the help click, because that click blocks in turn until
    // the help window closes; only then does btCloseClick end the outer loop.
    QTimer::singleShot(0, [&] {
        modal = screen.Modal();
        QTimer::singleShot(0, [&] {
            helpPage = help.Modal() ? help.Tag : -1;
            help.Close();
        });
        screen.sbtHelpClick();
        screen.btCloseClick();
    });
    screen.Tag = StatisticsMode;
    screen.ShowModal();
    EXPECT_TRUE(modal);
    EXPECT_EQ(helpPage, 4);
    EXPECT_FALSE(scores.Visible());
    EXPECT_EQ(GameState.Cash, 1000000 + 1234567); // nothing was reset
    EXPECT_TRUE(menu.Active());
}

TEST_F(MissionEndWindowTest, TheBackgroundsCreditLineIsWrittenInBlueAtTheFoot) {
    Open(StatisticsMode);
    // Small smoothed text: pixels clearly bluer than the dark background.
    int blue = 0;
    // The strip holds 13 x 295 pixels. Smoothing blends most glyph edges with the background,
    // whose blue is only 80, so a handful of strongly blue pixels is asked for and no exact
    // colour.
    for (int y = 587; y < 600; ++y)
        for (int x = 5; x < 300; ++x) blue += qBlue(At(x, y)) > 140 && qRed(At(x, y)) < 60 ? 1 : 0;
    EXPECT_GT(blue, 10);
}
