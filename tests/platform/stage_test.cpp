#include "platform/recording_fakes.h"
#include "platform/screen_service.h"
#include "platform/stage.h"
#include "probe_form.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QScreen>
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
    EXPECT_EQ(TheStage().Surface()->childAt(400, 300), second.Surface());
    first.Show();
    EXPECT_EQ(TheStage().Surface()->childAt(400, 300), first.Surface());
    first.Hide();
    EXPECT_TRUE(second.Active()); // the focus goes to the window under it, without an activation
    EXPECT_EQ(second.activations, 1);
}

} // namespace
