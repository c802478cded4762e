// The base of the controls placed on windows and panels: position, size,
// visibility, font, colour, hint, cursor and the mouse events. Controls draw
// at the font size given: the FontScale rule is for canvas text, and where a
// window's layout scales a control's font it does so itself (ScaledFontSize).
#pragma once

#include "core/game_records.h"
#include "platform/form.h"
#include "platform/game_font.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QRect;
class QWidget;

// Where a control is placed: a window or a panel.
class Panel;
struct ControlParent {
    ControlParent(const Form& form) : widget(form.Surface()) {}
    ControlParent(const Panel& panel); // in panel.cpp
    QWidget* widget;
};

class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetHint(const std::string& hint);
    void SetCursor(Cursor cursor);
    const GameFont& Font() const { return font_; }
    virtual void SetFont(const GameFont& font);
    void BringToFront();

    std::function<void()> OnClick;
    std::function<void(MouseButton, u8, int, int)> OnMouseDown, OnMouseUp;
    std::function<void(u8, int, int)> OnMouseMove;

    // The Qt widget, for the layer and for tests.
    QWidget* Widget() const;

  protected:
    // Takes the widget into the parent. A control whose widget reports its own
    // clicks (buttons) passes clicksFromWidget and calls Clicked() itself.
    Control(ControlParent parent, QWidget* widget, bool clicksFromWidget = false);
    void Clicked();
    void SetTextColour(Colour colour);

  private:
    class Events;
    QPointer<QWidget> widget_;
    std::unique_ptr<Events> events_;
    GameFont font_;
    bool visible_ = true;
};

// The control whose widget is this one or holds it (a grid's cells, a combo
// box's field), or nullptr; for the layer and for tests.
Control* ControlOfWidget(const QWidget* widget);
// The part of a widget inside every one of its parents, in its own coordinates.
QRect VisibleArea(const QWidget& widget);
// Every control placed on the window or on one of its panels, in creation order.
std::vector<Control*> ControlsOf(const Form& form);
