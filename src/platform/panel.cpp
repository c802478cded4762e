#include "platform/panel.h"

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
        const Bitmap& picture = owner->picture_;
        const QImage shown = owner->transparent_
                                 ? WithTransparentColour(picture.Image(), picture.TransparentColour())
                                 : picture.Image();
        QPainter painter(this);
        if (owner->stretch_)
            painter.drawImage(rect(), shown);
        else if (owner->center_)
            painter.drawImage((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown);
        else
            painter.drawImage(0, 0, shown);
    }
};

Image::Image(ControlParent parent)
    : Control(parent, new ImageWidget), canvas_(&picture_.Image(), [this] { Invalidate(); }) {
    static_cast<ImageWidget*>(Widget())->owner = this;
}

void Image::Invalidate() {
    Widget()->update();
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
    Invalidate();
}

void Image::SetCenter(bool center) {
    center_ = center;
    Invalidate();
}

void Image::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}
