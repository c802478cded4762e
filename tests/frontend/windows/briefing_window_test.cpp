// The briefing painted from the generated game folder, and how it closes and stops its timer.
#include "../../platform/probe_form.h"
#include "../../platform/scoped_dialogs.h"
#include "campaign/windows/unit_card.h"
#include "core/game_setup.h"
#include "core/system_clock.h"
#include "core/windows/shared_images.h"
#include "frontend/windows/briefing_window.h"
#include "generated_game_folder.h"
#include "platform/bitmap.h"
#include "platform/recording_fakes.h"

#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs the briefing on global game state: SetUp points the clock, the game folder and F_misija at
// what this test uses, and TearDown takes them back before the members are destroyed, so F_misija
// does not outlive its window.
class BriefingWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path folder = GeneratedGameFolder();
        if (!fs::exists(folder / "SLI")) GTEST_SKIP() << "no generated game folder at " << folder;
        SetClock(&clock);
        // Kept before StartGameIn switches the folder, so that TearDown can put the old one back.
        savedFolder = GameFolder;
        StartGameIn(folder);
        // Units are cleared from slot 0 and stations from slot 1, so a test sees just those it
        // places itself.
        for (int slot = 0; slot <= MaxAgencyUnits; ++slot) AgencyUnits[slot].TypeNumber = 0;
        for (int slot = 1; slot <= MaxStations; ++slot) Stations[slot].Type = 0;
        GameState.MissionGoal = 1;
        GameState.GoalAmount = 300;
        GameState.BriefingCode = 0;
        F_misija = &briefing;
    }
    void TearDown() override {
        F_misija = nullptr;
        GameFolder = savedFolder;
        SetClock(nullptr);
    }
    QRgb At(int x, int y) const { return briefing.BackBuffer().pixel(x, y); }

    FakeClock clock;
    ScopedDialogs dialogs;
    std::string savedFolder;
    TF_misija briefing;
};

// The first pixel of the card that is not its see-through purple, and where.
QPoint FirstCardPixel() {
    const QImage& card = UnitCardBitmap.Image();
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if (card.pixel(x, y) != qRgb(128, 0, 128)) return {x, y};
    // An all-purple card gives this point, which the caller must rule out before using it as an
    // offset.
    return {-1, -1};
}

} // namespace

TEST_F(BriefingWindowTest, PaintsTheAgencysUnitsAndStationsWhereTheyBelong) {
    AgencyUnits[1].TypeNumber = 100;
    AgencyUnits[2].TypeNumber = 100;
    AgencyUnits[6].TypeNumber = 120;
    Stations[1].Type = 2;
    Stations[1].Country = 5;
    briefing.Show();
    briefing.Repaint();
    EXPECT_TRUE(dialogs.Messages.empty());

    // Draws the expected card afresh into the shared UnitCardBitmap; done any earlier, the
    // window's own painting could replace it.
    DrawUnitCard(120, 0, 0, 0, 1);
    const QPoint inside = FirstCardPixel();
    ASSERT_GE(inside.x(), 0);
    EXPECT_EQ(At(500 + inside.x(), 123 + inside.y()), UnitCardBitmap.Image().pixel(inside));

    // The station's picture sits under the heading at y 207, its flag over its upper left.
    Bitmap picture;
    picture.LoadFromGameFile("\\SLI\\SCR\\BAZ\\B2.JPG", 4);
    const int top = 207 + 42;
    // Compares rows 12 to 21 of the picture, leaving out the top, where the flag lies; row 12 is
    // at y 249 + 12 = 261 in the window.
    for (int y = 12; y < 22 && y < picture.Height(); y += 3)
        for (int x = 0; x < picture.Width(); x += 3)
            EXPECT_EQ(At(500 + x, top + y), picture.Image().pixel(x, y)) << x << "," << y;
    briefing.Close();
}

TEST_F(BriefingWindowTest, AClickClosesItAndGivesTheOpenerBack) {
    ProbeForm opener("F_mapa", FormKind::FullScreen);
    opener.Show();
    // Queued before ShowModal, which does not return until the window closes; the click is
    // delivered from inside that call.
    QTimer::singleShot(0,
                       [&] { QTest::mouseClick(briefing.Surface(), Qt::LeftButton, {}, QPoint(300, 200)); });
    briefing.ShowModal();
    EXPECT_FALSE(briefing.Visible());
    EXPECT_TRUE(opener.Active());
}

TEST_F(BriefingWindowTest, TimerStopsOnlyOnceSeenOutsideTheTutorial) {
    GameState.TutorialActive = 0;
    // Called directly, so no real tick is needed. The timer has to survive the first two calls,
    // unseen and then in the tutorial, and stop at the third.
    briefing.Timer1Timer();
    EXPECT_TRUE(briefing.Timer1.Enabled()) << "not yet seen";
    briefing.Show();
    GameState.TutorialActive = 1;
    briefing.Timer1Timer();
    EXPECT_TRUE(briefing.Timer1.Enabled());
    GameState.TutorialActive = 0;
    briefing.Timer1Timer();
    EXPECT_FALSE(briefing.Timer1.Enabled());
    briefing.Close();
}
