/*
 * Wraps three Qt button widgets as controls that take and return std::string captions. Each
 * constructor hands a new widget to Control and keeps a typed pointer to it from Widget(), so
 * captions and the checked state live in the widget alone. The widgets' signals all lead to
 * Clicked(). Flat speed buttons share one style object, which replaces their panel drawing.
 */
#include "platform/buttons.h"

#include "platform/qt_conversions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>
#include <qdrawutil.h>

namespace {

// A flat speed button shows only an edge: raised under the mouse, sunken
// while pressed, and never a face of its own, so that its caption stays on
// the window's picture in its own colour (yellow on the menu's dark city,
// black on the hub's grey commands).
class FlatButtonStyle : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelButtonTool) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // A pressed or checked button under the mouse gets the sunken edge, as sunken decides the
        // panel's direction. A disabled one gets no raised edge.
        const bool sunken = option->state & (State_Sunken | State_On);
        const bool raised = (option->state & State_MouseOver) && (option->state & State_Enabled);
        if (sunken || raised) qDrawShadePanel(painter, option->rect, option->palette, sunken, 1);
    }
};

// setStyle takes no ownership, so one instance can serve every flat button. The first call needs
// the application object to exist, since it becomes the parent.
QStyle* FlatButtons() {
    static QStyle* style = [] {
        auto* made = new FlatButtonStyle;
        made->setParent(QCoreApplication::instance()); // goes with the toolkit
        return made;
    }();
    return style;
}

} // namespace

SpeedButton::SpeedButton(ControlParent parent, const std::string& caption)
    : Control(parent, new QToolButton, true), button_(static_cast<QToolButton*>(Widget())) {
    SetFlat(true);
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SetCaption(caption);
    QObject::connect(button_, &QToolButton::clicked, [this] { Clicked(); });
}

void SpeedButton::SetCaption(const std::string& caption) {
    button_->setText(ToQString(caption));
    // With no caption the glyph stands alone, without room kept for text.
    button_->setToolButtonStyle(caption.empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

std::string SpeedButton::Caption() const {
    return FromQString(button_->text());
}

void SpeedButton::SetGlyph(const Bitmap& glyph) {
    if (glyph.Empty()) {
        if (glyphKey_ != 0) button_->setIcon(QIcon());
        glyphKey_ = 0;
        return;
    }
    // Both must match: the same pixels with another transparent colour give a different icon.
    if (glyph.Image().cacheKey() == glyphKey_ && glyph.TransparentColour() == glyphTransparent_) return;
    glyphKey_ = glyph.Image().cacheKey();
    glyphTransparent_ = glyph.TransparentColour();
    const QImage image = WithTransparentColour(glyph.Image(), glyphTransparent_);
    button_->setIcon(QIcon(QPixmap::fromImage(image)));
    // Without this Qt would shrink a larger glyph to the style's default icon size; a 40 by 30
    // picture gets 40 by 30.
    button_->setIconSize(image.size());
}

void SpeedButton::SetFlat(bool flat) {
    button_->setAutoRaise(flat);
    // A null style puts the button back on the application's style.
    button_->setStyle(flat ? FlatButtons() : nullptr);
}

Button::Button(ControlParent parent, const std::string& caption)
    : Control(parent, new QPushButton, true), button_(static_cast<QPushButton*>(Widget())) {
    SetCaption(caption);
    // Tab reaches the button, but a mouse click leaves the focus where it was.
    button_->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button_, &QPushButton::clicked, [this] { Clicked(); });
}

void Button::SetCaption(const std::string& caption) {
    button_->setText(ToQString(caption));
}

std::string Button::Caption() const {
    return FromQString(button_->text());
}

CheckBox::CheckBox(ControlParent parent, const std::string& caption)
    : Control(parent, new QCheckBox, true), box_(static_cast<QCheckBox*>(Widget())) {
    SetCaption(caption);
    QObject::connect(box_, &QCheckBox::toggled, [this] { Clicked(); });
}

void CheckBox::SetCaption(const std::string& caption) {
    box_->setText(ToQString(caption));
}

bool CheckBox::Checked() const {
    return box_->isChecked();
}

// Setting the value it already has emits no toggled signal, so Clicked() does not run.
void CheckBox::SetChecked(bool checked) {
    box_->setChecked(checked);
}
