/*
 * Keeps the picture in a single QImage that loading, resizing and assigning replace as a whole.
 * The bitmap's canvas holds the address of that member, so it goes on drawing into the current
 * picture after each replacement.
 */
#include "platform/bitmap.h"

#include "core/game_paths.h"
#include "platform/error_reports.h"
#include "platform/jpeg_decoder.h"
#include "platform/picture_cache.h"
#include "platform/qt_conversions.h"

#include <QPainter>

Bitmap::Bitmap(int width, int height) {
    SetSize(width, height);
}

void Bitmap::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    if (width == image_.width() && height == image_.height()) return;
    QImage sized(width, height, QImage::Format_RGB32);
    sized.fill(Qt::white);
    // The old picture is copied unscaled: growing from 100 x 50 to 120 x 50 adds 20 white columns
    // on the right, and shrinking cuts off the right and bottom.
    if (!image_.isNull()) {
        QPainter painter(&sized);
        painter.drawImage(0, 0, image_);
    }
    image_ = sized;
}

void Bitmap::LoadFromFile(const std::string& path, int jpegScale) {
    try {
        image_ = LoadPictureFile(path, jpegScale);
    } catch (const PictureError& error) {
        if (!PaintInProgress()) throw;
        image_ = QImage();
        ReportPaintFailureOnce(path, error.what());
    }
}

void Bitmap::LoadFromGameFile(std::string_view relative, int jpegScale) {
    LoadFromFile(ResolveGamePath(relative), jpegScale);
}

void Bitmap::Assign(const Bitmap& other) {
    image_ = other.image_;
    Transparent = other.Transparent;
    transparentColour_ = other.transparentColour_;
}

void Bitmap::Assign(const QImage& image) {
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

Colour Bitmap::TransparentColour() const {
    if (transparentColour_) return *transparentColour_;
    if (image_.isNull()) return 0;
    // Read from the current picture at each call, so drawing over that corner changes the
    // transparent colour.
    return FromQRgb(image_.pixel(0, image_.height() - 1));
}
