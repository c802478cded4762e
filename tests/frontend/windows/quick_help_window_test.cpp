/*
 * Opens the quick-help window modally, one page at a time, and looks at its picture, its
 * background and what its button asks of the shell. The page number goes in through Tag before
 * ShowModal. As that call blocks, looking and clicking are queued with a zero timer and run inside
 * its loop, and something there has to close the window for the test to continue. One window
 * serves several openings in a test, which shows what a page keeps from the one before.
 */
#include "../../platform/scoped_dialogs.h"
#include "../../platform/stage_clicks.h"
#include "../../platform/test_folder.h"
#include "frontend/windows/quick_help_window.h"
#include "platform/recording_fakes.h"
#include "platform/shell_service.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The pages are written as PNG, which loses nothing, so colours are compared exactly despite the
// .gif names.
constexpr QRgb MapPage = qRgb(200, 40, 40);
constexpr QRgb BattlePage = qRgb(40, 200, 40);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb Yellow = qRgb(255, 255, 0);

class QuickHelpTest : public ::testing::Test {
  protected:
    // Only the pictures of pages 1 and 2 are written here; a test that needs others adds them, and
    // page 3 serves as the missing one.
    void SetUp() override {
        SetShell(&shell);
        F_QHELP = &help;
        folder.Write("HELP/QHELPmap.gif", Plain(700, 525, MapPage), "PNG");
        folder.Write("HELP/QHELPcom.gif", Plain(700, 525, BattlePage), "PNG");
    }
    void TearDown() override {
        F_QHELP = nullptr;
        SetShell(nullptr);
    }
    // Opens the page modally, notes what it shows, and closes it with a click on the given widget.
    void OpenAndClickAway(i32 page, QWidget* (*target)(TF_QHELP&), QPoint at = QPoint()) {
        help.Tag = page;
        // The target and the point are captured by value, the results by reference to the fixture,
        // where the test reads them after ShowModal returns.
        QTimer::singleShot(0, [&, target, at] {
            shownVisible = help.Visible();
            help.Repaint();
            // An empty picture is noted as 0, which equals none of the page colours.
            picture = help.Image1.Picture().Empty() ? 0 : help.Image1.Picture().Image().pixel(5, 5);
            // The picture begins at x = 3, so (1, 1) lies in the margin and shows the window's own
            // background.
            background = help.BackBuffer().pixel(1, 1);
            // A default QPoint makes QTest click the centre of the widget.
            QTest::mouseClick(target(help), Qt::LeftButton, {}, at);
        });
        help.ShowModal();
    }
    static QWidget* OnPicture(TF_QHELP& window) { return window.Image1.Widget(); }
    static QWidget* OnWindow(TF_QHELP& window) { return window.Surface(); }

    ScratchGameFolder folder;
    ScopedDialogs dialogs;
    RecordingShell shell;
    TF_QHELP help;
    bool shownVisible = false;
    QRgb picture = 0, background = 0;
};

} // namespace

TEST_F(QuickHelpTest, BattlePageAfterTheMapPageOnYellowAndAClickAnywhereCloses) {
    OpenAndClickAway(1, OnPicture);
    EXPECT_TRUE(shownVisible);
    EXPECT_EQ(picture, MapPage);
    EXPECT_EQ(background, Navy);
    EXPECT_FALSE(help.Visible());
    EXPECT_EQ(help.Image1.Left(), 3);
    EXPECT_EQ(help.Image1.Width(), 700);
    EXPECT_EQ(help.Image1.Height(), 525);

    // The picture covers x = 3 to 702, so 703 is the first column beside it and the click reaches
    // the window itself.
    OpenAndClickAway(2, OnWindow, QPoint(703, 529));
    EXPECT_EQ(picture, BattlePage);
    EXPECT_EQ(background, Yellow);
    EXPECT_FALSE(help.Visible());
}

TEST_F(QuickHelpTest, UnknownPageKeepsTheLastPictureAndBackground) {
    // Page 2 goes first to leave its picture and yellow behind; page 9 must then change neither
    // and report nothing.
    OpenAndClickAway(2, OnPicture);
    OpenAndClickAway(9, OnPicture);
    EXPECT_EQ(picture, BattlePage);
    EXPECT_EQ(background, Yellow);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(QuickHelpTest, MoreHelpThatNothingCanOpenNamesThePagesFile) {
    // The file exists, so the message can only come from the refusing shell. Its content does not
    // matter, because the fake shell merely records the request.
    folder.Write("help/help.htm", Plain(1, 1, 0), "BMP");
    shell.Succeeds = false;
    help.Tag = 1;
    QTimer::singleShot(0, [&] {
        ClickOnStage(StageCentreOf(*help.sbtMoreHelp.Widget()));
        // The help button leaves the window open, so it is closed here; otherwise ShowModal would
        // not return.
        help.Close();
    });
    help.ShowModal();
    ASSERT_EQ(shell.Opened.size(), 1u);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find((folder.root / "help/help.htm").string()), std::string::npos)
        << dialogs.Messages[0].Text;
}

TEST_F(QuickHelpTest, MissingPictureIsReportedAndTheLastOneStays) {
    OpenAndClickAway(1, OnPicture);
    // The picture for page 3 was not written. The one of page 1 stays in view, and the message
    // names the file that was looked for.
    OpenAndClickAway(3, OnPicture);
    EXPECT_EQ(picture, MapPage);
    EXPECT_EQ(background, Navy);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find("QHELPbuy.gif"), std::string::npos);
}

// Clicked where the player clicks, over the picture the activation spreads across the window.
TEST_F(QuickHelpTest, MoreHelpOnEveryPageOpensTheHelpPageAndStaysOpen) {
    folder.Write("help/help.htm", Plain(1, 1, 0), "BMP");
    // Completes the set of five pictures, as a missing one would be reported and break the final
    // check for no messages.
    for (const char* picture : {"QHELPbuy.gif", "QHELPstats.gif", "QHELPbase.gif"})
        folder.Write(std::string("HELP/") + picture, Plain(700, 525, MapPage), "PNG");
    for (i32 page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        help.Tag = page;
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            ClickOnStage(StageCentreOf(*help.sbtMoreHelp.Widget()));
            // Noted before Close, since afterwards the window is hidden in any case.
            stillOpen = help.Visible();
            help.Close();
        });
        help.ShowModal();
        EXPECT_TRUE(stillOpen);
        // The shell keeps its list across the loop, so one request per page makes the count equal
        // the page number: 3 after page 3. A page that opened nothing, or opened twice, ends the
        // test here.
        ASSERT_EQ(shell.Opened.size(), static_cast<std::size_t>(page));
        EXPECT_EQ(shell.Opened.back(), (folder.root / "help/help.htm").string());
    }
    EXPECT_TRUE(dialogs.Messages.empty());
}
