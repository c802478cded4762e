/*
 * Plays through the character selection window with flat-coloured pictures in a scratch folder,
 * clicking, scrolling and confirming through the window's own handlers and reading the result from
 * its back buffer. The fixture sets up the pictures, the clock, the sound and the global window
 * pointers before a test calls Open. A test writes the name file before Open too, unless it is
 * about that file missing, since its absence brings up a message. Confirming leads on through the
 * briefing to the hub, so all three windows belong to the fixture.
 */
#include "../../platform/scoped_dialogs.h"
#include "../../platform/screen_frame.h"
#include "campaign/windows/hub_window.h"
#include "card_pictures_fixture.h"
#include "core/game_reset.h"
#include "core/system_clock.h"
#include "frontend/name_file.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/character_selection_window.h"
#include "platform/recording_fakes.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Differs from the grey, black, red and yellow looked for below, so a pixel far from it means that
// something was drawn over the background.
constexpr QRgb Backdrop = qRgb(40, 40, 90);

// A colour of its own for each character's portrait.
QRgb PortraitColour(u16 character) {
    // Character 1 gives (37, 217, 71) and character 13 gives (241, 61, 203). The factors keep the
    // channels within a byte up to 13; a fourteenth would need a red of 258.
    return qRgb(20 + 17 * character, 230 - 13 * character, 60 + 11 * character);
}

class CharacterSelectionTest : public ::testing::Test {
  protected:
    // Built once for the suite, before SetUp reads the picture names from it, so a test must leave
    // the catalogue as it found it.
    static void SetUpTestSuite() { BuildTestCatalogue(); }
    void SetUp() override {
        Settings.FontScale = 1.0;
        ResetGameState();
        ResetAgencyUnits();
        SetClock(&clock);
        SetSound(&sound);
        PrepareCardPictures(folder);
        folder.Write("SLI/SCR/cupa.JPG", Plain(800, 600, Backdrop), "JPG");
        for (const char* frame : {"SLI/SCR/LABEL/igrLAM1.BMP", "SLI/SCR/ramIGR2.bmp",
                                  "SLI/SCR/LABEL/igrLAM2.BMP", "SLI/SCR/LABEL/RAMigr.BMP"})
            folder.Write(frame, Plain(8, 8, qRgb(255, 255, 255)), "BMP");
        for (u16 n = 1; n <= CharacterCount; ++n) {
            const UnitType& type = UnitCatalogue[n];
            // The name ends in .bin while the content is JPG. JPG does not keep colours exactly,
            // which is why portraits are compared with NearColour.
            folder.Write("SLI/ROB/" + type.PictureFolder.Str() + "/" + type.Picture.Str() + ".bin",
                         Plain(80, 60, PortraitColour(n)), "JPG");
        }
        // Confirm reaches the briefing and the hub through these pointers.
        F_igrac = &characters;
        F_misija = &briefing;
        f_mapa = &hub;
    }
    // The globals are cleared while the fixture's members still exist; otherwise they would point
    // at destroyed objects until the next SetUp.
    void TearDown() override {
        F_igrac = nullptr;
        F_misija = nullptr;
        f_mapa = nullptr;
        SetSound(nullptr);
        SetClock(nullptr);
    }
    // Paints before returning, as the tests read the back buffer straight away.
    void Open() {
        characters.Show();
        characters.Repaint();
        QCoreApplication::processEvents();
    }
    QRgb At(int x, int y) const { return characters.BackBuffer().pixel(x, y); }
    // The middle of visible portrait k.
    QRgb Portrait(int k) const { return At(PortraitLeft(k) + 50, PortraitTop + 50); }
    void Click(int x, int y) { characters.DispatchMouseDown(MouseButton::Left, 0, x, y); }

    // Members are destroyed in reverse order, so the windows go before the sound, the clock, the
    // dialogs and the folder.
    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    FakeClock clock;
    RecordingSound sound;
    TF_igrac characters;
    TF_misija briefing;
    Tf_mapa hub;
};

} // namespace

TEST_F(CharacterSelectionTest, TheStripShowsTheFirstFiveWithTheLastNames) {
    SaveNameFile("Ana", "SpyCom");
    Open();
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(characters.edIMEigraca.Text(), "Ana");
    EXPECT_EQ(characters.edIMEfirme.Text(), "SpyCom");
    EXPECT_EQ(characters.edIMEigraca.MaxLength(), 18);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(NearColour(Portrait(k), PortraitColour(static_cast<u16>(k)))) << k;
    // A picture of 80 x 60 sits centred in its black square, on the grey strip.
    EXPECT_EQ(At(PortraitLeft(1) + 5, PortraitTop + 5), qRgb(0, 0, 0));
    EXPECT_EQ(At(70, 82), qRgb(128, 128, 128));
    EXPECT_EQ(characters.CharacterStripBitmap.Width(), 720);
}

