/*
 * Carries input from Qt to a game window and the window's picture back to the screen. An
 * application-wide filter sees input first and drops it for blocked windows, so the widget's event
 * methods run only for what it lets through. Those methods turn Qt events into the form's Dispatch
 * calls, while painting first runs a pending paint and then copies from the back buffer.
 */
#include "platform/form_widget.h"

#include "platform/form.h"
#include "platform/input_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

class InputGate : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut: break;
        default: return false;
        }
        if (!watched->isWidgetType()) return false;
        Form* form = FormOfWidget(static_cast<QWidget*>(watched));
        if (!form) return false;
        // Returning true ends delivery here, so controls inside a blocked window get nothing
        // either.
        if (form->InputBlocked()) return true;
        // Activation comes before delivery, so FormActivate runs ahead of FormMouseDown for the
        // same click.
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
            !form->Active())
            form->Activate();
        return false;
    }
};

} // namespace

FormWidget::FormWidget(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt erases nothing beforehand, so paintEvent must cover the whole requested area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormWidget::paintEvent(QPaintEvent* event) {
    form_.PaintIfNeeded();
    // Only the area asked for: a frame mostly takes a changed corner of the window.
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), form_.BackBuffer(), area);
    // Drawing after the last comparison may have come with it: the next
    // comparison starts from what the screen got.
    form_.ScreenGot(area);
}

void FormWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    form_.DispatchMouseDown(ButtonOf(event), ShiftOf(event), at.x(), at.y());
}

// A quick second click counts as one more click.
void FormWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void FormWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    form_.DispatchMouseMove(ShiftOf(event), at.x(), at.y());
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Qt keeps sending the mouse to the pressed widget, so a release may land outside; at width
    // 100, x = 100 is outside and gives FormMouseUp without FormClick.
    form_.DispatchMouseUp(ButtonOf(event), ShiftOf(event), at.x(), at.y(), rect().contains(at));
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const u8 shift = ShiftOf(event->modifiers(), Qt::NoButton);
    form_.DispatchKeyDown(event->key(), shift);
    const QByteArray text = event->text().toLatin1();
    // Keys without text, such as arrows, stop at FormKeyDown.
    if (text.size() == 1) form_.DispatchKeyPress(text[0]);
}

void InstallInputGate() {
    static InputGate* gate = nullptr;
    // Each Form constructor calls this; without an application the gate stays null, so a later
    // call can still install it.
    if (gate || !QCoreApplication::instance()) return;
    gate = new InputGate;
    gate->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gate);
}
