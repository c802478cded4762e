/*
 * Drives real forms through showing, hiding, modal runs, clicks, paints and waits, and checks the
 * counts and flags they leave behind. A modal call blocks, so a step meant to happen during it is
 * queued with a timer beforehand and runs inside its loop. Forms share one stage, one active form
 * and one clock, so a test that installs its own clock takes it out again before it ends. Message
 * boxes are collected in a list that the checks read instead of waiting for a user.
 */
#include "core/game_clock.h"
#include "core/system_clock.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/presenting_clock.h"
#include "platform/stage.h"
#include "probe_form.h"
#include "scoped_dialogs.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace {

void Click(Form& form, QPoint at = {5, 5}) {
    QTest::mouseClick(form.Surface(), Qt::LeftButton, Qt::NoModifier, at);
}

// Runs the message loop until the step queued in it has closed the modal window.
void CloseSoon(Form& form, i32 answer) {
    // Must be queued before ShowModal is called, since the step cannot run until a loop turns. The
    // answer is captured by value because this function has returned by then; the form is captured
    // by reference and has to outlive the loop.
    QTimer::singleShot(0, [&form, answer] {
        form.Tag = answer;
        form.Close();
    });
}

TEST(Activation, ShowingActivatesAndASecondShowActivatesAgain) {
    ProbeForm a("F_A"), b("F_B");
    a.Show();
    EXPECT_EQ(a.activations, 1);
    EXPECT_EQ(ActiveForm(), &a);
    a.Show(); // already active: nothing changes
    EXPECT_EQ(a.activations, 1);
    b.Show();
    EXPECT_EQ(b.activations, 1);
    a.Show();
    // Two, because b took the activation in between; showing a form that already has it adds
    // nothing.
    EXPECT_EQ(a.activations, 2);
    EXPECT_TRUE(a.Active());
}

TEST(Activation, AModalChildThatClosesDoesNotReactivateItsOpener) {
    ProbeForm hub("f_hub", FormKind::FullScreen), escort("F_escort");
    hub.Show();
    CloseSoon(escort, 0);
    escort.ShowModal();
    EXPECT_EQ(escort.activations, 1);
    EXPECT_EQ(escort.closes, 1);
    EXPECT_FALSE(escort.Visible());
    // Still the one from hub.Show(): the hub is the active form again, yet getting there did not
    // count as an activation.
    EXPECT_EQ(hub.activations, 1);
    EXPECT_EQ(ActiveForm(), &hub);
}

TEST(Activation, AWindowShownAgainUnderAModalOneIsNotActivated) {
    ProbeForm hub("f_hub", FormKind::FullScreen), market("F_market", FormKind::FullScreen);
    hub.Show();
    QTimer::singleShot(0, [&] {
        hub.Hide();
        hub.Show(); // the market's close handler shows the hub again
        EXPECT_TRUE(market.Active());
        market.Close();
    });
    market.ShowModal();
    EXPECT_EQ(hub.activations, 1);
    EXPECT_TRUE(hub.Visible());
    EXPECT_TRUE(hub.Active());
}

TEST(Activation, ClickingBetweenTwoVisibleWindowsActivatesEachTime) {
    ProbeForm scores("F_scores", FormKind::FullScreen), profit("F_profit", FormKind::Borderless);
    scores.Show();
    profit.Show();
    Click(scores);
    Click(profit);
    Click(scores);
    Click(scores); // already active
    // Show gives 1, the click after profit was shown 2, the click after profit was clicked 3; the
    // last click finds the window active. Profit gets one from Show and one from its click.
    EXPECT_EQ(scores.activations, 3);
    EXPECT_EQ(profit.activations, 2);
    EXPECT_EQ(scores.clicks, 3);
}

