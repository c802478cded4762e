/*
 * Drives the escort screen through its handlers and mouse presses, then reads back the agency's
 * units, the game state and the pixels of the back buffer. The fixture makes a scratch game folder
 * with plain pictures, puts the player's character in the agency and points the globals F_pratnja
 * and F_PORraz at its own two windows. A test adds its units with Escort before Open, which lays
 * out, shows and paints the screen. Repair and sale wait for a reply in the coded message window,
 * so the reply is queued with Answer before the handler is called.
 */
#include "../../platform/scoped_dialogs.h"
#include "../../platform/screen_frame.h"
#include "campaign/escort_rules.h"
#include "campaign/windows/coded_message_window.h"
#include "campaign/windows/escort_window.h"
#include "core/agency_units.h"
#include "core/countries.h"
#include "core/game_reset.h"
#include "core/scenario_record.h"
#include "core/system_clock.h"
#include "panel_records_fixture.h"
#include "platform/picture_cache.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr u16 F16A = 93, Boeing737 = 180, Lieutenant = 1;
// The tests tell the grid's places apart by these two: a card's frame is blue, a place without a
// card grey.
constexpr QRgb Grey = qRgb(128, 128, 128);
constexpr QRgb Blue = qRgb(0, 0, 255);

class EscortWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildPanelTables(); }
    void SetUp() override {
        PreparePanelRecords(folder);
        Settings.ReleaseMode = 1;
        SetClock(&clock);
        SetSound(&sound);
        folder.Write("SLI/SCR/FULL/GRAD2.JPG", Plain(800, 600, qRgb(30, 30, 60)), "JPG");
        folder.Write("SLI/SCR/FULL/NEBO1.JPG", Plain(364, 253, qRgb(40, 90, 160)), "JPG");
        for (const char* label : {"LUK", "PRbox", "PRlamD", "PRlamL", "lamH1", "RAMme", "labESC"})
            folder.Write(std::string("SLI/SCR/LABEL/") + label + ".BMP", Plain(14, 12, qRgb(255, 255, 255)),
                         "BMP");
        folder.Write("SLI/SCR/TRAM.bmp", Plain(85, 50, qRgb(90, 90, 110)), "BMP");
        const UnitType& character = UnitCatalogue[Lieutenant];
        folder.Write("SLI/ROB/" + character.PictureFolder.Str() + "/" + character.Picture.Str() + ".bin",
                     Plain(50, 50, qRgb(200, 150, 100)), "JPG");
        // The character is added first, so the units a test adds afterwards start at slot 1, which
        // is also the grid's entry 1.
        AddAgencyUnit(Lieutenant, OwnCharacterMode, 0);
        GameState.CurrentCountry = 5;
        GameState.Day = 3;
        F_PORraz = &dialog;
        F_pratnja = &screen;
    }
    void TearDown() override {
        // The screen closes while the clock and sound are still set, and the globals are cleared
        // before the windows they point at are destroyed with the fixture.
        screen.Close();
        F_PORraz = nullptr;
        F_pratnja = nullptr;
        SetSound(nullptr);
        SetClock(nullptr);
    }
    void Open() {
        LayoutEscortForm();
        screen.Show();
        PaintPendingForms();
    }
    QRgb At(int x, int y) const { return screen.BackBuffer().pixel(x, y); }
    // Presses a button of the coded message as soon as it shows.
    void Answer(Button& button) {
        // A zero timer fires only once an event loop runs, which here is the loop of the message
        // window itself. Queued after the handler call, the click would come too late, since the
        // handler does not return before the reply.
        QTimer::singleShot(0, [&button] { QTest::mouseClick(button.Widget(), Qt::LeftButton); });
    }
    void Click(int x, int y) { screen.DispatchMouseDown(MouseButton::Left, 0, x, y); }
    static void Escort(int count, u16 type = F16A) {
        for (int k = 0; k < count; ++k) AddAgencyUnit(type, 0, 0);
    }

    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    FakeClock clock;
    RecordingSound sound;
    TF_PORraz dialog;
    TF_pratnja screen;
};

} // namespace

TEST_F(EscortWindowTest, GridShowsTenCardsAndScrollsOneRowForEleven) {
    // Places are 104 pixels apart both ways, two to a row and five rows high. Entry 10 is
    // therefore checked at x 27 + 104 = 131 and y 27 + 4 * 104 + 40 = 483, and an eleventh unit
    // needs a sixth row, which allows one row of scroll.
    Escort(11);
    Open();
    EXPECT_EQ(At(27, 67), Blue);                  // entry 1's frame
    EXPECT_EQ(At(27 + 104, 27 + 416 + 40), Blue); // entry 10
    EXPECT_EQ(At(20, 20), Grey);
    EXPECT_EQ(screen.btGORE.Top(), 547);
    EXPECT_EQ(screen.btDOLE.Top(), 575);

    screen.btGOREClick(); // nothing above
    EXPECT_EQ(EscortScrollRow, 0);
    screen.btDOLEClick();
    EXPECT_EQ(EscortScrollRow, 1);
    EXPECT_EQ(clock.waited, 3u * 35u);            // three frames of Delay(50)
    EXPECT_EQ(At(27, 27 + 416 + 40), Blue);       // entry 11 on the left of the bottom row
    EXPECT_EQ(At(27 + 104, 27 + 416 + 40), Grey); // nothing on its right
    screen.btDOLEClick();
    EXPECT_EQ(EscortScrollRow, 1);
    screen.btGOREClick();
    EXPECT_EQ(EscortScrollRow, 0);
    EXPECT_EQ(At(27 + 104, 27 + 416 + 40), Blue);
}

