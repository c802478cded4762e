// The journey screen in the generated game folder: when it offers travel,
// what cancelling keeps, and a journey flown from it to the end.
#include "../../frontend/windows/game_folder_session.h"
#include "campaign/journey_rules.h"
#include "campaign/windows/flight_window.h"
#include "campaign/windows/journey.h"
#include "campaign/windows/journey_window.h"
#include "core/country_record.h"
#include "core/game_clock.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr u8 Norway = 1, Sweden = 2;

class JourneyWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path folder = GeneratedGameFolder();
        // A skip leaves session null; TearDown still runs, and resetting an empty pointer does
        // nothing.
        if (!fs::exists(folder / "SLI")) GTEST_SKIP() << "no generated game folder at " << folder;
        session = std::make_unique<GameFolderSession>(folder);
        for (int c = 1; c <= MaxCountries; ++c) {
            Countries[c].Status = 0;
            Countries[c].Attitude = 100; // no interception on the way
        }
        GameState.ThreatLevel = 0;
        GameState.CurrentCountry = Norway;
        GameState.TravelSpeed = 400;
        GameState.Day = 3, GameState.Hour = 8, GameState.Minute = 0;
        DayOfLastCycle = 3;
        GameState.DeadlineDay = 100;
    }
    void TearDown() override { session.reset(); }

    // Opens the journey screen for the destination and, once it is painted,
    // clicks at a point of it: the TRAVEL button or elsewhere.
    void OpenAndClick(u8 destination, bool travel) {
        // Queued first, because OpenJourneyScreen returns only after the screen has closed; the
        // timer fires inside that wait. A click at (130, 100) falls beside the button and closes
        // the screen without a journey.
        QTimer::singleShot(0, [travel] {
            F_PUT->Repaint();
            if (travel)
                QTest::mouseClick(F_PUT->sbtPUTUJ.Widget(), Qt::LeftButton);
            else
                QTest::mouseClick(F_PUT->Surface(), Qt::LeftButton, {}, QPoint(130, 100));
        });
        OpenJourneyScreen(destination);
    }
    // Minutes counted from day 0, so that times compare across midnight: day 3 at 8:00 gives (3 *
    // 24 + 8) * 60 = 4800.
    static int ClockMinutes() { return (GameState.Day * 24 + GameState.Hour) * 60 + GameState.Minute; }
    // Counts exact yellow over the full width of the rows from top up to, but not including,
    // bottom.
    int YellowPixelsInRows(int top, int bottom) const {
        int yellow = 0;
        const QImage& screen = F_PUT->BackBuffer();
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < screen.width(); ++x) yellow += screen.pixel(x, y) == qRgb(255, 255, 0);
        return yellow;
    }

    std::unique_ptr<GameFolderSession> session;
};

} // namespace

TEST_F(JourneyWindowTest, TravelIsOfferedOnlyToAnotherCountry) {
    // Tag carries the destination and is set before Show, since the button's state is checked
    // without a paint. The window is hidden before Tag changes, so each destination gets a showing
    // of its own.
    F_PUT->Tag = Norway;
    F_PUT->Show();
    EXPECT_FALSE(F_PUT->sbtPUTUJ.Enabled());
    F_PUT->Hide();
    F_PUT->Tag = Sweden;
    F_PUT->Show();
    EXPECT_TRUE(F_PUT->sbtPUTUJ.Enabled());
    EXPECT_EQ(F_PUT->sbtPUTUJ.Caption(), "TRAVEL");
    F_PUT->Hide();
}

TEST_F(JourneyWindowTest, CancellingKeepsTheClockThoughTheFlightTimeWasShown) {
    const int before = ClockMinutes();
    OpenAndClick(Sweden, false);
    // Works the time out again from the distance and the speed of 400 set in SetUp. The check for
    // more than zero minutes keeps two all-zero times from passing as equal.
    const TravelTime shown = ComputeTravelTime(CountryDistance(Norway, Sweden), 400);
    EXPECT_EQ((TravelTime{GameState.PendingDays, GameState.PendingHours, GameState.PendingMinutes}), shown);
    EXPECT_GT(GameState.PendingHours * 60 + GameState.PendingMinutes, 0);
    // Cancelling leaves the destination in Tag, whereas the finished journey tested below leaves
    // 0.
    EXPECT_EQ(F_PUT->Tag, Sweden);
    EXPECT_EQ(ClockMinutes(), before);
    EXPECT_EQ(GameState.CurrentCountry, Norway);
    EXPECT_TRUE(session->dialogs.Messages.empty());
}

TEST_F(JourneyWindowTest, TheScreenShowsTheFlightTimeAndItsShadow) {
    F_PUT->Tag = Sweden;
    F_PUT->Show();
    F_PUT->Repaint();
    EXPECT_GT(YellowPixelsInRows(181, 196), 20) << "the flight time's yellow copy";
    EXPECT_EQ(F_PUT->BackBuffer().pixel(268, 120), qRgb(0, 0, 0));
    EXPECT_EQ(F_PUT->BackBuffer().pixel(120, 248), qRgb(0, 0, 0));
    F_PUT->Hide();
}

TEST_F(JourneyWindowTest, TravellingFliesToTheDestination) {
    // Even a friendly country's landing check meets somebody now and then:
    // this is a moment at which it meets nobody.
    session->clock.ticks = 3000;
    OpenAndClick(Sweden, true);
    // The pending fields still hold the flight time after the landing, so the clock is expected at
    // its start of 4800 minutes plus exactly that.
    const int flight = GameState.PendingHours * 60 + GameState.PendingMinutes;
    EXPECT_EQ(F_PUT->Tag, 0);
    EXPECT_FALSE(F_LET->Visible());
    EXPECT_EQ(GameState.CurrentCountry, Sweden);
    EXPECT_EQ(ClockMinutes(), (3 * 24 + 8) * 60 + flight);
    EXPECT_EQ(GameState.MayActHere, 1);
    EXPECT_EQ(MapReady, 1);
    EXPECT_GT(session->clock.waited, 0u) << "the flight was animated";
    EXPECT_TRUE(session->dialogs.Messages.empty()) << session->dialogs.Messages.front().Text;
}

TEST_F(JourneyWindowTest, ADestinationOffTheMapIsReportedAndNeverTravelledTo) {
    // Country 0 lies outside the range 1 to MaxCountries. The TRAVEL button is clicked all the
    // same, and the message, the country and the clock show that no journey took place.
    OpenAndClick(0, true);
    QCoreApplication::processEvents(); // the box asked for by the paint comes after it
    ASSERT_FALSE(session->dialogs.Messages.empty());
    EXPECT_EQ(session->dialogs.Messages[0].Text, " U52PUT NEMA DES T ZEMLJU");
    EXPECT_EQ(GameState.CurrentCountry, Norway);
    EXPECT_EQ(ClockMinutes(), (3 * 24 + 8) * 60);
}