TEST(Activation, AModalWindowBlocksInputToTheWindowsUnderIt) {
    ProbeForm hub("f_hub", FormKind::FullScreen), dialog("F_dialog");
    hub.Show();
    QTimer::singleShot(0, [&] {
        Click(hub);
        Click(dialog);
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_EQ(hub.clicks, 0);
    EXPECT_EQ(dialog.clicks, 1);
    Click(hub); // open again after the dialog closed, and already active
    // One, not two: the click made while the dialog was open is not delivered late.
    EXPECT_EQ(hub.clicks, 1);
    EXPECT_EQ(hub.activations, 1);
}

TEST(Tags, ShowModalReturnsAfterCloseWithTheAnswerInTag) {
    ProbeForm message("F_PORraz");
    message.Tag = 7;
    CloseSoon(message, 2);
    message.ShowModal();
    EXPECT_EQ(message.Tag, 2);
    // Kept for the next use when nobody sets it.
    message.Show();
    EXPECT_EQ(message.Tag, 2);
    message.Hide();
    // A form that is already visible cannot be run modally. The Hide above matters, so that the
    // Show inside the block starts from a hidden form.
    EXPECT_THROW(
        {
            message.Show();
            message.ShowModal();
        },
        std::logic_error);
}

TEST(Tags, AModalWindowThatHidesItselfReturnsToItsOpener) {
    ProbeForm opener("F_igrac", FormKind::FullScreen), briefing("F_misija", FormKind::FullScreen);
    opener.Show();
    QTimer::singleShot(0, [&] { briefing.Hide(); });
    briefing.ShowModal();
    // Hiding ends the modal run just as closing does, but without going through the close handler.
    EXPECT_EQ(briefing.closes, 0);
    EXPECT_TRUE(opener.Active());
}

TEST(Tags, AModalWindowHiddenAndShownAgainByAWindowItOpenedStaysModal) {
    ProbeForm hub("f_mapa", FormKind::FullScreen), battle("F_COMBAT", FormKind::FullScreen);
    bool closedByThePlayer = false;
    QTimer::singleShot(0, [&] {
        // The battle hides the hub while it is open and shows it again as it closes.
        QTimer::singleShot(0, [&] {
            hub.Hide();
            hub.Show();
            battle.Close();
        });
        battle.ShowModal();
        // Queued after the battle's loop has returned, so it can run only if the hub's own loop is
        // still turning. Had the Hide and Show above ended the hub's modal run, ShowModal would
        // return with the flag still false.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(hub.Visible());
            closedByThePlayer = true;
            hub.Close();
        });
    });
    hub.ShowModal();
    EXPECT_TRUE(closedByThePlayer);
    EXPECT_FALSE(hub.Visible());
}

TEST(Errors, AnExceptionInAClickHandlerIsShownAndTheLoopGoesOn) {
    ScopedDialogs dialogs;
    ProbeForm form("F_fail");
    form.onClick = [&] {
        // The count already includes the click being handled, so the first click throws and the
        // second goes through.
        if (form.clicks == 1) throw std::runtime_error("Cannot open the picture \"X.bin\"");
    };
    form.Show();
    bool laterStepRan = false;
    QEventLoop loop;
    QTimer::singleShot(0, [&] { Click(form); });
    QTimer::singleShot(10, [&] { Click(form); });
    // The one step that ends the loop, timed after both clicks, so reaching it shows that the loop
    // outlived the exception.
    QTimer::singleShot(20, [&] {
        laterStepRan = true;
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(laterStepRan);
    EXPECT_EQ(form.clicks, 2);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "KRVSE");
    EXPECT_EQ(dialogs.Messages[0].Text, "Cannot open the picture \"X.bin\"");
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Error);
}

TEST(Painting, PaintRunsOnShowAndRepaintAndAFailingPaintIsReportedOnce) {
    ScopedDialogs dialogs;
    ProbeForm form("F_paint");
    form.onPaint = [&] {
        form.Canvas().Brush.Color = RGB(0, 128, 0);
        form.Canvas().FillRect({0, 0, 10, 10});
        // The first paint draws both squares; from the second on the throw falls between them, so
        // the left one is drawn and the right one is not.
        if (form.paints >= 2) throw std::runtime_error("paint failed");
        form.Canvas().FillRect({10, 0, 20, 10});
    };
    form.Show();
    TheStage().Present();
    EXPECT_EQ(form.paints, 1);
    EXPECT_EQ(form.BackBuffer().pixel(15, 5), qRgb(0, 128, 0));
    form.Repaint();
    form.Repaint();
    EXPECT_EQ(form.paints, 3);
    // What was drawn before the error stays; the rest of the paint is missing.
    EXPECT_EQ(form.BackBuffer().pixel(5, 5), qRgb(0, 128, 0));
    // This pixel was green after the first paint, so a repaint does not keep the previous drawing.
    EXPECT_NE(form.BackBuffer().pixel(15, 5), qRgb(0, 128, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.Messages.size(), 1u);
}

TEST(Painting, AMessageBoxAskedForInsideAPaintComesAfterThePaint) {
    ScopedDialogs dialogs;
    ProbeForm market("F_BUY");
    market.onPaint = [&] {
        ShowMessage("TF_BUY.FormPaint ima 0 za bu_ISPIS_SELEKTOVANE_ROBE");
        // ShowMessage has already returned with nothing recorded: inside a paint the message is
        // put off, and processEvents below lets it out.
        EXPECT_TRUE(dialogs.Messages.empty());
        market.Canvas().SetPixel(3, 3, RGB(9, 9, 9)); // the paint goes on
    };
    market.Show();
    market.Repaint();
    EXPECT_EQ(market.BackBuffer().pixel(3, 3), qRgb(9, 9, 9));
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "KRVSE");
    EXPECT_EQ(dialogs.Messages[0].Kind, MessageKind::Plain);
}

