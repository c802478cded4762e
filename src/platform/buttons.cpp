#include "platform/buttons.h"

#include "platform/qt_conversions.h"

#include <QApplication>
#include <QCheckBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

SpeedButton::SpeedButton(ControlParent parent, const std::string& caption)
    : Control(parent, new QToolButton, true), button_(static_cast<QToolButton*>(Widget())) {
    SetFlat(true);
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SetCaption(caption);
    QObject::connect(button_, &QToolButton::clicked, [this] { Clicked(); });
}

void SpeedButton::SetCaption(const std::string& caption) {
    button_->setText(ToQString(caption));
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
    if (glyph.Image().cacheKey() == glyphKey_ && glyph.TransparentColour() == glyphTransparent_) return;
    glyphKey_ = glyph.Image().cacheKey();
    glyphTransparent_ = glyph.TransparentColour();
    const QImage image = WithTransparentColour(glyph.Image(), glyphTransparent_);
    button_->setIcon(QIcon(QPixmap::fromImage(image)));
    button_->setIconSize(image.size());
}

void SpeedButton::SetFlat(bool flat) {
    button_->setAutoRaise(flat);
    // A flat button under the mouse shows only its raised edge: the window's
    // picture and the caption's colour stay as they are, so a light caption
    // on a dark screen stays readable.
    QPalette palette = button_->palette();
    const QColor face = flat ? QColor(Qt::transparent) : QApplication::palette().color(QPalette::Button);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Button, face);
    button_->setPalette(palette);
}

Button::Button(ControlParent parent, const std::string& caption)
    : Control(parent, new QPushButton, true), button_(static_cast<QPushButton*>(Widget())) {
    SetCaption(caption);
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

void CheckBox::SetChecked(bool checked) {
    box_->setChecked(checked);
}
