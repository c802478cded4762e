#include "platform/panel.h"

#include "platform/changed_area.h"
#include "platform/qt_conversions.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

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

namespace {
// Drawn on since the screen last took their changes; never freed, so that an
// image that goes at the program's exit still finds it.
std::vector<Image*>& pendingImages = *new std::vector<Image*>;
} // namespace

Image::Image(ControlParent parent)
    : Control(parent, new ImageWidget), canvas_(&picture_.Image(), [this] { Invalidate(); }) {
    static_cast<ImageWidget*>(Widget())->owner = this;
}

Image::~Image() {
    if (pending_)
        pendingImages.erase(std::remove(pendingImages.begin(), pendingImages.end(), this),
                            pendingImages.end());
}

void Image::Invalidate() {
    if (pending_) return;
    pending_ = true;
    pendingImages.push_back(this);
    // Shown soon also when no frame of the stage follows.
    if (pendingImages.size() == 1 && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { ShowChangedImages(); });
}

void Image::ShowChanges() {
    pending_ = false;
    QWidget* widget = Widget();
    if (!widget) return;
    const QImage& picture = picture_.Image();
    // A picture of another size (or none) may leave pixels of the old one uncovered.
    const bool sameSize = !shown_.isNull() && shown_.size() == picture.size();
    const QRect changed = TakeChangedArea(picture, shown_);
    if (!sameSize || (stretch_ && !changed.isEmpty()))
        widget->update();
    else if (!changed.isEmpty())
        widget->update(
            changed.translated(static_cast<ImageWidget*>(widget)->Placed(picture.size()).topLeft()));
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

void ShowChangedImages() {
    // Taken first: an image's update may run code that draws on another.
    std::vector<Image*> images;
    images.swap(pendingImages);
    for (Image* image : images) image->ShowChanges();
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
