/*
 * Opens the station message and the headquarters screen and checks that their Tag decides what
 * they show. Buttons are clicked through Qt, while clicks on the form itself are dispatched with
 * coordinates. Results are read from captions, the tender list, the recorded messages and the back
 * buffer. Tenders, countries and agency units are globals, so what a test enters there is cleared
 * again.
 */
#include "../../platform/scoped_dialogs.h"
#include "campaign/windows/headquarters_window.h"
#include "campaign/windows/news_window.h"
#include "campaign/windows/station_message_window.h"
#include "core/agency_units.h"
#include "core/system_clock.h"
#include "panel_records_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
class DeveloperScreensTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { BuildPanelTables(); }
    void SetUp() override {
        PreparePanelRecords(folder);
        SetClock(&clock);
        Tenders.Fill(TenderRecord{});
        folder.Write("SLI/SCR/COMram.jpg", Plain(200, 130, qRgb(90, 90, 110)), "JPG");
    }
    void TearDown() override {
        Tenders.Fill(TenderRecord{});
        SetClock(nullptr);
    }

    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    FakeClock clock;
};
} // namespace

TEST_F(DeveloperScreensTest, StationMessageReadsItsTagAndAClickClosesIt) {
    TF_POR_ost message;
    // Three numbers are packed into one Tag in decimal places: 2, 26 and 5 become 200260005.
    message.Tag = 2 * 100000000 + 26 * 10000 + 5;
    message.Show();
    EXPECT_EQ(message.LB1.Caption(), "Your Russia Base is destroyed");
    message.DispatchMouseUp(MouseButton::Left, 0, 5, 5, true);
    EXPECT_FALSE(message.Visible());
}

TEST_F(DeveloperScreensTest, HeadquartersListsTendersAndShowsAUnitOfABox) {
    TF_HQ hq;
    // Tag 2 brings up the tender list and Tag 1 hides it. It is set while the screen is closed, as
    // Show reads it.
    hq.Tag = 2;
    hq.Show();
    EXPECT_TRUE(hq.lbTENDER.Visible());
    Countries[40].Status = 5;
    QTest::mouseClick(hq.btNOVITENDER.Widget(), Qt::LeftButton);
    EXPECT_EQ(hq.lbTENDER.Count(), 1);
    QTest::mouseClick(hq.BTobrisisve.Widget(), Qt::LeftButton);
    EXPECT_EQ(hq.lbTENDER.Count(), 0);
    Countries[40].Status = 0;
    hq.Close();

    const u8 slot = AddAgencyUnit(93, 0, 0); // a fighter: box 6
    hq.Tag = 1;
    hq.Show();
    EXPECT_FALSE(hq.lbTENDER.Visible());
    // Boxes are counted from 1 in the message but from 0 in the position, so box 6 lies five
    // pitches from the left; 10 and 3 move the point inside it.
    hq.DispatchMouseDown(MouseButton::Left, 0, TF_HQ::BoxLeft + 5 * TF_HQ::BoxPitch + 10,
                         TF_HQ::PositionTop + 3);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Box 6, position 1: " + UnitCatalogue[93].Name.Str());
    EXPECT_EQ(hq.BackBuffer().pixel(700, 60), qRgb(0, 0, 255)); // the unit's card
    AgencyUnits[slot] = AgencyUnit{};
}