TEST_F(CharacterSelectionTest, AMissingPortraitIsNamedAndTheRestOfTheStripDrawn) {
    SaveNameFile("", "");
    const UnitType& third = UnitCatalogue[3];
    // The message names the picture with backslashes and without its .bin ending, unlike the path
    // removed below.
    const std::string picture = "\\SLI\\ROB\\" + third.PictureFolder.Str() + "\\" + third.Picture.Str();
    std::filesystem::remove(folder.root /
                            ("SLI/ROB/" + third.PictureFolder.Str() + "/" + third.Picture.Str() + ".bin"));
    Open();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages.front().Text, "No pic for " + GameFolder + picture);
    // The square itself is still drawn, and the failure does not stop the portraits after it.
    EXPECT_EQ(Portrait(3), qRgb(0, 0, 0));
    EXPECT_TRUE(NearColour(Portrait(4), PortraitColour(4)));
}

TEST_F(CharacterSelectionTest, AMissingNameFileIsReportedAndTheEditsKeepTheirNames) {
    // Set before Open, since opening is when the name file is read.
    characters.edIMEigraca.SetText("Kept");
    Open();
    ASSERT_FALSE(dialogs.Messages.empty());
    EXPECT_NE(dialogs.Messages.front().Text.find("NAME.OBJ"), std::string::npos);
    EXPECT_EQ(characters.edIMEigraca.Text(), "Kept");
}

TEST_F(CharacterSelectionTest, AClickHighlightsThePortraitAndShowsTheCards) {
    SaveNameFile("", "");
    Open();
    Click(330, 120); // the third portrait
    EXPECT_EQ(characters.SelectedCharacter, 3);
    const int x = PortraitLeft(3);
    // Three pixels left of the portrait lies its frame, red when chosen.
    EXPECT_EQ(At(x - 3, 120), qRgb(255, 0, 0));
    EXPECT_FALSE(NearColour(At(521 + 37, 445 + 30), Backdrop)); // the picture card
    EXPECT_FALSE(NearColour(At(606 + 10, 445 + 10), Backdrop)); // the character card
    Click(100, 120);
    EXPECT_EQ(characters.SelectedCharacter, 1);
    EXPECT_EQ(At(x - 3, 120), qRgb(128, 128, 128)); // the old frame is grey again
    Click(100, 200);                                // below the strip
    EXPECT_EQ(characters.SelectedCharacter, 1);
}

TEST_F(CharacterSelectionTest, ScrollingSlidesOnePortraitAndClearsTheChoice) {
    SaveNameFile("", "");
    Open();
    Click(100, 120);
    characters.sbtDesno.OnClick();
    EXPECT_EQ(characters.FirstVisibleCharacter, 1);
    EXPECT_EQ(characters.SelectedCharacter, 0);
    // After one step, place k shows character k + 1.
    EXPECT_TRUE(NearColour(Portrait(5), PortraitColour(6)));
    EXPECT_TRUE(NearColour(Portrait(1), PortraitColour(2)));
    // A slide pauses at least three times for 35, counted by the fake clock.
    EXPECT_GE(clock.waited, 3u * 35u);
    characters.sbtIzabraoIgraca.OnClick(); // nothing chosen: Confirm does nothing
    EXPECT_TRUE(characters.Visible());

    characters.sbtLEVO.OnClick();
    EXPECT_EQ(characters.FirstVisibleCharacter, 0);
    EXPECT_TRUE(NearColour(Portrait(1), PortraitColour(1)));
    characters.sbtLEVO.OnClick(); // already at the start
    EXPECT_EQ(characters.FirstVisibleCharacter, 0);
    // More clicks than there are steps: the strip stops at 8, where the fifth place shows
    // character 8 + 5 = 13.
    for (int k = 0; k < 10; ++k) characters.sbtDesno.OnClick();
    EXPECT_EQ(characters.FirstVisibleCharacter, 8);
    EXPECT_TRUE(NearColour(Portrait(5), PortraitColour(13)));
}