TEST_F(EscortWindowTest, EveryFrameOfTheGridsScrollReachesTheScreen) {
    Escort(11);
    Open();
    // Created after Open, so the count covers the two scrolls alone: three frames down and three
    // up.
    ScreenAtEveryPause watch;
    screen.btDOLEClick();
    screen.btGOREClick();
    EXPECT_EQ(watch.pauses, 6);
    EXPECT_EQ(watch.stale, std::vector<std::string>{});
}

TEST_F(EscortWindowTest, SelectingShowsTheCardsAndEnablesRepairOnlyWhenDamaged) {
    Escort(2);
    AgencyUnits[2].Strength[3] = 0;
    Open();
    Click(40, 60);
    EXPECT_EQ(EscortSelectedUnit, 1);
    EXPECT_FALSE(screen.sbtREPAIR.Enabled());
    EXPECT_EQ(At(244, 170), Blue); // the unit's card
    EXPECT_EQ(At(419, 160), Blue); // its info card
    Click(150, 60);
    EXPECT_EQ(EscortSelectedUnit, 2);
    EXPECT_TRUE(screen.sbtREPAIR.Enabled());
    Click(40, 300); // an empty place
    EXPECT_EQ(EscortSelectedUnit, 2);
}

TEST_F(EscortWindowTest, RepairAsksFirstAndRefusesWithoutTheCash) {
    Escort(1);
    AgencyUnits[1].Strength[3] = 0;
    Open();
    Click(40, 60);
    const i32 cost = RepairCost(1);
    ASSERT_GT(cost, 0);
    // One short of the price: the question is still asked, and only after the yes does the
    // shortage message come, with the damage left as it was. Cash equal to the cost, tried below,
    // is enough and leaves 0.
    GameState.Cash = cost - 1;
    Answer(dialog.BT1);
    screen.sbtREPAIRClick();
    EXPECT_EQ(GameState.MessageCode, 20);
    EXPECT_EQ(GameState.MessageParam2, cost);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "NOT ENOUGH MONEY FOR REPAIR");
    EXPECT_EQ(AgencyUnits[1].Strength[3], 0);

    GameState.Cash = cost;
    Answer(dialog.BT2); // NO
    screen.sbtREPAIRClick();
    EXPECT_EQ(GameState.Cash, cost);

    Answer(dialog.BT1);
    screen.sbtREPAIRClick();
    EXPECT_EQ(GameState.Cash, 0);
    EXPECT_EQ(AgencyUnits[1].Strength, UnitCatalogue[F16A].Strength);
    EXPECT_FALSE(screen.sbtREPAIR.Enabled());
}

TEST_F(EscortWindowTest, SaleLeavesTheGreyPlaceAndTheOtherCardsWhereTheyWere) {
    Escort(3);
    Open();
    Click(150, 60); // entry 2
    GameState.Cash = 0;
    Answer(dialog.BT2); // NO keeps the unit
    screen.sbtProdajClick();
    EXPECT_EQ(AgencyUnits[2].TypeNumber, F16A);
    EXPECT_EQ(EscortSelectedRow, 2);

    Answer(dialog.BT1);
    screen.sbtProdajClick();
    EXPECT_EQ(GameState.MessageCode, 10);
    EXPECT_EQ(GameState.Cash, EscortSalePrice(F16A));
    // Type number 0 marks the slot as empty. Entry 3 is still drawn in its own place in the second
    // row, at y 27 + 104 + 40 = 171, and the gap at x 131 takes no selection.
    EXPECT_EQ(AgencyUnits[2].TypeNumber, 0);
    EXPECT_EQ(EscortSelectedRow, 0);
    EXPECT_EQ(At(131, 67), Grey);           // the sold card's place
    EXPECT_EQ(At(27, 67), Blue);            // entry 1 stays
    EXPECT_EQ(At(27, 27 + 104 + 40), Blue); // entry 3 did not move up
    EXPECT_EQ(At(300, 150), qRgb(0, 0, 0)); // the selected-unit area
    EXPECT_TRUE(screen.Visible());
    Click(150, 60);
    EXPECT_EQ(EscortSelectedRow, 0);
}

TEST_F(EscortWindowTest, TheOnlyCargoPlaneIsNotSold) {
    Escort(1, Boeing737);
    Open();
    Click(40, 60);
    // The refusal is told in the same message window, with bt3 as its button, and the row stays
    // selected.
    Answer(dialog.bt3);
    screen.sbtProdajClick();
    EXPECT_EQ(GameState.MessageCode, 16);
    EXPECT_EQ(GameState.MessageParam1, Boeing737);
    EXPECT_EQ(AgencyUnits[1].TypeNumber, Boeing737);
    EXPECT_EQ(EscortSelectedRow, 1);
}

TEST_F(EscortWindowTest, ASaleThatWinsTheMissionClosesTheScreen) {
    Escort(2);
    GameState.MissionGoal = GoalQuickProfit;
    GameState.GoalAmount = 0; // any profit wins
    Open();
    Click(40, 60);
    Answer(dialog.BT1);
    screen.sbtProdajClick();
    EXPECT_EQ(GameState.MissionResult, 1);
    EXPECT_FALSE(screen.Visible());
}