TEST(Painting, HidingAWindowRepaintsTheWindowsItCovered) {
    ProbeForm below("F_below", FormKind::FullScreen), above("F_above"),
        elsewhere("F_elsewhere", FormKind::Plain, 10, 10);
    below.Show();
    elsewhere.Show();
    above.Show();
    TheStage().Present();
    // Taken after Present has settled the paints still due from the three Shows, so the difference
    // below comes from the Hide alone.
    const int belowPaints = below.paints, elsewherePaints = elsewhere.paints;
    above.Hide();
    TheStage().Present();
    EXPECT_EQ(below.paints, belowPaints + 1);
    EXPECT_EQ(elsewhere.paints, elsewherePaints); // at (0, 0), away from the centred dialog
}

class CountPaints : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // False passes the event on to the surface; true would swallow the very paint being
        // counted.
        return false;
    }
};

TEST(Pauses, AWaitPutsTheDrawingOnTheScreenThenWaitsWithInputHeldBack) {
    FakeClock fake;
    PresentingClock clock(fake);
    SetClock(&clock);
    ProbeForm form("F_anim");
    form.Show();
    // A window that is not yet exposed gets no paint events, and the count would stay at zero.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(TheStage().Window()));
    TheStage().Present();
    CountPaints painted;
    form.Surface()->installEventFilter(&painted);

    form.Canvas().Brush.Color = RGB(255, 0, 0);
    form.Canvas().FillRect({0, 0, 50, 50}); // an animation frame, outside the paint handler
    // Posted rather than sent with Click, which would deliver at once: these stay in the queue
    // until events are processed. The queue owns and deletes them.
    QMouseEvent* press = new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent* release = new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::postEvent(form.Surface(), press);
    QCoreApplication::postEvent(form.Surface(), release);
    Clock().Wait(200);

    EXPECT_GE(painted.count, 1);
    EXPECT_EQ(fake.waited, 200u);
    EXPECT_EQ(form.clicks, 0); // the click waits for the loop
    QCoreApplication::processEvents();
    EXPECT_EQ(form.clicks, 1);
    form.Surface()->removeEventFilter(&painted);
    // The installed clock is a local of this test, so it is taken out before it is destroyed.
    SetClock(nullptr);
}

// In a child process: the end of the program cannot be undone for the other tests.
TEST(ProgramEnd, TerminateEndsTheModalLoopsToo) {
    // The exit code carries the result: 0 when the loop ended with the program marked as
    // terminated, 1 otherwise. The empty pattern accepts whatever the child prints.
    EXPECT_EXIT(
        {
            ProbeForm dialog("F_dialog");
            QTimer::singleShot(0, [] { Application.Terminate(); });
            dialog.ShowModal(); // returns although nothing closed it
            _exit(Application.Terminated() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Pauses, DelayWaitsFifteenMillisecondsLessAndShortDelaysReturnAtOnce) {
    FakeClock fake;
    PresentingClock clock(fake);
    SetClock(&clock);
    ProbeForm form("F_LET");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(TheStage().Window()));
    CountPaints painted;
    form.Surface()->installEventFilter(&painted);
    // The edge lies between 16, which presents and waits 16 - 15 = 1, and 15, which does neither.
    // The negative case guards the unsigned count: -5 - 15 must not wrap into a huge wait.
    const struct {
        i32 ms;
        std::uint64_t waited;
        bool presented;
    } cases[] = {{1000, 985, true}, {250, 235, true}, {16, 1, true},
                 {15, 0, false},    {0, 0, false},    {-5, 0, false}};
    u8 shade = 0;
    for (const auto& c : cases) {
        fake.waited = 0;
        painted.count = 0;
        form.Canvas().SetPixel(0, 0, RGB(1, 2, ++shade)); // a change for the screen to take
        Delay(c.ms);
        EXPECT_EQ(fake.waited, c.waited) << c.ms;
        // The pixel changed in the short cases too, so a count of zero there means that Delay
        // returned without presenting.
        EXPECT_EQ(painted.count > 0, c.presented) << c.ms;
    }
    form.Surface()->removeEventFilter(&painted);
    SetClock(nullptr);
}

} // namespace
