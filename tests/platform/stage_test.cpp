/*
 * Checks the stage's scaling, window order and clipping, and above all that the pixels the window
 * holds match a fresh render. Forms and controls are changed through their canvases, properties or
 * visibility, then OnScreen is compared with RenderedAfresh or ViewRenderedAfresh. All tests share
 * the one stage from TheStage, so a test that makes it full screen also puts it back to windowed.
 */
#include "core/game_clock.h"
#include "platform/panel.h"
#include "platform/qt_conversions.h"
#include "platform/recording_fakes.h"
#include "platform/screen_service.h"
#include "platform/stage.h"
#include "platform/text_controls.h"
#include "probe_form.h"
#include "screen_frame.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Stage, FullScreenScalesTheStageWithItsAspectKeptAndWindowedIsOneToOne) {
    ProbeForm menu("F_MENI", FormKind::FullScreen);
    menu.Show();
    auto* view = static_cast<QGraphicsView*>(TheStage().Window());
    ASSERT_TRUE(Screen().SwitchDisplay(800, 600, 32));
    EXPECT_TRUE(TheStage().FullScreen());
    QCoreApplication::processEvents();
    // The window system is still told it is full screen, and the whole monitor is its own.
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_EQ(view->geometry(), view->screen()->geometry());
    const QSize monitor = view->viewport()->size();
    // One factor serves both axes, which keeps the aspect; it is the one StageScale gives for the
    // viewport's size.
    EXPECT_DOUBLE_EQ(view->transform().m11(), StageScale(monitor.width(), monitor.height()));
    EXPECT_DOUBLE_EQ(view->transform().m22(), view->transform().m11());
    // Switching back to the monitor's own mode gives the 800 x 600 window again.
    ASSERT_TRUE(Screen().SwitchDisplay(1600, 1000, 32));
    QCoreApplication::processEvents();
    EXPECT_FALSE(TheStage().FullScreen());
    EXPECT_EQ(view->size(), QSize(800, 600));
    EXPECT_DOUBLE_EQ(view->transform().m11(), 1.0);
}

