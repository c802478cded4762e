/*
 * Drives the station screen the way a player does, by clicking its slots and pressing its buttons,
 * and checks pixels, captions and the shared game records. A test first posts units, then opens
 * the screen over a placed station, since the screen builds its slots from the records at that
 * point. Moves between escort and station must change a unit's posting and the free cargo
 * together. Where a window runs modally, the player's answer is queued as a zero-delay timer
 * beforehand, because the opening call doesn't return until that window closes.
 */
#include "../../platform/screen_frame.h"
#include "campaign/windows/station_purchase_window.h"
#include "campaign/windows/station_window.h"
#include "core/agency_stations.h"
#include "frontend/windows/quick_help_window.h"
#include "frontend/windows/tutorial_window.h"
#include "station_windows_fixture.h"

#include <QTest>
#include <QTimer>

namespace {

constexpr QRgb Blue = qRgb(0, 0, 255), Grey = qRgb(128, 128, 128), Red = qRgb(255, 0, 0);

class StationWindowTest : public StationWindowsTest {
  protected:
    void SetUp() override {
        StationWindowsTest::SetUp();
        // Improving a station reaches the purchase window through its global pointer, so both
        // globals must point at this fixture's windows before a test presses a button.
        F_BAZA = &screen;
        F_BaKu = &purchase;
        soldier = FirstTypeOf(5, 5);
        tank = FirstTypeOf(2, 6);
    }
    void TearDown() override {
        // The windows are members of the fixture and die with it, so the globals must not outlive
        // them.
        F_BAZA = nullptr;
        F_BaKu = nullptr;
        StationWindowsTest::TearDown();
    }
    // The station must exist before InitStationScreen reads it, and units have to be posted before
    // this call to appear in the slots. The repaint fills the pictures whose pixels the tests
    // read.
    void Open(u8 type) {
        PlaceStation(Here, type, false);
        screen.InitStationScreen();
        screen.Show();
        screen.Repaint();
    }
    // Reads the image's own picture in its own coordinates, so the result doesn't depend on where
    // the image sits or how far it is scrolled.
    static QRgb At(Image& image, int x, int y) { return image.Picture().Image().pixel(x, y); }
    static void Click(Image& image, int x, int y) {
        QTest::mouseClick(image.Widget(), Qt::LeftButton, {}, {x, y});
    }

    TF_BAZA screen;
    TF_BaKu purchase;
    u16 soldier = 0, tank = 0;
};

} // namespace

// Slots lie in two columns with a pitch of 84: the first starts at 5, the next at 5 + 84 = 89, and
// rows follow the same step. A type 1 station has two usable slots, so the third, at the left of
// the second row, is grey.
TEST_F(StationWindowTest, SlotsShowCardsEmptySlotsAndTheSlotsACellCannotUse) {
    PutUnit(1, soldier, 0);
    PutUnit(2, soldier, Here);
    Open(1);
    ExpectNoMessages();
    EXPECT_FALSE(screen.pn0.Visible());
    EXPECT_FALSE(screen.pnTRANS.Visible());
    EXPECT_EQ(screen.Screen.SelectedEscortSlot, 1);
    // Escort: the soldier's card in slot 1, an empty blue slot beside it.
    EXPECT_NE(At(screen.IM1, 8, 40), Blue);
    EXPECT_EQ(At(screen.IM1, 89 + 2, 40), Blue);
    EXPECT_EQ(At(screen.IM1, 89 + 10, 89 + 10), qRgb(255, 255, 0)); // the diagonal of an empty slot
    // Station: the posted soldier, one usable empty slot, the rest grey.
    EXPECT_NE(At(screen.Im2, 8, 40), Blue);
    EXPECT_EQ(At(screen.Im2, 89 + 2, 40), Blue);
    EXPECT_EQ(At(screen.Im2, 5 + 2, 89 + 40), Grey);
    EXPECT_EQ(At(screen.Im2, 5 + 10, 89 + 10), qRgb(255, 255, 0));
    // The selected escort slot's red frame.
    EXPECT_EQ(At(screen.IM1, 4, 40), Red);
}

