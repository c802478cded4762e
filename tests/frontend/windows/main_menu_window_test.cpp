/*
 * Drives the main menu alone, with fakes for clock, sound, screen and shell and a scratch game
 * folder of one-coloured pictures. The fixture points the window globals at its own windows, since
 * the menu reaches the startup screen, mission selection and message box through them. Paint tests
 * read pixels from the menu's back buffer and tell a unit by the colour derived from its number.
 * Button tests click and then look at what the fakes and the other windows recorded. Where a click
 * or Show waits for another window to close, a timer queued beforehand looks at that window and
 * closes it.
 */
#include "../../campaign/card_test_records.h"
#include "../../platform/probe_form.h"
#include "../../platform/scoped_dialogs.h"
#include "../../platform/test_folder.h"
#include "campaign/unit_card_rules.h"
#include "campaign/windows/coded_message_window.h"
#include "core/game_reset.h"
#include "core/scenario_record.h"
#include "core/system_clock.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/mission_selection_window.h"
#include "frontend/windows/startup_window.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/recording_fakes.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The backdrop is stored as BMP, which keeps colours exact, so it is compared with EXPECT_EQ and
// not with Near.
constexpr QRgb Background = qRgb(30, 120, 30);

// A colour of its own for each catalogue number.
QRgb ColourOf(u16 number) {
    // Number 93 gives (133, 162, 141). Blue is at least 60 and green at least 106, so a unit's
    // colour cannot pass for the black of a frieze square.
    return qRgb(40 + number % 200, 255 - number % 150, 60 + (number * 7) % 190);
}

// Unit pictures are stored as JPEG, so a channel may come back up to 23 off.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

class MainMenuTest : public ::testing::Test {
  protected:
    // The catalogue is built once for the whole suite. Tests add or remove picture files, which
    // belong to one test's folder, and leave the types as they are.
    static void SetUpTestSuite() { BuildTestCatalogue(); }
    void SetUp() override {
        // Starts from a blank record, so that settings from an earlier test, such as the display
        // mode of the exit test, do not carry over.
        Settings = SettingsRecord{};
        SetReleaseVersion();
        Settings.StartupScreenDone = 1;
        ResetGameState();
        SetClock(&clock);
        SetSound(&sound);
        SetScreen(&screen);
        SetShell(&shell);
        F_MENI = &menu;
        F0_KARA = &kara;
        F_SCEN = &missions;
        F_PORraz = &message;
        folder.Write("SLI/SCR/FULL/paris.bmp", Plain(800, 600, Background), "BMP");
        folder.Write("SLI/SCR/LABEL/LOGO.BMP", Plain(40, 20, qRgb(250, 250, 250)), "BMP");
        folder.Write("SLI/SCR/FULL/NEBO1.JPG", Plain(364, 253, qRgb(40, 90, 160)), "JPG");
        // Item 93 is made 100 pixels wide to be over the limit of 55 and drawn at half size; the
        // others, at 40, are drawn whole.
        for (u16 n : {93, 6, 384, 397, 51, 261, 239, 170, 427}) Picture(n, n == 93 ? 100 : 40);
        // Adds the nine odd numbers from 395 to 411. The even ones stay without a picture, which
        // the friezes are tested on.
        for (u16 n = 395; n <= 411; n += 2) Picture(n, 40);
    }
    void TearDown() override {
        F_MENI = nullptr;
        F0_KARA = nullptr;
        F_SCEN = nullptr;
        F_PORraz = nullptr;
        SetShell(nullptr);
        SetScreen(nullptr);
        SetSound(nullptr);
        SetClock(nullptr);
    }
    // Writes a square picture in the type's own colour where the game looks for it; the .bin file
    // holds JPEG data. Calling it again for a number replaces the picture.
    void Picture(u16 number, int size) {
        const UnitType& type = UnitCatalogue[number];
        folder.Write("SLI/ROB/" + type.PictureFolder.Str() + "/" + type.Picture.Str() + ".bin",
                     Plain(size, size, ColourOf(number)), "JPG");
    }
    QRgb At(int x, int y) const { return menu.BackBuffer().pixel(x, y); }
    // Paints the menu and lets the failures of the paint reach their boxes.
    void Paint() {
        menu.Show();
        menu.Repaint();
        QCoreApplication::processEvents();
    }

    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    FakeClock clock;
    RecordingSound sound;
    RecordingScreen screen;
    RecordingShell shell;
    TF_MENI menu;
    TF0_KARA kara;
    TF_SCEN missions;
    TF_PORraz message;
};

} // namespace