TEST(Stage, ScalesToTheLargestSizeThatFitsTheMonitor) {
    // The smaller of width / 800 and height / 600 wins: 1920 x 1080 gives 2.4 and 1.8, so 1.8;
    // 2560 x 1200 gives 3.2 and 2.0, so 2.0.
    const struct {
        int width, height;
        double scale;
    } cases[] = {
        {800, 600, 1.0}, {1024, 768, 1.28}, {1920, 1080, 1.8}, {1600, 1000, 1000.0 / 600}, {2560, 1200, 2.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(StageScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST(Stage, TheWindowShownLastIsOnTop) {
    ProbeForm first("F_first"), second("F_second");
    first.Show();
    second.Show();
    // childAt returns the topmost child at that point, here the middle of the stage, so it tells
    // which window is in front.
    EXPECT_EQ(TheStage().Surface()->childAt(400, 300), second.Surface());
    first.Show();
    EXPECT_EQ(TheStage().Surface()->childAt(400, 300), first.Surface());
    first.Hide();
    EXPECT_TRUE(second.Active()); // the focus goes to the window under it, without an activation
    // The single activation is the one from its own Show.
    EXPECT_EQ(second.activations, 1);
}

// The stage windowed at 1:1 (an empty size) or full screen on a monitor of that size, scaled.
void PresentStageAt(QSize monitor) {
    auto* view = static_cast<QGraphicsView*>(TheStage().Window());
    TheStage().SetFullScreen(!monitor.isEmpty());
    // Events of the mode change are handled before the size is forced, and those of the new size
    // before the caller looks.
    QCoreApplication::processEvents();
    // The test platform's monitor is 800 x 600: a larger one is played by the window's size.
    if (!monitor.isEmpty()) view->setGeometry(QRect(QPoint(0, 0), monitor));
    QCoreApplication::processEvents();
}

// Runs one list of changes at one monitor size, comparing the window's pixels with a fresh render
// after each. An empty size means windowed.
void ExpectTheScreenToShowAFreshRenderAfterEveryKindOfChange(QSize monitor) {
    ProbeForm below("F_below", FormKind::FullScreen), above("F_above", FormKind::Dialog, 300, 200);
    // The paint handler captures this by reference, so a later step changes the colour and the
    // next Repaint draws with it.
    Colour square = RGB(200, 30, 30);
    below.onPaint = [&] {
        below.Canvas().Brush.Color = square;
        below.Canvas().FillRect({100, 100, 140, 140});
    };
    Label caption(below, "first");
    caption.SetBounds(500, 20, 120, 20);
    Image picture(below);
    picture.SetBounds(300, 300, 120, 80);
    auto drawOnPicture = [&](Colour colour) {
        picture.Canvas().Brush.Color = colour;
        picture.Canvas().FillRect({10, 10, 50, 40});
    };
    below.Show();
    PresentStageAt(monitor);
    below.Repaint();
    QCoreApplication::processEvents();
    ASSERT_FALSE(OnScreen().isNull());
    const double scale = static_cast<QGraphicsView*>(TheStage().Window())->transform().m11();
    EXPECT_DOUBLE_EQ(scale, monitor.isEmpty() ? 1.0 : StageScale(monitor.width(), monitor.height()));
    // The middle of the square from 100 to 140, turned into a view position because the stage may
    // be scaled and centred there.
    const QPoint inSquare = static_cast<QGraphicsView*>(TheStage().Window())->mapFromScene(120, 120);
    EXPECT_EQ(OnScreen().pixel(inSquare), QColor(200, 30, 30).rgb());

    // The steps build on each other and their order matters: each starts from the picture the one
    // before left.
    const struct {
        const char* change;
        std::function<void()> make;
        bool presented; // a Repaint presents by itself; other changes wait for the stage's next frame
    } steps[] = {
        {"a repaint that changes a small square",
         [&] {
             square = RGB(30, 200, 30);
             below.Repaint();
         },
         false},
        {"a repaint that changes nothing", [&] { below.Repaint(); }, false},
        {"drawing outside a paint",
         [&] {
             // Reaches 10 pixels past the square on the left and top and 20 on the right and
             // bottom, so the next repaint must also restore the background around the square.
             below.Canvas().Brush.Color = RGB(0, 0, 250);
             below.Canvas().FillRect({90, 90, 160, 160});
         },
         true},
        {"a repaint that draws what was there before that drawing", [&] { below.Repaint(); }, false},
        {"drawing on an image", [&] { drawOnPicture(RGB(250, 250, 0)); }, true},
        {"the same drawing on an image again", [&] { drawOnPicture(RGB(250, 250, 0)); }, true},
        {"an image's picture made smaller and centred",
         [&] {
             // Centred in the 120 x 80 control, a 30 x 20 picture covers 45 to 75 across and 30 to
             // 50 down; what was drawn outside that must disappear.
             picture.SetCenter(true);
             picture.Picture().SetSize(30, 20);
             picture.Invalidate();
         },
         true},
        {"an image's picture taken away",
         [&] {
             picture.Picture().Clear();
             picture.Invalidate();
         },
         true},
        {"a control's new text", [&] { caption.SetCaption("second, longer"); }, true},
        {"a window shown above", [&] { above.Show(); }, true},
        {"that window hidden", [&] { above.Hide(); }, true},
    };
    for (const auto& step : steps) {
        step.make();
        // Steps marked false are compared without this call, which proves that Repaint alone
        // brought its pixels to the window.
        if (step.presented) TheStage().Present();
        EXPECT_EQ(PixelsApart(OnScreen(), ViewRenderedAfresh()), 0) << step.change << " at " << scale;
        // The surface is rendered unscaled, so it can be compared with the screen only at 1:1.
        if (monitor.isEmpty()) {
            EXPECT_EQ(OnScreen(), RenderedAfresh()) << step.change;
        }
    }
    // Green from the first step: the blue drawing was painted over and the window shown above is
    // hidden again.
    EXPECT_EQ(OnScreen().pixel(inSquare), QColor(30, 200, 30).rgb());
    PresentStageAt({});
}

TEST(Stage, TheScreenShowsWhatAFreshRenderShowsAfterEveryKindOfChange) {
    // 1024 x 768 and 1366 x 768 both scale by 1.28, but the second is wider than the 1024 pixels
    // the stage then fills, so side areas are covered too.
    for (QSize monitor : {QSize(), QSize(1024, 768), QSize(1920, 1080), QSize(1366, 768)})
        ExpectTheScreenToShowAFreshRenderAfterEveryKindOfChange(monitor);
}

// Every pause shows what was drawn before it: inside a paint, in a handler and in a timer.
TEST(Stage, EveryPauseShowsWhatTheWindowHasDrawnSoFar) {
    ProbeForm form("F_steps", FormKind::FullScreen);
    Label caption(form, "caption");
    caption.SetBounds(500, 20, 120, 20);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(TheStage().Window()));
    TheStage().Present();
    // Created once the form is on the screen, and destroyed before the form, which takes its clock
    // out of use first.
    ScreenAtEveryPause watch;
    // Each Delay goes through the installed clock and counts as one pause, so a call adds five.
    // Squares are 50 pixels wide and 60 apart, with a row of their own per call, so each pause has
    // something new to show.
    auto squares = [&](int row) {
        for (int k = 0; k < 5; ++k) {
            form.Canvas().Brush.Color = RGB(40 * k, 200, 255 - 40 * row);
            form.Canvas().FillRect({20 + 60 * k, 20 + 60 * row, 70 + 60 * k, 70 + 60 * row});
            Delay(30);
        }
    };
    form.onPaint = [&] { squares(0); };
    form.Repaint();
    EXPECT_EQ(watch.pauses, 5);
    form.onClick = [&] { squares(1); }; // a handler
    QTest::mouseClick(form.Surface(), Qt::LeftButton, {}, {400, 400});
    squares(2); // a timer's drawing outside any handler
    // Three calls of five pauses; one more run of the paint handler would have added another five.
    EXPECT_EQ(watch.pauses, 15);
    EXPECT_EQ(watch.stale, std::vector<std::string>{});
}

// A picture taller than its panel shows only inside it, wherever on it the drawing lands.
TEST(Stage, WhatAControlDrawsStaysInsideItsParentsVisibleArea) {
    // On the stage the inner panel spans 614 to 784 across and 15 to 356 down. The column starts
    // at 15 - 84 = -69 and runs to 2031, far past both panels, so only the part within the inner
    // panel may show.
    ProbeForm form("F_column", FormKind::FullScreen);
    form.onPaint = [&] {
        form.Canvas().Brush.Color = RGB(10, 120, 10);
        form.Canvas().FillRect({0, 0, 800, 600});
    };
    Panel outer(form);
    // Braces are needed: with parentheses this line would declare a function with a parameter
    // named outer.
    Panel inner{ControlParent(outer)};
    outer.SetBounds(600, 0, 200, 415);
    inner.SetBounds(14, 15, 170, 341);
    Image column(inner);
    column.SetBounds(0, -84, 170, 2100);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(TheStage().Window()));
    form.Repaint();
    column.Canvas().Brush.Color = RGB(250, 250, 0);
    column.Canvas().FillRect({0, 0, 170, 2100});
    TheStage().Present();
    const QImage before = OnScreen();
    // This point lies within the column's full extent but below both panels, so the form's own
    // green must show there.
    ASSERT_EQ(before.pixel(700, 500), QColor(10, 120, 10).rgb());
    for (Colour colour : {RGB(0, 0, 250), RGB(250, 0, 250)}) {
        column.Canvas().Brush.Color = colour;
        column.Canvas().FillRect({0, 0, 170, 2100});
        TheStage().Present();
        const QImage after = OnScreen();
        EXPECT_EQ(after.pixel(700, 200), QColor(ToQColor(colour)).rgb());
        // Rows 420 to 599 lie below the outer panel's end at 415, so no new colour may alter them.
        EXPECT_EQ(after.copy(0, 420, 800, 180), before.copy(0, 420, 800, 180));
        EXPECT_EQ(PixelsApart(after, RenderedAfresh()), 0) << WhereApart(after, RenderedAfresh());
    }
}

} // namespace
