#include "platform/canvas.h"

#include "platform/bitmap.h"
#include "platform/qt_conversions.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>

namespace {

QRect ToQRect(const Rect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

QPainter::CompositionMode ModeFor(PenMode mode) {
    switch (mode) {
    case PenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case PenMode::Not: return QPainter::RasterOp_NotDestination;
    case PenMode::Copy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

} // namespace

Canvas::Canvas(QImage* target, std::function<void()> changed)
    : target_(target), changed_(std::move(changed)) {}

bool Canvas::Ready() const {
    return target_ && !target_->isNull();
}

void Canvas::Changed() const {
    if (changed_) changed_();
}

int Canvas::Width() const {
    return target_ ? target_->width() : 0;
}

int Canvas::Height() const {
    return target_ ? target_->height() : 0;
}

void Canvas::BeginPen(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(ModeFor(Pen.Mode));
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(Pen.Width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    if (Brush.Style == BrushStyle::Solid)
        painter.setBrush(ToQColor(Brush.Color));
    else
        painter.setBrush(Qt::NoBrush);
}

void Canvas::TextOut(int x, int y, std::string_view text) {
    if (!Ready()) return;
    const QFont font = ToQFont(Font);
    const QFontMetrics metrics(font);
    const QString shown = ToQString(text);
    const int width = metrics.horizontalAdvance(shown);
    QPainter painter(target_);
    if (Brush.Style == BrushStyle::Solid)
        painter.fillRect(QRect(x, y, width, metrics.height()), ToQColor(Brush.Color));
    painter.setFont(font);
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(x, y + metrics.ascent(), shown);
    PenPos = {x + width, y};
    Changed();
}

int Canvas::TextWidth(std::string_view text) const {
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(ToQString(text));
}

int Canvas::TextHeight(std::string_view) const {
    return QFontMetrics(ToQFont(Font)).height();
}

void Canvas::FillRect(const Rect& rect) {
    if (!Ready() || Brush.Style == BrushStyle::Clear) return;
    QPainter painter(target_);
    painter.fillRect(ToQRect(rect), ToQColor(Brush.Color));
    Changed();
}

void Canvas::FrameRect(const Rect& rect) {
    if (!Ready() || rect.Width() <= 0 || rect.Height() <= 0) return;
    QPainter painter(target_);
    const QColor colour = ToQColor(Brush.Color);
    painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), 1), colour);
    painter.fillRect(QRect(rect.Left, rect.Bottom - 1, rect.Width(), 1), colour);
    painter.fillRect(QRect(rect.Left, rect.Top, 1, rect.Height()), colour);
    painter.fillRect(QRect(rect.Right - 1, rect.Top, 1, rect.Height()), colour);
    Changed();
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    if (!Ready() || right - left <= 0 || bottom - top <= 0) return;
    if (Brush.Style == BrushStyle::Solid) {
        QPainter painter(target_);
        painter.setCompositionMode(ModeFor(Pen.Mode));
        painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(Brush.Color));
    }
    const Point saved = PenPos;
    MoveTo(left, top);
    LineTo(right - 1, top);
    LineTo(right - 1, bottom - 1);
    LineTo(left, bottom - 1);
    LineTo(left, top);
    PenPos = saved;
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    if (!Ready()) return;
    QPainter painter(target_);
    BeginPen(painter);
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    Changed();
}

void Canvas::Polygon(const std::vector<Point>& points) {
    if (!Ready() || points.empty()) return;
    QPolygon polygon;
    for (const Point& p : points) polygon << QPoint(p.X, p.Y);
    QPainter painter(target_);
    BeginPen(painter);
    painter.drawPolygon(polygon);
    Changed();
}

void Canvas::MoveTo(int x, int y) {
    PenPos = {x, y};
}

void Canvas::LineTo(int x, int y) {
    if (Ready()) {
        if (Pen.Width <= 1) {
            PenLine(PenPos.X, PenPos.Y, x, y);
        } else {
            QPainter painter(target_);
            BeginPen(painter);
            painter.drawLine(PenPos.X, PenPos.Y, x, y);
        }
        Changed();
    }
    PenPos = {x, y};
}

void Canvas::PlotPenPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return;
    QRgb* row = reinterpret_cast<QRgb*>(target_->scanLine(y));
    const QRgb old = row[x];
    switch (Pen.Mode) {
    case PenMode::Copy: row[x] = ToQRgb(Pen.Color); break;
    case PenMode::Xor: row[x] = old ^ (ToQRgb(Pen.Color) & 0x00FFFFFFu); break;
    case PenMode::Not: row[x] = old ^ 0x00FFFFFFu; break;
    }
}

