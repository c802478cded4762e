#include "../../platform/probe_form.h"
#include "../../platform/scoped_dialogs.h"
#include "../../platform/screen_frame.h"
#include "core/system_clock.h"
#include "frontend/startup_rules.h"
#include "frontend/windows/startup_window.h"
#include "platform/application.h"
#include "platform/presenting_clock.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Dark pixels in the part of the window where the notice stands.
int NoticePixels(const Form& form) {
    int dark = 0;
    const QImage& buffer = form.BackBuffer();
    for (int y = 10; y < 35; ++y)
        for (int x = 5; x < 400; ++x) dark += qGray(buffer.pixel(x, y)) < 80;
    return dark;
}

// A clock that remembers whether the notice was on the start-up screen when
// the first pause began, after the windows were put on the screen.
struct WatchingClock : FakeClock {
    const Form* watched = nullptr;
    int noticeAtFirstWait = -1;
    void Wait(std::uint32_t ms) override {
        if (watched && noticeAtFirstWait < 0) noticeAtFirstWait = NoticePixels(*watched);
        FakeClock::Wait(ms);
    }
};

class StartupScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings = SettingsRecord{};
        SetScreen(&screen);
        SetClock(&presenting); // pauses put the windows on the screen first, as in the game
        F0_KARA = &kara;
        clock.watched = &kara;
    }
    void TearDown() override {
        F0_KARA = nullptr;
        SetClock(nullptr);
        SetScreen(nullptr);
    }
    RecordingScreen screen;
    WatchingClock clock;
    PresentingClock presenting{clock};
    ScopedDialogs dialogs;
    TF0_KARA kara;
};

} // namespace

TEST_F(StartupScreenTest, FontScaleFollowsThePixelsPerInch) {
    for (const auto& [pixelsPerInch, scale] : {std::pair{96, 1.0}, {120, 0.8}, {144, 1.0}}) {
        screen.Mode.PixelsPerInch = pixelsPerInch;
        Settings.FontScale = 0.5;
        Settings.StartupScreenDone = 0;
        kara.Show();
        EXPECT_DOUBLE_EQ(Settings.FontScale, scale) << pixelsPerInch;
        EXPECT_EQ(Settings.StartupScreenDone, 1);
        kara.Hide();
    }
}

TEST_F(StartupScreenTest, OnAnEightHundredBySixHundredScreenNothingIsSwitchedOrWritten) {
    screen.Mode = {800, 600, 16, 96};
    kara.Show();
    kara.Repaint();
    EXPECT_TRUE(screen.Switches.empty());
    EXPECT_EQ(Settings.ResolutionChanged, 0);
    EXPECT_EQ(Settings.ScreenColours, 65536);
    EXPECT_EQ(NoticePixels(kara), 0);
    EXPECT_EQ(clock.waited, 0u);
}

TEST_F(StartupScreenTest, ALargerScreenIsSwitchedAfterTheNoticeWasShown) {
    screen.Mode = {1024, 768, 32, 96};
    kara.Show();
    ASSERT_EQ(screen.Switches.size(), 1u);
    EXPECT_EQ(screen.Switches[0], (DisplaySwitch{800, 600, 32}));
    EXPECT_EQ(Settings.ResolutionChanged, 1);
    EXPECT_EQ(Settings.ScreenWidth, 1024);
    EXPECT_EQ(Settings.ScreenHeight, 768);
    EXPECT_EQ(Settings.ScreenBits, 32);
    EXPECT_GT(Settings.ScreenColours, 0);
    EXPECT_GT(clock.noticeAtFirstWait, 20); // the notice was on the window during the first pause
    EXPECT_EQ(clock.waited, (1000u - 15) + (3000u - 15));
    EXPECT_TRUE(dialogs.Messages.empty());

    // The way back to the mode found at start, as Exit asks for it.
    EXPECT_TRUE(ChangeResolution(Settings.ScreenWidth, Settings.ScreenHeight, Settings.ScreenColours,
                                 Settings.ScreenBits));
    EXPECT_EQ(screen.Switches.back(), (DisplaySwitch{1024, 768, 32}));
}

// The notice, the switch and the close each wait on what the screen then shows.
TEST_F(StartupScreenTest, EveryPauseOfTheStartShowsTheScreenAsDrawn) {
    screen.Mode = {1024, 768, 32, 96};
    ScreenAtEveryPause watch;
    kara.Show();
    kara.Timer1Timer();
    EXPECT_FALSE(kara.Visible());
    EXPECT_EQ(watch.pauses, 3);
    EXPECT_EQ(watch.stale, std::vector<std::string>{});
}

TEST_F(StartupScreenTest, ClosesWhenVisibleAndEnabledEvenWhenAnotherWindowIsActive) {
    kara.Timer1Timer(); // hidden: nothing to do
    EXPECT_TRUE(kara.Enabled());
    kara.Show();
    ProbeForm other("F_other");
    other.Show();
    ASSERT_FALSE(kara.Active());
    kara.Timer1Timer();
    EXPECT_FALSE(kara.Visible());
    EXPECT_FALSE(kara.Enabled());
    EXPECT_EQ(clock.waited, 250u - 15);
}

// Ends the message loop; the test main lets later tests open modal windows again.
TEST_F(StartupScreenTest, ASwitchThatCannotStartEndsTheProgramAfterTellingThePlayer) {
    screen.Mode = {1280, 1024, 24, 96};
    screen.Succeeds = false;
    kara.Show();
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "Error");
    EXPECT_EQ(dialogs.Messages[0].Text, "Couldnt execute the application");
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.Messages[1].Text, ResolutionFailureText());
    EXPECT_EQ(Settings.ResolutionChanged, 0);
    EXPECT_FALSE(kara.Visible());
    EXPECT_TRUE(Application.Terminated());
}
