/*
 * Sends synthetic clicks and keys to the platform's controls and checks the handlers they run, the
 * state they keep and the pixels they show. Each test builds a ProbeForm before the controls that
 * take it, since locals are destroyed in reverse and the controls go first. Input goes to a
 * control's Qt widget, while results are read through the control itself, through counters the
 * handlers capture by reference, or as pixels from the screen or a grab. Modal cases queue their
 * steps on a zero timer, because ShowModal returns only once the window is closed.
 */
#include "platform/buttons.h"
#include "platform/column_grid.h"
#include "platform/list_controls.h"
#include "platform/qt_conversions.h"
#include "platform/text_controls.h"
#include "probe_form.h"
#include "scoped_dialogs.h"
#include "screen_frame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The point is in the widget's own coordinates. A point of (0, 0) would not hit the corner: QTest
// takes a null point to mean the centre.
void ClickAt(const Control& control, QPoint at = {4, 4}) {
    QTest::mouseClick(control.Widget(), Qt::LeftButton, Qt::NoModifier, at);
}

TEST(Controls, AFailingButtonHandlerShowsTheErrorBoxAndTheWindowGoesOn) {
    ScopedDialogs dialogs;
    ProbeForm form("F_BUY", FormKind::FullScreen);
    Button sell(form, "Sell");
    sell.SetBounds(10, 10, 80, 25);
    int presses = 0;
    sell.OnClick = [&] {
        // The count goes up before the throw, so the failing press is counted too: two presses,
        // one message.
        if (++presses == 1) throw std::runtime_error("Not enough money");
    };
    form.Show();
    ClickAt(sell);
    ClickAt(sell);
    EXPECT_EQ(presses, 2);
    // ASSERT rather than EXPECT, so that an empty list ends the test before Messages[0] is read.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "KRVSE");
    EXPECT_EQ(dialogs.Messages[0].Text, "Not enough money");
}