TEST_F(MainMenuTest, StartupScreenOpensOnlyOnTheFirstActivation) {
    Settings.StartupScreenDone = 0;
    int shownOver = 0;
    // Queued before Show, which returns only after the startup screen has closed. The count proves
    // that the timer ran while that screen was up.
    QTimer::singleShot(0, [&] {
        shownOver += kara.Visible();
        kara.Timer1Timer();
    });
    menu.Show();
    EXPECT_EQ(shownOver, 1);
    EXPECT_EQ(Settings.StartupScreenDone, 1);
    EXPECT_FALSE(kara.Visible());
    EXPECT_TRUE(menu.Active());

    // Another window takes the activation away, so that the next Show activates the menu a second
    // time.
    ProbeForm other("F_other");
    other.Show();
    bool shownAgain = false;
    QTimer::singleShot(0, [&] {
        shownAgain = kara.Visible();
        // Closes a screen that opened by mistake, so the test fails instead of hanging.
        if (shownAgain) kara.Close();
    });
    menu.Show();
    // Nothing holds the second Show up, so the event loop is run here to let the timer fire before
    // its result is read.
    QTest::qWait(1);
    EXPECT_TRUE(menu.Active());
    EXPECT_FALSE(shownAgain);
    EXPECT_FALSE(menu.BTNAPRAVIZAPIS.Visible());
}

TEST_F(MainMenuTest, PaintPutsTheGridItemsAtTheirPlaces) {
    Paint();
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(At(300, 300), Background);
    // Item 1 is wider than 55 pixels and drawn at half size; the others whole.
    EXPECT_TRUE(Near(At(477 + 2, 165 + 2), ColourOf(93)));
    // Half of 100 is 50 pixels, so 48 is still inside the picture and 51 is past its edge.
    EXPECT_TRUE(Near(At(477 + 48, 165 + 48), ColourOf(93)));
    EXPECT_EQ(At(477 + 51, 165 + 2), Background);
    const std::array<u16, 9> numbers{93, 6, 384, 397, 51, 261, 239, 170, 427};
    for (int k = 2; k <= 9; ++k) {
        // The grid fills column by column with a pitch of 53: item 2 is at (477, 218), item 4 at
        // (530, 165) and item 9 at (583, 271).
        const int x = 477 + 53 * ((k - 1) / 3), y = 165 + 53 * ((k - 1) % 3);
        EXPECT_TRUE(Near(At(x + 1, y + 1), ColourOf(numbers[k - 1]))) << k;
        EXPECT_TRUE(Near(At(x + 38, y + 38), ColourOf(numbers[k - 1]))) << k;
        // A 40 pixel picture covers offsets 0 to 39, so 38 is inside and 45 lies in the gap before
        // the next item.
        EXPECT_EQ(At(x + 45, y + 45), Background) << k;
    }
    EXPECT_EQ(At(523 + 5, 345 + 5), Background); // the logo's own colour is transparent
}

TEST_F(MainMenuTest, VersionLineReadsTheVersion) {
    Paint();
    // The same text is drawn on a plain backdrop with the same canvas class and the strip compared
    // pixel by pixel, so font, colour and position must all match.
    QImage expected(800, 600, QImage::Format_RGB32);
    expected.fill(Background);
    Canvas canvas(&expected);
    canvas.Font.Name = "ARIAL";
    canvas.Font.Size = 9;
    canvas.Font.Style = fsBold;
    canvas.Font.Color = RGB(255, 0, 0);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(670, 3, "Version: 1.10.0.3");
    EXPECT_EQ(menu.BackBuffer().copy(600, 0, 200, 30), expected.copy(600, 0, 200, 30));
}

