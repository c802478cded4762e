/*
 * The window that sells agency stations is driven through its handlers and mouse events, then
 * judged by its pixels, its Tag and the records it changes. A test sets the cash and any existing
 * station before opening, because the window picks its captions and first choice on opening. Open
 * shows it without blocking, for checks of its looks and clicks. Modally runs it to its end, when
 * Tag holds the answer: StationPurchased or 0.
 */
#include "campaign/station_prices.h"
#include "campaign/windows/station_purchase_window.h"
#include "core/agency_stations.h"
#include "core/unit_categories.h"
#include "station_windows_fixture.h"

#include <QTimer>

namespace {

// Frame colours: lime for the chosen type, silver for one that can be chosen, red for one that is
// not offered.
constexpr QRgb Lime = qRgb(0, 255, 0), Silver = qRgb(192, 192, 192), Red = qRgb(255, 0, 0);

class StationPurchaseWindowTest : public StationWindowsTest {
  protected:
    void SetUp() override {
        StationWindowsTest::SetUp();
        // F_BaKu is a global pointer to a member of this test object, so TearDown clears it before
        // the window is destroyed.
        F_BaKu = &window;
    }
    void TearDown() override {
        F_BaKu = nullptr;
        StationWindowsTest::TearDown();
    }
    // The colour of the frame around the picture of type (on its left side).
    QRgb FrameOf(int type) const { return window.BackBuffer().pixel(36 + 70 * (type - 1) - 3, 55); }
    void Open() {
        window.Tag = 0;
        window.Show();
        window.Repaint();
    }
    void ClickType(int type) {
        // Aims at the middle of the picture: type 3 gives 36 + 140 + 25 = 201.
        window.DispatchMouseDown(MouseButton::Left, 0, 36 + 70 * (type - 1) + 25, 55);
    }
    // Opens the window modally and lets the player act once it is up.
    void Modally(const std::function<void()>& act) {
        // Queued before ShowModal, which blocks: the timer fires inside the window's own event
        // loop. Capturing by reference works because ShowModal returns only after the window has
        // closed.
        QTimer::singleShot(0, [&] {
            act();
            // Without this a refused purchase would leave the window open and ShowModal would
            // never return.
            if (window.Visible()) window.btCANCELClick();
        });
        window.Tag = 0;
        window.ShowModal();
    }

    TF_BaKu window;
};

} // namespace

TEST_F(StationPurchaseWindowTest, WithoutAStationItOffersACellToEstablish) {
    Open();
    ExpectNoMessages();
    EXPECT_EQ(window.lbNaslov.Caption(), "Establish Agency Station");
    EXPECT_EQ(window.btBUY.Caption(), "BUY");
    EXPECT_EQ(window.ChosenStationType, 1);
    EXPECT_EQ(FrameOf(1), Lime);
    for (int type = 2; type <= 5; ++type) EXPECT_EQ(FrameOf(type), Silver) << type;
    // The type pictures at half size, the details on silver, the shadow along the bottom.
    EXPECT_TRUE(NearColour(window.BackBuffer().pixel(36 + 70 + 25, 55), StationPictureColour));
    EXPECT_EQ(window.BackBuffer().pixel(345, 95), Silver);
    EXPECT_EQ(window.BackBuffer().pixel(200, 364), qRgb(0, 0, 0));
}

// With type 2 standing, types 1 and 2 are barred and the next bigger one, 3, is chosen at first.
// Clicks on a barred type or beside the pictures leave the choice as it was.
TEST_F(StationPurchaseWindowTest, ImprovingOffersOnlyBiggerTypes) {
    PlaceStation(Here, 2, false);
    Open();
    EXPECT_EQ(window.lbNaslov.Caption(), "Improve Agency Station");
    EXPECT_EQ(window.btBUY.Caption(), "IMPROVE");
    EXPECT_EQ(window.ChosenStationType, 3);
    EXPECT_EQ(FrameOf(1), Red);
    EXPECT_EQ(FrameOf(2), Red);
    EXPECT_EQ(FrameOf(3), Lime);
    ClickType(2);
    EXPECT_EQ(window.ChosenStationType, 3);
    ClickType(5);
    EXPECT_EQ(window.ChosenStationType, 5);
    EXPECT_EQ(FrameOf(3), Silver);
    EXPECT_EQ(FrameOf(5), Lime);
    // Picture 1 covers x 36 to 85 and picture 2 starts at 106, so 96 hits neither.
    window.DispatchMouseDown(MouseButton::Left, 0, 96, 55); // between two pictures
    EXPECT_EQ(window.ChosenStationType, 5);
}

TEST_F(StationPurchaseWindowTest, BuyingPaysAndAnswersOne) {
    // Type 1 costs 100000, which leaves 50000.
    GameState.Cash = 150000;
    Modally([&] { window.btBUYClick(); });
    EXPECT_EQ(window.Tag, StationPurchased);
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(GameState.Cash, 50000);
    EXPECT_EQ(Countries[Here].AgencyStationType, 1);
    ExpectNoMessages();
}

TEST_F(StationPurchaseWindowTest, TooLittleCashIsRefusedAndTheWindowStaysOpen) {
    // One short of the price of 100000.
    GameState.Cash = 99999;
    bool stillOpen = false;
    Modally([&] {
        window.btBUYClick();
        // Read inside the action, since Modally cancels the window straight afterwards.
        stillOpen = window.Visible();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(window.Tag, 0);
    EXPECT_EQ(GameState.Cash, 99999);
    EXPECT_EQ(Countries[Here].AgencyStationType, 0);
    // Stops the test here if there is no message, before the first one is read.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Not enough money");
}

TEST_F(StationPurchaseWindowTest, ABaseIsPlacedAgainForNothingToRestoreItsStrengths) {
    // Type 5 has no bigger type above it, so the window offers the same type again.
    const u8 slot = PlaceStation(Here, 5, false);
    Stations[slot].Strength[3] = 1;
    // With no cash at all, the purchase can succeed only if it costs nothing.
    GameState.Cash = 0;
    Modally([&] {
        EXPECT_EQ(window.ChosenStationType, 5);
        window.btBUYClick();
    });
    EXPECT_EQ(window.Tag, StationPurchased);
    EXPECT_EQ(GameState.Cash, 0);
    EXPECT_EQ(Stations[slot].Strength, StationTypes[5].MaxStrength);
}

TEST_F(StationPurchaseWindowTest, CancelAnswersZeroAndChangesNothing) {
    // Enough to buy, so the unchanged cash comes from cancelling and not from a refusal.
    GameState.Cash = 5000000;
    Modally([&] { window.btCANCELClick(); });
    EXPECT_EQ(window.Tag, 0);
    EXPECT_EQ(GameState.Cash, 5000000);
    EXPECT_EQ(Countries[Here].AgencyStationType, 0);
}