TEST(Controls, ControlsOfAWindowUnderAModalOneTakeNoClicks) {
    ProbeForm hub("f_mapa", FormKind::FullScreen), dialog("F_PUT");
    SpeedButton travel(hub, "TRAVEL");
    travel.SetBounds(40, 200, 185, 25);
    int clicks = 0;
    travel.OnClick = [&] { ++clicks; };
    hub.Show();
    // Queued before ShowModal and run by its loop. Without the Close in this step the call below
    // would not return.
    QTimer::singleShot(0, [&] {
        ClickAt(travel);
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_EQ(clicks, 0);
    // The same click at the same point now counts, so it was the modal window that stopped the
    // first one.
    ClickAt(travel);
    EXPECT_EQ(clicks, 1);
}

// Flat buttons carry their captions on the window's picture: yellow on the
// menu's dark city, black on the hub's grey commands. Under the mouse and
// pressed they show an edge only, the picture behind them unchanged.
TEST(Controls, AFlatSpeedButtonUnderTheMouseShowsTheWindowBehindIt) {
    for (const Colour window : {RGB(0, 0, 0), RGB(212, 208, 200)}) {
        ProbeForm form("F_MENI", FormKind::FullScreen);
        form.SetColor(window);
        // The caption is empty so that no letter can cover the pixel tested at the centre.
        SpeedButton command(form, "");
        command.SetBounds(20, 20, 130, 30);
        form.Show();
        form.Repaint();
        QCoreApplication::processEvents(); // the stage's window is on the screen
        ASSERT_FALSE(OnScreen().isNull());
        QWidget* const widget = command.Widget();
        // No real pointer moves here. Qt's styles read this attribute to draw the hover state, so
        // it is set by hand along with the enter event.
        widget->setAttribute(Qt::WA_UnderMouse, true);
        QEnterEvent enter(QPointF(60, 15), QPointF(60, 15), QPointF(60, 15));
        QApplication::sendEvent(widget, &enter);
        widget->update();
        TheStage().Present();
        // The button covers x 20 to 149 and y 20 to 49, so (85, 35) is its middle and (20, 20) its
        // corner pixel on the edge.
        EXPECT_EQ(OnScreen().pixel(85, 35), ToQColor(window).rgb()) << "under the mouse, window " << window;
        EXPECT_NE(OnScreen().pixel(20, 20), ToQColor(window).rgb()) << "its edge, window " << window;
        // setDown changes only the look; it emits neither pressed nor clicked.
        static_cast<QToolButton*>(widget)->setDown(true);
        TheStage().Present();
        EXPECT_EQ(OnScreen().pixel(85, 35), ToQColor(window).rgb()) << "pressed, window " << window;
    }
}

TEST(Controls, AnEditTakesNoMoreThanItsMaximumLength) {
    ProbeForm form("F_igrac", FormKind::FullScreen);
    Edit name(form);
    name.SetMaxLength(18);
    int changes = 0;
    name.OnChange = [&] { ++changes; };
    form.Show();
    QTest::keyClicks(name.Widget(), "Abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(name.Text(), "Abcdefghijklmnopqr");
    // Of the 26 letters typed, the first 18, up to "r", each report one change; the 8 refused ones
    // report none.
    EXPECT_EQ(changes, 18);
    name.SetText("\xC9mile Zola and more than eighteen");
    EXPECT_EQ(name.Text(), "\xC9mile Zola and mor"); // Latin-1 kept, cut at 18 characters
}

TEST(Controls, ATransparentLabelShowsTheWindowsDrawingBehindIt) {
    ProbeForm form("F_pobeda", FormKind::Dialog, 100, 60);
    form.onPaint = [&] {
        form.Canvas().Brush.Color = RGB(200, 0, 0);
        form.Canvas().FillRect({0, 0, 100, 60});
    };
    Label title(form, "");
    title.SetBounds(0, 0, 50, 20);
    Label band(form, "");
    band.SetBounds(50, 0, 50, 20);
    band.SetColor(RGB(0, 0, 200));
    form.Show();
    const QImage shown = form.Surface()->grab().toImage();
    // x = 10 lies in the label that was given no colour, so the red painted by the form shows; x =
    // 70 lies in the band, whose own colour covers it.
    EXPECT_EQ(shown.pixel(10, 10), qRgb(200, 0, 0));
    EXPECT_EQ(shown.pixel(70, 10), qRgb(0, 0, 200));
}

TEST(Controls, TheColumnGridKeepsRowsFromOneAndReportsTheSelectedRow) {
    ProbeForm form("F_SCEN", FormKind::FullScreen);
    DataGrid grid(form);
    grid.SetBounds(23, 40, 300, 175);
    grid.SetColumns({{"", 10, {}}, {"Mission", 200, {}}, {"Score", 60, {}}});
    grid.SetRowCount(3);
    grid.SetDefaultRowHeight(20);
    for (int row = 1; row <= 3; ++row) grid.SetCell(1, row, "Mission " + std::to_string(row));
    grid.SetCell(1, 4, "beyond the rows"); // ignored
    int selected = 0, drawn = 0;
    // Attached before SetRow, so that a report caused by the program's own choice would be
    // noticed.
    grid.OnSelectCell = [&](int row) { selected = row; };
    grid.OnDrawCell = [&](int, int, Canvas&) { ++drawn; };
    grid.SetRow(1);
    EXPECT_EQ(selected, 0); // the program's own choice is no selection by the player
    form.Show();
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Cell(1, 2), "Mission 2");
    EXPECT_EQ(grid.Cell(1, 4), "");

    auto* table = static_cast<QAbstractItemView*>(grid.Widget());
    // The Qt model counts rows from 0 and the grid from 1, so model row 2 is grid row 3.
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport.
    const QRect third = table->visualRect(table->model()->index(2, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(grid.Row(), 3);
    // Grabbing renders the viewport at once, so the cells are drawn without waiting for the event
    // loop.
    table->viewport()->grab();
    EXPECT_GT(drawn, 0);
}

} // namespace

namespace {

TEST(Controls, ListsReportOnlyThePlayersChoices) {
    ProbeForm form("F_SKOR", FormKind::FullScreen);
    ComboBox tables(form);
    ListBox tenders(form);
    tables.SetBounds(16, 16, 200, 22);
    tenders.SetBounds(16, 60, 200, 100);
    int changes = 0, clicks = 0;
    tables.OnChange = [&] { ++changes; };
    tenders.OnClick = [&] { ++clicks; };
    for (const char* item : {"Mission 1", "Mission 2", "Mission 3"}) {
        tables.AddItem(item);
        tenders.AddItem(item);
    }
    tables.SetItemIndex(1);
    tenders.SetItemIndex(1);
    tables.SetItemIndex(7); // out of range: nothing chosen
    EXPECT_EQ(tables.ItemIndex(), -1);
    // Neither counter can go below zero, so a sum of 0 proves both are 0.
    EXPECT_EQ(changes + clicks, 0);
    form.Show();
    // The list still stands at index 1, so Down moves it to 2, and a move by key reports through
    // OnClick.
    QTest::keyClick(tenders.Widget(), Qt::Key_Down);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tenders.ItemIndex(), 2);
    EXPECT_EQ(tenders.Item(2), "Mission 3");
    // Leaves the "nothing chosen" state without a report, so the one change counted below comes
    // from the key.
    tables.SetItemIndex(0);
    QTest::keyClick(tables.Widget(), Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tables.Text(), "Mission 2");
}

} // namespace