TEST_F(StationWindowTest, AClickedUnitMovesToTheStationAndGivesBackItsWeight) {
    PutUnit(1, soldier, 0);
    PutUnit(2, soldier, 0);
    Open(2);
    screen.sbtTransferUnitsClick();
    EXPECT_TRUE(screen.pnTRANS.Visible());
    EXPECT_EQ(screen.sbtTransferUnits.Caption(), "Done Transfer");
    EXPECT_EQ(screen.btMOVE.Caption(), "");

    // x = 119 falls in the second column, which selects escort slot 2.
    Click(screen.IM1, 89 + 30, 30);
    EXPECT_EQ(screen.Screen.SelectedEscortSlot, 2);
    EXPECT_EQ(screen.btMOVE.Caption(), "Move to station");
    EXPECT_EQ(At(screen.IM1, 4, 40), Grey); // the old selection's frame
    EXPECT_EQ(At(screen.IM1, 89 - 1, 40), Red);
    EXPECT_EQ(At(screen.IMtrans, 20, 210), Red); // the arrows towards the station

    // Kept for both directions: the move to the station adds the soldier's weight to this figure,
    // and the move back must return to it exactly.
    const i32 freeCargo = GameState.FreeCargo;
    QTest::mouseClick(screen.btMOVE.Widget(), Qt::LeftButton);
    EXPECT_EQ(AgencyUnits[2].StationCountry, Here);
    EXPECT_EQ(GameState.FreeCargo, freeCargo + static_cast<i32>(UnitCatalogue[soldier].Weight));
    EXPECT_EQ(At(screen.IM1, 89 + 2, 40), Blue);
    EXPECT_NE(At(screen.Im2, 8, 40), Blue);
    EXPECT_EQ(At(screen.IMtrans, 20, 210), Grey);

    // Selecting a station slot clears the escort selection, so the move button has one direction
    // at a time.
    Click(screen.Im2, 30, 30);
    EXPECT_EQ(screen.Screen.SelectedStationSlot, 1);
    EXPECT_EQ(screen.Screen.SelectedEscortSlot, 0);
    EXPECT_EQ(screen.btMOVE.Caption(), "Move to escort");
    screen.btMOVEClick();
    EXPECT_EQ(AgencyUnits[2].StationCountry, 0);
    EXPECT_EQ(GameState.FreeCargo, freeCargo);
    ExpectNoMessages();

    screen.sbtTransferUnitsClick();
    EXPECT_FALSE(screen.pn0.Visible());
    EXPECT_EQ(screen.sbtTransferUnits.Caption(), "Transfer Units");
}

TEST_F(StationWindowTest, TheLabelUnderTheSlotsLetsTheBackgroundShowThroughItsWhite) {
    QImage label = Plain(284, 30, qRgb(90, 90, 20));
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 30; ++y) label.setPixel(x, y, qRgb(255, 255, 255));
    // The picture has to be in the folder before Open for the screen to draw it.
    folder.Write("SLI/SCR/BAZ/BZlabH.BMP", label, "BMP");
    Open(1);
    ExpectNoMessages();
    const QImage& shown = screen.BackBuffer();
    // One sample lies in the label's white left part, the other in its coloured part. The first
    // may differ slightly from the background colour; the second must match exactly.
    const QRgb seeThrough = shown.pixel(50, 450), drawn = shown.pixel(200, 450);
    EXPECT_LT(std::abs(qRed(seeThrough) - qRed(StationBackground)), 16);
    EXPECT_LT(std::abs(qBlue(seeThrough) - qBlue(StationBackground)), 16);
    EXPECT_EQ(drawn, qRgb(90, 90, 20));
}

TEST_F(StationWindowTest, ACellRefusesAnArmyUnitWithAMessage) {
    PutUnit(1, tank, 0);
    Open(1);
    const i32 freeCargo = GameState.FreeCargo;
    screen.btMOVEClick(); // escort slot 1 is selected on opening
    // Stops the test here if no message came, since the next line indexes the first one.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "You can`t have Army unit in Cell");
    EXPECT_EQ(AgencyUnits[1].StationCountry, 0);
    EXPECT_EQ(GameState.FreeCargo, freeCargo);
}

TEST_F(StationWindowTest, DownScrollsTheEscortOnlyWithMoreThanEightUnits) {
    // Ten units fill five rows of two and four rows are visible, so the furthest scroll row is 5 -
    // 4 = 1. The second press down, like the second press up, moves nothing but still clicks.
    for (int slot = 1; slot <= 10; ++slot) PutUnit(slot, soldier, 0);
    Open(5);
    screen.sbtTransferUnitsClick();
    screen.BTdoleClick();
    EXPECT_EQ(screen.Screen.EscortScrollRow, 1);
    EXPECT_EQ(screen.IM1.Top(), -84);
    // One row of 84 pixels is scrolled with three pauses of 85, 255 in all.
    EXPECT_EQ(clock.waited, 3u * 85u);
    screen.BTdoleClick();
    EXPECT_EQ(screen.Screen.EscortScrollRow, 1);
    screen.BTgoreClick();
    EXPECT_EQ(screen.Screen.EscortScrollRow, 0);
    EXPECT_EQ(screen.IM1.Top(), 0);
    screen.BTgoreClick();
    EXPECT_EQ(screen.IM1.Top(), 0);
    EXPECT_EQ(sound.Played.size(), 4u); // each press clicks
}

TEST_F(StationWindowTest, EveryFrameOfTheEscortColumnsScrollReachesTheScreen) {
    for (int slot = 1; slot <= 10; ++slot) PutUnit(slot, soldier, 0);
    Open(5);
    screen.sbtTransferUnitsClick();
    // Brings the screen up to date first, so that a stale frame found later comes from the
    // scrolling. Two scrolls of three pauses give the six expected.
    TheStage().Present();
    ScreenAtEveryPause watch;
    screen.BTdoleClick();
    screen.BTgoreClick();
    EXPECT_EQ(watch.pauses, 6);
    EXPECT_EQ(watch.stale, std::vector<std::string>{});
}