TEST_F(MainMenuTest, FriezesShowTheirItemsInBlackSquares) {
    // Two more pictures for the first frieze: 60 pixels at a quarter make 15, and 20 at half make
    // 10.
    Picture(50, 60);
    Picture(64, 20);
    Paint();
    EXPECT_TRUE(dialogs.Messages.empty());
    // Mode 0: square 0 shows type 50 at a quarter (15 x 15), square 1 the first picture from 62 (type 64, at
    // half).
    EXPECT_EQ(At(2, 571), qRgb(0, 0, 0));
    EXPECT_EQ(At(2 + 3, 571 + 3), qRgb(0, 0, 0));
    EXPECT_TRUE(Near(At(2 + 12, 571 + 12), ColourOf(50)));
    EXPECT_TRUE(Near(At(2 + 19, 571 + 19), ColourOf(50)));
    // The 10 pixel picture leaves a wider black edge than the 15 pixel one, so offset 5 is still
    // black.
    EXPECT_EQ(At(29 + 5, 571 + 5), qRgb(0, 0, 0));
    EXPECT_TRUE(Near(At(29 + 12, 571 + 12), ColourOf(64)));
    // Mode 1: 411 down to 395.
    EXPECT_TRUE(Near(At(433 + 12, 96 + 12), ColourOf(411)));
    // Squares are 27 pixels apart and this frieze goes down by two: the ninth square shows 411 - 2
    // * 8 = 395.
    EXPECT_TRUE(Near(At(433 + 27 * 8 + 12, 96 + 12), ColourOf(395)));
    // Mode 2: from 395 up, only where the picture exists.
    EXPECT_TRUE(Near(At(2 + 12, 543 + 12), ColourOf(395)));
    EXPECT_EQ(At(29 + 12, 543 + 12), Background); // 396 has no picture: not even a square
    // This frieze goes up by one, and the missing 396 keeps its place, so 397 is in the third
    // square and not the second.
    EXPECT_TRUE(Near(At(2 + 27 * 2 + 12, 543 + 12), ColourOf(397)));
}

TEST_F(MainMenuTest, WithoutUnitPicturesTheGoodsFailOnceAndTheFirstFriezeStaysBlack) {
    std::filesystem::remove_all(folder.root / "SLI/ROB");
    Paint();
    EXPECT_FALSE(dialogs.Messages.empty()); // the grid and the second frieze name their missing files
    // All 30 squares of the first frieze are drawn even without pictures; the last sample is at x
    // = 2 + 27 * 29 + 12 = 797.
    for (int i = 0; i <= 29; ++i) EXPECT_EQ(At(2 + 27 * i + 12, 571 + 12), qRgb(0, 0, 0)) << i;
    EXPECT_EQ(At(2 + 12, 543 + 12), Background);
    // A second paint must add no message, or each repaint would bring the same boxes up again.
    const std::size_t reported = dialogs.Messages.size();
    Paint();
    EXPECT_EQ(dialogs.Messages.size(), reported);
}

TEST_F(MainMenuTest, NewGameHidesTheMenuAndShowsTheMissionSelection) {
    menu.Show();
    // The marker value would be lost if the click reset the records.
    GameState.Cash = 777; // the records were reset on the way to the menu; New Game leaves them
    QTest::mouseClick(menu.sbtNEW.Widget(), Qt::LeftButton);
    EXPECT_EQ(GameState.Cash, 777);
    EXPECT_FALSE(menu.Visible());
    EXPECT_TRUE(missions.Visible());
    EXPECT_TRUE(missions.Active());
    EXPECT_EQ(sound.Played.size(), 1u);
}

TEST_F(MainMenuTest, AboutShowsTheVersionBox) {
    menu.Show();
    std::string line3;
    // The click waits until the box is closed, so the caption is read from a timer while the box
    // is up, and bt3Click then closes it.
    QTimer::singleShot(0, [&] {
        line3 = message.LB3.Caption();
        message.bt3Click();
    });
    menu.sbtABOUTClick();
    EXPECT_EQ(GameState.MessageCode, 100);
    EXPECT_EQ(line3, "Version: 1.10.0.3");
    EXPECT_TRUE(menu.Active());
}

