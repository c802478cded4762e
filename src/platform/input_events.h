// Mouse buttons and shift states of Qt's input events, as the game's handlers
// take them, and the game's cursors.
#pragma once

#include "platform/form.h"

#include <QMouseEvent>
#include <QWidget>

// Buttons other than right and middle, the extra side buttons included, count as Left.
inline MouseButton ButtonOf(const QMouseEvent* event) {
    switch (event->button()) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

// The bits add up: Shift held with the left button gives 1 + 8 = 9. Key events pass no buttons, so
// their mouse bits stay clear.
inline u8 ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    u8 shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

// Qt's buttons() includes the button just pressed but no longer the one just released, so a left
// release arrives without ssLeft.
inline u8 ShiftOf(const QMouseEvent* event) {
    return ShiftOf(event->modifiers(), event->buttons());
}

inline void ApplyCursor(QWidget* widget, Cursor cursor) {
    switch (cursor) {
    // Unsetting, unlike setting an arrow, lets the widget take its parent's cursor again.
    case Cursor::Default: widget->unsetCursor(); break;
    case Cursor::Cross: widget->setCursor(Qt::CrossCursor); break;
    case Cursor::HandPoint: widget->setCursor(Qt::PointingHandCursor); break;
    case Cursor::Wait: widget->setCursor(Qt::WaitCursor); break;
    }
}