TEST_F(CharacterSelectionTest, EveryFrameOfTheSlideReachesTheScreen) {
    SaveNameFile("", "");
    Open();
    ScreenAtEveryPause watch;
    characters.sbtDesno.OnClick();
    characters.sbtLEVO.OnClick();
    // Without a lower bound the next check would also pass if no pause had been watched at all.
    // Two slides of three pauses make 6.
    EXPECT_GE(watch.pauses, 6);
    EXPECT_EQ(watch.stale, std::vector<std::string>{});
}

TEST_F(CharacterSelectionTest, ChoosingAnAgencyNameFillsTheEdit) {
    SaveNameFile("", "");
    Open();
    EXPECT_EQ(characters.cnIMEkompanije.Count(), 16);
    characters.cnIMEkompanije.SetItemIndex(3);
    // Setting the index is followed by a call of the handler by hand, as a choice in the list
    // would do. Indexes count from 0, so 15 is the last of the 16 entries, and it empties the
    // edit.
    characters.cnIMEkompanije.OnChange();
    EXPECT_EQ(characters.edIMEfirme.Text(), "MI-7 Inc.");
    characters.cnIMEkompanije.SetItemIndex(15);
    characters.cnIMEkompanije.OnChange();
    EXPECT_EQ(characters.edIMEfirme.Text(), "");
}

TEST_F(CharacterSelectionTest, ConfirmMakesTheAgencyAndGoesOnThroughTheBriefing) {
    SaveNameFile("", "");
    Open();
    Click(540, 120); // the fourth
    characters.edIMEigraca.SetText("Mara Lind");
    characters.edIMEfirme.SetText("Spy Tech");
    bool briefedModally = false;
    // The briefing runs modally inside the Confirm handler, so the handler does not return until
    // it is closed. The timer is set first and fires in the briefing's own event loop, where it
    // notes the state and closes the window.
    QTimer::singleShot(0, [&] {
        briefedModally = briefing.Modal() && characters.Visible();
        briefing.Close();
    });
    characters.sbtIzabraoIgraca.OnClick();
    EXPECT_TRUE(briefedModally);
    // The chosen character becomes the agency's first unit.
    EXPECT_EQ(AgencyUnits[0].TypeNumber, 4);
    EXPECT_EQ(GameState.PlayerName, "Mara Lind");
    EXPECT_EQ(GameState.AgencyName, "Spy Tech");
    const NameFileNames saved = LoadNameFile();
    EXPECT_EQ(saved.PlayerName, "Mara Lind");
    EXPECT_EQ(saved.AgencyName, "Spy Tech");
    EXPECT_FALSE(characters.Visible());
    EXPECT_TRUE(hub.Visible());
    // The strip's bitmap is given up once the choice is made.
    EXPECT_TRUE(characters.CharacterStripBitmap.Empty());
}

TEST_F(CharacterSelectionTest, ANameFileThatCannotBeWrittenStillStartsTheGame) {
    SaveNameFile("", "");
    Open();
    Click(100, 120);
    characters.edIMEigraca.SetText("Mara");
    // The file has to go first, as a folder cannot be made under a name already taken. Writing the
    // names then fails, which must cost the player a message and not the game.
    std::filesystem::remove(NameFilePath());
    std::filesystem::create_directory(NameFilePath()); // a folder in the file's place
    QTimer::singleShot(0, [&] { briefing.Close(); });
    characters.sbtIzabraoIgraca.OnClick();
    ASSERT_FALSE(dialogs.Messages.empty());
    EXPECT_EQ(GameState.PlayerName, "Mara");
    EXPECT_EQ(AgencyUnits[0].TypeNumber, 1);
    EXPECT_TRUE(hub.Visible());
}

TEST_F(CharacterSelectionTest, TheTutorialMarksTheScreenWithTwoBadgesAndItsHelpLines) {
    SaveNameFile("", "");
    Open();
    // Both places are checked without the tutorial first, so the red found later can come only
    // from the badges.
    EXPECT_NE(At(220, 2), qRgb(255, 0, 0));
    EXPECT_NE(At(300, 557), qRgb(255, 0, 0));
    GameState.TutorialActive = 1;
    characters.Repaint();
    EXPECT_EQ(At(220, 2), qRgb(255, 0, 0));
    EXPECT_EQ(At(300, 557), qRgb(255, 0, 0));
    int yellow = 0;
    // Counts pure yellow along one row through the text. Smoothed letter edges are mixed colours,
    // so the check asks for a few such pixels and not for an exact number.
    for (int x = 300; x < 500; ++x) yellow += At(x, 578) == qRgb(255, 255, 0);
    EXPECT_GT(yellow, 5) << "the CONFIRM line under the lower badge";
}