TEST_F(MainMenuTest, HelpOpensTheHelpPage) {
    // Any bytes will do as the page, because the recording shell notes the path and opens nothing.
    folder.Write("HELP/Help.htm", Plain(1, 1, 0), "BMP");
    menu.Show();
    QTest::mouseClick(menu.sbtHelp.Widget(), Qt::LeftButton);
    ASSERT_EQ(shell.Opened.size(), 1u);
    EXPECT_EQ(shell.Opened[0], (folder.root / "HELP/Help.htm").string());
    // Unlike New Game, Help plays no sound.
    EXPECT_TRUE(sound.Played.empty());
    EXPECT_TRUE(dialogs.Messages.empty());
}

// Without a browser the click must not pass unnoticed: the box says where the page is.
TEST_F(MainMenuTest, HelpThatNothingCanOpenNamesThePagesFile) {
    folder.Write("HELP/Help.htm", Plain(1, 1, 0), "BMP");
    shell.Succeeds = false;
    menu.Show();
    QTest::mouseClick(menu.sbtHelp.Widget(), Qt::LeftButton);
    ASSERT_EQ(shell.Opened.size(), 1u);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find((folder.root / "HELP/Help.htm").string()), std::string::npos)
        << dialogs.Messages[0].Text;
    EXPECT_EQ(dialogs.Messages[0].Caption, "KRVSE");
}

TEST_F(MainMenuTest, DeveloperButtonShowsOnlyInADeveloperBuildAndSetsUpTheFolder) {
    // Set after SetUp has chosen the release version and before Show, since the button and the
    // picture check depend on it when the menu comes up.
    Settings.ReleaseMode = 0;
    BuildScenarioTable();
    std::filesystem::create_directories(folder.root / "BIN/BAZ");
    menu.Show();
    ASSERT_TRUE(menu.BTNAPRAVIZAPIS.Visible());
    // The developer's picture check names the types without a picture file; the fixture wrote 17 of them.
    int named = 0;
    for (int n = 1; n <= HighestUnitNumber; ++n) named += !UnitCatalogue[n].Name.Empty();
    const std::string blank = UnitPicturePath(UnitCatalogue[93]);
    // SetUp writes nine grid pictures and nine odd numbers, and 397 is in both: 9 + 9 - 1 = 17
    // files. Each other named type gives one message, so a picture added to SetUp changes this
    // number.
    ASSERT_EQ(dialogs.Messages.size(), static_cast<std::size_t>(named - 17));
    EXPECT_EQ(dialogs.Messages[0].Text.rfind("No pic for \\SLI\\ROB\\", 0), 0u);
    // Item 93 has its picture, so its path, cut by the four characters of the extension, may not
    // turn up in a message.
    for (const RecordedMessage& message : dialogs.Messages)
        EXPECT_EQ(message.Text.find(blank.substr(0, blank.size() - 4)), std::string::npos);
    QTest::mouseClick(menu.BTNAPRAVIZAPIS.Widget(), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(folder.root / "BIN/BAZ/NAME.OBJ"));
    int tables = 0;
    // rfind with position 0 matches at the start alone, so this counts the files whose names begin
    // with SK.
    for (const auto& entry : std::filesystem::directory_iterator(folder.root / "BIN/BAZ"))
        tables += entry.path().filename().string().rfind("SK", 0) == 0;
    EXPECT_GT(tables, 0);
}

// Ends the message loop; the test main lets later tests open modal windows again.
TEST_F(MainMenuTest, ExitSwitchesTheDisplayBackAndEndsTheProgram) {
    // Pretends that the program changed the display mode at its start and noted the former one,
    // which is what makes the exit switch back.
    Settings.ResolutionChanged = 1;
    Settings.ScreenWidth = 1024;
    Settings.ScreenHeight = 768;
    Settings.ScreenColours = 1 << 24;
    Settings.ScreenBits = 32;
    menu.Show();
    menu.sbtEXITClick();
    ASSERT_EQ(screen.Switches.size(), 1u);
    // The switch takes its colour depth from ScreenBits, 32, and not from the number of colours.
    EXPECT_EQ(screen.Switches[0], (DisplaySwitch{1024, 768, 32}));
    EXPECT_FALSE(menu.Visible());
    EXPECT_TRUE(Application.Terminated());
}