void Canvas::PenLine(int x0, int y0, int x1, int y1) {
    if (target_->format() != QImage::Format_RGB32 && target_->format() != QImage::Format_ARGB32)
        *target_ = target_->convertToFormat(QImage::Format_RGB32);
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        PlotPenPixel(x0, y0);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void Canvas::DrawImage(int x, int y, const QImage& image) {
    if (!Ready() || image.isNull()) return;
    QPainter painter(target_);
    painter.drawImage(x, y, image);
    Changed();
}

void Canvas::DrawImage(const Rect& dest, const QImage& image, const Rect& source) {
    if (!Ready() || image.isNull()) return;
    QPainter painter(target_);
    painter.drawImage(ToQRect(dest), image, ToQRect(source));
    Changed();
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
    if (bitmap.Empty()) return;
    DrawImage(x, y,
              bitmap.Transparent ? WithTransparentColour(bitmap.Image(), bitmap.TransparentColour())
                                 : bitmap.Image());
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& bitmap) {
    if (bitmap.Empty()) return;
    const QImage& image = bitmap.Image();
    DrawImage(dest, bitmap.Transparent ? WithTransparentColour(image, bitmap.TransparentColour()) : image,
              Rect{0, 0, image.width(), image.height()});
}

void Canvas::CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect) {
    if (!source.Ready()) return;
    // A copy first, so that a canvas can copy onto itself.
    const QImage piece = source.target_->copy(ToQRect(sourceRect));
    DrawImage(dest, piece, Rect{0, 0, piece.width(), piece.height()});
}

Colour Canvas::Pixel(int x, int y) const {
    if (!Ready() || x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return NoColour;
    return FromQRgb(target_->pixel(x, y));
}

void Canvas::SetPixel(int x, int y, Colour colour) {
    if (!Ready() || x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return;
    target_->setPixel(x, y, ToQRgb(colour));
    Changed();
}

void Canvas::FloodFill(int x, int y, Colour colour, FillStyle style) {
    if (!Ready() || x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return;
    if (target_->format() != QImage::Format_RGB32 && target_->format() != QImage::Format_ARGB32)
        *target_ = target_->convertToFormat(QImage::Format_RGB32);
    const int width = target_->width(), height = target_->height();
    const QRgb edge = ToQRgb(colour) & 0x00FFFFFFu;
    const QRgb fill = ToQRgb(Brush.Color);
    const bool border = style == FillStyle::Border;
    // The hub fills every country at every paint: the pixels are reached
    // through row pointers taken once, not through the image's accessors.
    QRgb* const pixels = reinterpret_cast<QRgb*>(target_->bits());
    const std::size_t stride = static_cast<std::size_t>(target_->bytesPerLine()) / sizeof(QRgb);
    std::vector<unsigned char> filled(static_cast<std::size_t>(width) * height, 0);
    unsigned char* const done = filled.data();
    auto open = [&](int px, int py) {
        if (done[static_cast<std::size_t>(py) * width + px]) return false;
        const bool same = (pixels[static_cast<std::size_t>(py) * stride + px] & 0x00FFFFFFu) == edge;
        return border ? !same : same;
    };
    if (!open(x, y)) return;
    std::vector<Point> pending{{x, y}};
    while (!pending.empty()) {
        const Point seed = pending.back();
        pending.pop_back();
        if (!open(seed.X, seed.Y)) continue;
        int left = seed.X, right = seed.X;
        while (left > 0 && open(left - 1, seed.Y)) --left;
        while (right < width - 1 && open(right + 1, seed.Y)) ++right;
        QRgb* const row = pixels + static_cast<std::size_t>(seed.Y) * stride;
        std::fill(row + left, row + right + 1, fill);
        unsigned char* const doneRow = done + static_cast<std::size_t>(seed.Y) * width;
        std::fill(doneRow + left, doneRow + right + 1, 1);
        for (int py : {seed.Y - 1, seed.Y + 1}) {
            if (py < 0 || py >= height) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool fillable = open(px, py);
                if (fillable && !inRun) pending.push_back({px, py});
                inRun = fillable;
            }
        }
    }
    Changed();
}

QImage WithTransparentColour(const QImage& image, Colour transparent) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQRgb(transparent) & 0x00FFFFFFu;
    for (int y = 0; y < result.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((row[x] & 0x00FFFFFFu) == key) row[x] = 0;
    }
    return result;
}
