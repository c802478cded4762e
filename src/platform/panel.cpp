#include "platform/panel.h"

#include "platform/changed_area.h"
#include "platform/qt_conversions.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

ControlParent::ControlParent(const Panel& panel) : widget(panel.Surface()) {}

Panel::Panel(ControlParent parent, const std::string& caption)
    : Control(parent, new QLabel), panel_(static_cast<QLabel*>(Widget())) {
    panel_->setAlignment(Qt::AlignCenter);
    panel_->setTextFormat(Qt::PlainText);
    panel_->setAutoFillBackground(true);
    // The desktop's button face, as a window's own colour; the stage around
    // the windows is black and its colour must not show through a panel.
    SetColor(RGB(212, 208, 200));
    SetBevel(Bevel::Raised);
    SetCaption(caption);
}

void Panel::SetCaption(const std::string& caption) {
    panel_->setText(ToQString(caption));
}

void Panel::SetColor(Colour colour) {
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    panel_->setPalette(palette);
}

void Panel::SetBevel(Bevel bevel) {
    panel_->setFrameShape(bevel == Bevel::None ? QFrame::NoFrame : QFrame::Panel);
    panel_->setFrameShadow(bevel == Bevel::Lowered ? QFrame::Sunken : QFrame::Raised);
}

class ImageWidget : public QWidget {
  public:
    Image* owner = nullptr;

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner || owner->picture_.Empty()) return;
        const QImage& shown = owner->transparent_ ? owner->Keyed() : owner->picture_.Image();
        QPainter painter(this);
        // The stage's renders of a changed area may reach a little beyond what
        // was asked: a picture taller than its panel is held inside it here.
        painter.setClipRect(VisibleArea(*this));
        if (owner->stretch_)
            painter.drawImage(rect(), shown);
        else
            painter.drawImage(Placed(shown.size()).topLeft(), shown);
    }

  public:
    // Where a picture of that size is shown, unstretched.
    QRect Placed(QSize size) const {
        if (!owner->center_) return QRect(QPoint(0, 0), size);
        return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    }
};

Image::Image(ControlParent parent)
    : Control(parent, new ImageWidget), canvas_(&picture_.Image(), [this] { Invalidate(); }) {
    static_cast<ImageWidget*>(Widget())->owner = this;
}

void Image::Invalidate() {
    QueueChanges();
}

void Image::ShowChanges() {
    QWidget* widget = Widget();
    if (!widget) return;
    const QImage& picture = picture_.Image();
    // A picture of another size (or none) may leave pixels of the old one uncovered.
    const bool sameSize = !shown_.isNull() && shown_.size() == picture.size();
    const QRect changed = TakeChangedArea(picture, shown_);
    QRect area;
    if (!sameSize || (stretch_ && !changed.isEmpty()))
        area = widget->rect();
    else if (!changed.isEmpty())
        area = changed.translated(static_cast<ImageWidget*>(widget)->Placed(picture.size()).topLeft());
    // A picture taller than its panel (a scrolled column) must not reach the
    // screen beyond the panel: the stage takes the area as asked.
    area &= VisibleArea(*widget);
    if (!area.isEmpty()) widget->update(area);
}

void Image::ShowAll() {
    shown_ = QImage();
    Invalidate();
}

const QImage& Image::Keyed() {
    const QImage& picture = picture_.Image();
    if (keyed_.isNull() || keyedFrom_ != picture.cacheKey() || keyedColour_ != picture_.TransparentColour()) {
        keyed_ = WithTransparentColour(picture, picture_.TransparentColour());
        keyedFrom_ = picture.cacheKey();
        keyedColour_ = picture_.TransparentColour();
    }
    return keyed_;
}

void Image::LoadFromGameFile(std::string_view relative, int jpegScale) {
    picture_.LoadFromGameFile(relative, jpegScale);
    Invalidate();
}

::Canvas& Image::Canvas() {
    if (picture_.Empty()) picture_.SetSize(Width(), Height());
    return canvas_;
}

void Image::SetStretch(bool stretch) {
    stretch_ = stretch;
    ShowAll();
}

void Image::SetCenter(bool center) {
    center_ = center;
    ShowAll();
}

void Image::SetTransparent(bool transparent) {
    transparent_ = transparent;
    ShowAll();
}
