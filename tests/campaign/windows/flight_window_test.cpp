// The flight animation in a scratch folder of one-colour pictures: where the
// plane ends, the interceptor, the waits, and a missing picture.
#include "../../platform/scoped_dialogs.h"
#include "../../platform/screen_frame.h"
#include "../../platform/test_folder.h"
#include "campaign/windows/flight_window.h"
#include "core/game_reset.h"
#include "core/system_clock.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb Sky = qRgb(40, 90, 200);
constexpr QRgb Plane = qRgb(250, 250, 0);
constexpr QRgb PlaneBack = qRgb(0, 250, 250);
constexpr QRgb Enemy = qRgb(250, 0, 0);
constexpr QRgb SeeThrough = qRgb(255, 0, 255);

// A picture of one colour whose bottom left pixel is its see-through colour.
QImage Sprite(int width, int height, QRgb colour) {
    QImage image = Plain(width, height, colour);
    image.setPixel(0, height - 1, SeeThrough);
    return image;
}

bool Near(QRgb a, QRgb b) {
    // Adds the differences of the three channels, which leaves room for the small changes JPG
    // makes to the sky. The closest of the test colours, such as Sky and PlaneBack, are 250 apart
    // (40 + 160 + 50), far over the limit of 40.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 40;
}

class FlightWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetAgencyUnits();
        SetClock(&clock);
        folder.Write("SLI/SCR/NEBO.jpg", Plain(451, 285, Sky), "JPG");
        folder.Write("SLI/SCR/LET/AV00.BMP", Sprite(110, 60, Plane), "BMP");
        folder.Write("SLI/SCR/LET/RAV00.BMP", Sprite(110, 60, PlaneBack), "BMP");
        for (int n = 1; n <= 3; ++n)
            folder.Write("SLI/SCR/LET/EN" + std::to_string(n) + ".BMP", Sprite(60, 30, Enemy), "BMP");
    }
    void TearDown() override { SetClock(nullptr); }
    void Fly(i32 tag) {
        flight.Tag = tag;
        // Returns only when the flight has closed itself, so the checks after Fly read the last
        // picture, which the back buffer still holds.
        flight.ShowModal();
    }
    QRgb At(int x, int y) const { return flight.BackBuffer().pixel(x, y); }

    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    FakeClock clock;
    TF_LET flight;
};

} // namespace

TEST_F(FlightWindowTest, AFullFlightCrossesTheSkyAndCloses) {
    Fly(14);
    EXPECT_FALSE(flight.Visible());
    EXPECT_FALSE(flight.Timer1.Enabled());
    EXPECT_TRUE(dialogs.Messages.empty());
    // 30 steps of 40 ms each, each pause 15 ms short.
    EXPECT_EQ(clock.waited, 30u * 25);
    // The plane starts at x 20 and moves 10 pixels a step, so 30 steps leave its left edge at 320,
    // and x 319 is the nearest column behind it.
    EXPECT_TRUE(Near(At(320 + 50, 40), Plane));
    EXPECT_TRUE(Near(At(319, 40), Sky)) << "the sky comes back behind the plane";
    EXPECT_TRUE(Near(At(20 + 50, 40), Sky));
    EXPECT_TRUE(Near(At(450 - 2, 100), qRgb(0, 0, 0))) << "the shadow on the right";
}

TEST_F(FlightWindowTest, AnInterceptionShowsTheInterceptorAndItsWarning) {
    Fly(23);
    // Twenty-four steps wait 600 ms and carry the plane 240 pixels; the further waits bring the
    // sum to 1745.
    EXPECT_EQ(clock.waited, 24u * 25 + 60 + 1085);
    const int end = 20 + 240;
    EXPECT_TRUE(Near(At(end + 20, 40), Plane));
    EXPECT_TRUE(Near(At(end + 90 + 40, 30), Enemy)) << "the interceptor ahead of the plane";
    // The count stops at x 260, where the plane begins, so the interceptor further right adds
    // nothing to it.
    int red = 0;
    for (int y = 10; y < 20; ++y)
        for (int x = 160; x < end; ++x) red += Near(At(x, y), Enemy);
    EXPECT_GT(red, 20) << "INTERCEPT!";
}

TEST_F(FlightWindowTest, TheWayBackFliesLeftFromWhereThePlaneWasStopped) {
    Fly(43);
    // The same 24 steps are flown back from x 260 to x 20. The point at x 135 lies just beyond the
    // plane's right edge, 20 + 110, where the sky must be restored.
    EXPECT_EQ(clock.waited, 60u + 24 * 25);
    EXPECT_TRUE(Near(At(20 + 50, 40), PlaneBack));
    EXPECT_TRUE(Near(At(20 + 110 + 5, 40), Sky));
    EXPECT_TRUE(Near(At(260 + 90 + 50, 30), Enemy)) << "the interceptor stays where it was met";
}

TEST_F(FlightWindowTest, AFlightGoingOnAfterALateInterceptionEndsWhereAFullFlightEnds) {
    Fly(33);
    // Starts at x 260, so six steps of 10 pixels reach 320, the end of a full flight.
    EXPECT_EQ(clock.waited, 6u * 25);
    EXPECT_TRUE(Near(At(320 + 50, 40), Plane));
    EXPECT_TRUE(Near(At(320 + 110 + 5, 40), Sky)) << "the plane stops at the end of the way";
}

TEST_F(FlightWindowTest, AMissingPlanePictureIsReportedAndTheFlightWindowCloses) {
    std::filesystem::remove(folder.root / "SLI/SCR/LET/AV00.BMP");
    Fly(14);
    EXPECT_FALSE(flight.Visible());
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find("AV00"), std::string::npos) << dialogs.Messages[0].Text;
}

TEST_F(FlightWindowTest, EveryStepOfAFlightAndItsInterceptionReachesTheScreen) {
    for (i32 tag : {14, 23}) {
        ScreenAtEveryPause watch;
        Fly(tag);
        // A full flight pauses 30 times and an interception 24 times for the steps alone, so 25
        // also asks for a pause beyond those steps.
        EXPECT_GE(watch.pauses, 25) << tag;
        EXPECT_EQ(watch.stale, std::vector<std::string>{}) << tag;
    }
}
