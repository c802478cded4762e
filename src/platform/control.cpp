/*
 * Ties a control to its Qt widget and turns the widget's mouse events into the control's handlers.
 * The constructor places the widget in its parent, installs the event filter and enters the
 * control in a shared list; the destructor undoes this. ControlOfWidget and ControlsOf search that
 * list, which is why they find controls in creation order. Handlers run through RunHandler.
 */
#include "platform/control.h"

#include "platform/error_reports.h"
#include "platform/input_events.h"
#include "platform/qt_conversions.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace {
// Every control alive, in creation order; never destroyed, so that a control
// that outlives the other statics at exit still finds it.
std::vector<Control*>& Controls() {
    static auto* controls = new std::vector<Control*>;
    return *controls;
}
} // namespace

class Control::Events : public QObject {
  public:
    Events(Control& control, bool clicksFromWidget)
        : control_(control), clicksFromWidget_(clicksFromWidget) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (control_.OnMouseDown)
                RunHandler([&] { control_.OnMouseDown(ButtonOf(mouse), ShiftOf(mouse), at.x(), at.y()); });
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (control_.OnMouseMove)
                RunHandler([&] { control_.OnMouseMove(ShiftOf(mouse), at.x(), at.y()); });
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (control_.OnMouseUp)
                RunHandler([&] { control_.OnMouseUp(ButtonOf(mouse), ShiftOf(mouse), at.x(), at.y()); });
            // The click follows OnMouseUp and needs the left button released inside the widget: at
            // a width of 80, x = 79 counts and x = 80 does not. The widget is asked for again
            // because the handler before may have deleted it.
            if (!clicksFromWidget_ && mouse->button() == Qt::LeftButton && control_.Widget() &&
                control_.Widget()->rect().contains(at))
                control_.Clicked();
            break;
        }
        default: break;
        }
        // The event is passed on, so the widget still does its own work with it.
        return false;
    }

  private:
    Control& control_;
    bool clicksFromWidget_;
};

Control::Control(ControlParent parent, QWidget* widget, bool clicksFromWidget)
    : widget_(widget), events_(std::make_unique<Events>(*this, clicksFromWidget)) {
    widget->setParent(parent.widget);
    widget->setMouseTracking(true);
    widget->installEventFilter(events_.get());
    // Qt hides a widget when it gets a new parent, so it has to be shown again.
    widget->show();
    // During construction this runs Control's own SetFont, not a derived class's override.
    SetFont(font_);
    Controls().push_back(this);
}

Control::~Control() {
    std::vector<Control*>& controls = Controls();
    controls.erase(std::remove(controls.begin(), controls.end(), this), controls.end());
    // A parent widget deletes its children, so this one may be gone already; the QPointer is then
    // null and the delete does nothing.
    delete widget_.data();
}

// Climbs from the widget through its parents, so the innermost control around it is the one
// returned.
Control* ControlOfWidget(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        for (Control* control : Controls())
            if (control->Widget() == widget) return control;
    return nullptr;
}

std::vector<Control*> ControlsOf(const Form& form) {
    std::vector<Control*> placed;
    for (Control* control : Controls())
        if (control->Widget() && FormOfWidget(control->Widget()) == &form) placed.push_back(control);
    return placed;
}

QRect VisibleArea(const QWidget& widget) {
    QRect area = widget.rect();
    QPoint offset(0, 0); // of the widget in the parent reached so far
    for (const QWidget* child = &widget; child->parentWidget() && !child->isWindow();
         child = child->parentWidget()) {
        // The parent's rectangle is moved into the widget's own coordinates before the two are
        // cut. A widget 100 wide at x = -20 in a parent 50 wide keeps x = 20 to 69.
        offset += child->pos();
        area &= child->parentWidget()->rect().translated(-offset);
    }
    return area;
}

QWidget* Control::Widget() const {
    return widget_;
}

void Control::Clicked() {
    RunHandler(OnClick);
}

void Control::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

int Control::Left() const {
    return widget_->x();
}

int Control::Top() const {
    return widget_->y();
}

int Control::Width() const {
    return widget_->width();
}

int Control::Height() const {
    return widget_->height();
}

void Control::SetVisible(bool visible) {
    // Kept apart from the widget's state, since Qt reports a widget as not visible while its
    // parent is hidden.
    visible_ = visible;
    widget_->setVisible(visible);
}

bool Control::Enabled() const {
    return widget_->isEnabled();
}

void Control::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void Control::SetHint(const std::string& hint) {
    widget_->setToolTip(ToQString(hint));
}

void Control::SetCursor(Cursor cursor) {
    ApplyCursor(widget_, cursor);
}

void Control::SetFont(const GameFont& font) {
    font_ = font;
    // A copy, so that Font() still returns the caller's font with its Scaled flag unchanged.
    GameFont asGiven = font;
    asGiven.Scaled = false;
    widget_->setFont(ToQFont(asGiven));
    SetTextColour(font.Color);
}

void Control::SetTextColour(Colour colour) {
    QPalette palette = widget_->palette();
    // The disabled colours are left alone, so a control that is switched off keeps its own look.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Active, role, ToQColor(colour)),
            palette.setColor(QPalette::Inactive, role, ToQColor(colour));
    widget_->setPalette(palette);
}

void Control::BringToFront() {
    widget_->raise();
}