// The escort column is taller than its panel: what a transfer draws on it
// stays inside the panel, and the agency panel below keeps its pixels.
TEST_F(StationWindowTest, ATransferLeavesTheAgencyPanelOnTheScreenAsItWas) {
    PutUnit(1, soldier, 0);
    PutUnit(2, soldier, 0);
    Open(2);
    ScreenAtEveryPause still; // a shown stage, its pictures taken
    screen.sbtTransferUnitsClick();
    TheStage().Present();
    const QRect agency(600, 420, 200, 180);
    // Taken in transfer mode before any move; it is compared only after the unit has returned,
    // when the records match again.
    const QImage before = OnScreen().copy(agency);
    Click(screen.IM1, 89 + 30, 30);
    QTest::mouseClick(screen.btMOVE.Widget(), Qt::LeftButton); // to the station
    TheStage().Present();
    EXPECT_EQ(PixelsApart(OnScreen(), RenderedAfresh()), 0) << WhereApart(OnScreen(), RenderedAfresh());
    Click(screen.Im2, 30, 30);
    QTest::mouseClick(screen.btMOVE.Widget(), Qt::LeftButton); // back to the escort
    TheStage().Present();
    EXPECT_EQ(AgencyUnits[2].StationCountry, 0);
    EXPECT_EQ(PixelsApart(OnScreen().copy(agency), before), 0);
    EXPECT_EQ(PixelsApart(OnScreen(), RenderedAfresh()), 0) << WhereApart(OnScreen(), RenderedAfresh());
}

TEST_F(StationWindowTest, ImprovingShowsTheNewStationAndTheScreenStaysOpen) {
    PutUnit(1, soldier, Here);
    GameState.Cash = 1000000;
    bool modal = false;
    // The two timers fire in order. This one opens the purchase window and blocks there; the
    // second runs inside that nested loop and buys, after which this one resumes, notes that the
    // station screen is still visible and closes it so ShowModal can return.
    QTimer::singleShot(0, [&] {
        screen.sbtImproveBaseClick();
        modal = screen.Visible();
        screen.sbtCloseClick();
    });
    QTimer::singleShot(0, [&] {
        // The purchase window is up by now; the player picks the Complex.
        purchase.DispatchMouseDown(MouseButton::Left, 0, 36 + 70 * 3 + 25, 55);
        purchase.btBUYClick();
    });
    PlaceStation(Here, 1, false);
    screen.InitStationScreen();
    screen.ShowModal();
    EXPECT_TRUE(modal);
    EXPECT_EQ(purchase.Tag, StationPurchased);
    EXPECT_EQ(screen.Screen.StationType, 4);
    EXPECT_EQ(screen.Screen.Capacity, 8);
    EXPECT_EQ(screen.Screen.StationSlots[1].unit, 1);
    // The net charge is 600000 - 100000 = 500000, which leaves 500000.
    EXPECT_EQ(GameState.Cash, 1000000 - (600000 - 100000));
}

TEST_F(StationWindowTest, TheTimerOpensTheTutorialChapterOnceWhileTheScreenIsUp) {
    TF_tut tutorial;
    F_tut = &tutorial;
    screen.Timer1Timer(); // hidden: nothing to do yet
    EXPECT_TRUE(screen.Timer1.Enabled());
    Open(1);
    GameState.TutorialActive = 1;
    // Stays -1 if the timer callback never runs, and becomes -2 if the tutorial isn't modal at
    // that moment.
    i32 chapter = -1;
    QTimer::singleShot(0, [&] {
        chapter = tutorial.Modal() ? tutorial.Tag : -2;
        tutorial.Close();
    });
    screen.Timer1Timer();
    EXPECT_EQ(chapter, 40);
    EXPECT_FALSE(screen.Timer1.Enabled());

    // With the tutorial inactive, a tick on the visible screen opens nothing and still switches
    // the timer off.
    screen.Timer1.SetEnabled(true);
    GameState.TutorialActive = 0;
    screen.Timer1Timer();
    EXPECT_FALSE(screen.Timer1.Enabled());
    // The tutorial window is local to this test and TearDown doesn't clear its global.
    F_tut = nullptr;
}

TEST_F(StationWindowTest, QuickHelpOpensTheStationPage) {
    TF_QHELP help;
    F_QHELP = &help;
    i32 page = -1;
    // Queued before the button press, which blocks until the help window is closed here.
    QTimer::singleShot(0, [&] {
        page = help.Modal() ? help.Tag : -2;
        help.Close();
    });
    screen.sbtQhelpClick();
    EXPECT_EQ(page, 5);
    F_QHELP = nullptr;
}
