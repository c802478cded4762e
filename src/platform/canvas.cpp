#include "platform/canvas.h"

#include "platform/bitmap.h"
#include "platform/qt_conversions.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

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

// The surfaces whose pixels the canvas writes itself, the same values that
// Qt's painter writes for opaque colours and pictures.
bool Plain(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

// The rows of a plain surface from its first pixel and its stride, taken
// once per drawing operation: asking the image for each row checks every time
// whether it is shared. Taken only when a pixel is written, so that a surface
// drawn outside of keeps its cache key.
class Rows {
  public:
    explicit Rows(QImage& image)
        : base_(reinterpret_cast<QRgb*>(image.bits())),
          stride_(static_cast<std::size_t>(image.bytesPerLine()) / sizeof(QRgb)) {}
    QRgb* operator[](int y) const { return base_ + static_cast<std::size_t>(y) * stride_; }

  private:
    QRgb* base_;
    std::size_t stride_;
};

class ConstRows {
  public:
    explicit ConstRows(const QImage& image)
        : base_(reinterpret_cast<const QRgb*>(image.constBits())),
          stride_(static_cast<std::size_t>(image.bytesPerLine()) / sizeof(QRgb)) {}
    const QRgb* operator[](int y) const { return base_ + static_cast<std::size_t>(y) * stride_; }

  private:
    const QRgb* base_;
    std::size_t stride_;
};

// An opaque colour over a rectangle of positive size, clipped to the surface.
void FillPixels(QImage& target, const QRect& rect, QRgb colour) {
    const QRect area = rect & target.rect();
    if (area.isEmpty()) return;
    const Rows rows(target);
    QRgb* const first = rows[area.top()] + area.left();
    std::fill(first, first + area.width(), colour);
    // Wide rows below are copied from the first: the library's copy stores
    // more at a time than the fill's loop.
    constexpr int CopiedFrom = 32;
    const std::size_t bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top() + 1; y <= area.bottom(); ++y) {
        if (area.width() >= CopiedFrom)
            std::memcpy(rows[y] + area.left(), first, bytes);
        else
            std::fill(rows[y] + area.left(), rows[y] + area.right() + 1, colour);
    }
}

// The outline of a rectangle of positive size in an opaque colour, clipped to
// the surface: its border, as its four lines drawn in the copy mode leave it
// (the lines of a rectangle of one pixel have no length and leave nothing).
void CopyOutline(QImage& target, const QRect& rect, QRgb colour) {
    if (rect.width() == 1 && rect.height() == 1) return;
    const int width = target.width(), height = target.height();
    std::optional<Rows> rows; // taken at the first pixel on the surface
    auto row = [&](int y) {
        if (!rows) rows.emplace(target);
        return (*rows)[y];
    };
    for (const int y : {rect.top(), rect.bottom()}) {
        const int from = std::max(rect.left(), 0), to = std::min(rect.right(), width - 1);
        if (y >= 0 && y < height && from <= to) std::fill(row(y) + from, row(y) + to + 1, colour);
    }
    for (const int x : {rect.left(), rect.right()}) {
        if (x < 0 || x >= width) continue;
        for (int y = std::max(rect.top() + 1, 0); y <= std::min(rect.bottom() - 1, height - 1); ++y)
            row(y)[x] = colour;
    }
}

// Qt's painter fills rectangles of any size in its own way; the canvas takes
// only those it fills the same.
bool FillsItself(const QImage& target, const QRect& rect) {
    return Plain(target) && rect.width() > 0 && rect.height() > 0;
}

void Fill(QImage& target, const QRect& rect, Colour colour) {
    if (FillsItself(target, rect)) {
        FillPixels(target, rect, ToQRgb(colour));
        return;
    }
    QPainter painter(&target);
    painter.fillRect(rect, ToQColor(colour));
}

// The part of a picture at (x, y) that lies on the surface: where it goes
// and where it comes from.
struct Overlap {
    QRect target;
    QPoint source;
};
Overlap OverlapOf(const QImage& target, int x, int y, const QImage& image) {
    const QRect placed = QRect(x, y, image.width(), image.height()) & target.rect();
    return {placed, QPoint(placed.left() - x, placed.top() - y)};
}

// A picture copied as it is: opaque pixels (RGB32) row by row onto RGB32.
bool CopyPixels(QImage& target, int x, int y, const QImage& image) {
    if (target.format() != QImage::Format_RGB32 || image.format() != QImage::Format_RGB32) return false;
    const Overlap part = OverlapOf(target, x, y, image);
    if (part.target.isEmpty()) return true;
    const std::size_t bytes = static_cast<std::size_t>(part.target.width()) * sizeof(QRgb);
    const Rows out(target);
    const ConstRows in(image);
    for (int row = 0; row < part.target.height(); ++row)
        std::memcpy(out[part.target.top() + row] + part.target.left(),
                    in[part.source.y() + row] + part.source.x(), bytes);
    return true;
}

// A picture with pixels either opaque or fully transparent (ARGB32, as image
// lists keep them); false, and the rest left to the painter, at the first
// pixel that is neither.
bool CopyOpaquePixels(QImage& target, int x, int y, const QImage& image) {
    if (!Plain(target) || image.format() != QImage::Format_ARGB32) return false;
    const Overlap part = OverlapOf(target, x, y, image);
    if (part.target.isEmpty()) return true;
    const Rows outRows(target);
    const ConstRows inRows(image);
    for (int row = 0; row < part.target.height(); ++row) {
        QRgb* out = outRows[part.target.top() + row] + part.target.left();
        const QRgb* in = inRows[part.source.y() + row] + part.source.x();
        for (int column = 0; column < part.target.width(); ++column) {
            const QRgb pixel = in[column];
            if (qAlpha(pixel) == 255)
                out[column] = pixel;
            else if (qAlpha(pixel) != 0)
                return false; // the painter draws it all again: the pixels so far come out the same
        }
    }
    return true;
}

// A row of an opaque picture without its transparent colour. Every pixel is
// written, the kept ones with themselves, so that the compiler does many at
// once; where the processor has them, with its wider registers.
[[gnu::always_inline]] inline void KeyedRowPixels(QRgb* out, const QRgb* in, int width, QRgb key) {
    for (int column = 0; column < width; ++column)
        out[column] = (in[column] & 0x00FFFFFFu) != key ? in[column] | 0xFF000000u : out[column];
}
#if defined(__x86_64__)
__attribute__((target("avx2"))) void CopyKeyedRowWide(QRgb* out, const QRgb* in, int width, QRgb key) {
    KeyedRowPixels(out, in, width, key);
}
#endif
void CopyKeyedRow(QRgb* out, const QRgb* in, int width, QRgb key) {
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) return CopyKeyedRowWide(out, in, width, key);
#endif
    KeyedRowPixels(out, in, width, key);
}

// An opaque picture without its transparent colour.
bool CopyKeyedPixels(QImage& target, int x, int y, const QImage& image, Colour transparent) {
    if (!Plain(target) || image.format() != QImage::Format_RGB32) return false;
    const QRgb key = ToQRgb(transparent) & 0x00FFFFFFu;
    const Overlap part = OverlapOf(target, x, y, image);
    if (part.target.isEmpty()) return true;
    const Rows outRows(target);
    const ConstRows inRows(image);
    const int width = part.target.width();
    for (int row = 0; row < part.target.height(); ++row)
        CopyKeyedRow(outRows[part.target.top() + row] + part.target.left(),
                     inRows[part.source.y() + row] + part.source.x(), width, key);
    return true;
}

// Pictures with their transparent colour taken out, kept while the picture
// they come from is unchanged (a picture's cache key changes with its pixels).
const QImage& KeyedPicture(const QImage& image, Colour transparent) {
    struct Keyed {
        Colour transparent;
        QImage image;
    };
    static auto* kept = new std::unordered_map<qint64, Keyed>; // outlives the toolkit's exit
    constexpr std::size_t MostKept = 64;
    const auto found = kept->find(image.cacheKey());
    if (found != kept->end() && found->second.transparent == transparent) return found->second.image;
    if (kept->size() >= MostKept) kept->clear();
    Keyed& entry = (*kept)[image.cacheKey()];
    entry = Keyed{transparent, WithTransparentColour(image, transparent)};
    return entry.image;
}

// Results remembered per text, looked up without making a string; a table
// full of texts is emptied, as texts of passing days and sums come and go.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class Value> using TextTable = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

template <class Value, class Make>
const Value& Remembered(TextTable<Value>& table, std::string_view text, Make make) {
    constexpr std::size_t MostTexts = 4096; // cash and dates change every day
    const auto found = table.find(text);
    if (found != table.end()) return found->second;
    if (table.size() >= MostTexts) table.clear();
    return table.emplace(std::string(text), make()).first->second;
}

// The Qt font of a game font with its measures, made once; widths, layouts
// and the reach of texts are remembered per font.
struct TextFont {
    explicit TextFont(const GameFont& font) : qfont(ToQFont(font)), metrics(qfont) {}
    int Width(std::string_view text) {
        return Remembered(widths, text, [&] { return metrics.horizontalAdvance(ToQString(text)); });
    }
    const QStaticText& Laid(std::string_view text) {
        return Remembered(laid, text, [&] {
            QStaticText shown(ToQString(text));
            shown.setTextFormat(Qt::PlainText);
            shown.prepare(QTransform(), qfont);
            return shown;
        });
    }
    const QRect& Bounds(std::string_view text) {
        return Remembered(bounds, text, [&] { return metrics.boundingRect(ToQString(text)); });
    }
    // Which pixels of an area of the size the letters cover by half or more,
    // drawn alone from origin (row by row, one byte a pixel).
    const std::vector<std::uint8_t>& Coverage(std::string_view text, QPoint origin, QSize size) {
        std::string key(text);
        for (const int figure : {origin.x(), origin.y(), size.width(), size.height()})
            key.append(reinterpret_cast<const char*>(&figure), sizeof figure);
        return Remembered(coverages, key, [&] {
            QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            {
                QPainter painter(&drawn);
                painter.setFont(qfont);
                painter.setPen(Qt::white);
                painter.drawText(origin, ToQString(text));
            }
            std::vector<std::uint8_t> covered(static_cast<std::size_t>(size.width()) * size.height());
            const ConstRows rows(drawn);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    covered[static_cast<std::size_t>(y) * size.width() + x] = qAlpha(rows[y][x]) >= 128;
            return covered;
        });
    }
    QFont qfont;
    QFontMetrics metrics;
    TextTable<int> widths;
    TextTable<QStaticText> laid;
    TextTable<QRect> bounds;
    TextTable<std::vector<std::uint8_t>> coverages;
};

TextFont& TextFontOf(const GameFont& font) {
    static auto* fonts =
        new std::unordered_map<std::string, std::unique_ptr<TextFont>>; // outlives the toolkit
    // Texts come in runs of one font: the last one found is asked first.
    static struct {
        std::string name;
        int pixels = 0;
        u8 style = 0;
        TextFont* found = nullptr;
    } last;
    const int pixels = FontPixelSize(font);
    if (last.found && last.pixels == pixels && last.style == font.Style && last.name == font.Name)
        return *last.found;
    std::string key = font.Name;
    key.append(1, '\0').append(std::to_string(pixels)).append(1, '\0').append(1, char(font.Style));
    auto& slot = (*fonts)[key];
    if (!slot) slot = std::make_unique<TextFont>(font);
    last = {font.Name, pixels, font.Style, slot.get()};
    return *slot;
}

} // namespace

Canvas::Canvas(QImage* target, std::function<void()> changed, const Bitmap* bitmap)
    : target_(target), changed_(std::move(changed)), bitmap_(bitmap) {}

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
    TextFont& font = TextFontOf(Font);
    const int width = font.Width(text);
    if (Brush.Style == BrushStyle::Solid)
        Fill(*target_, QRect(x, y, width, font.metrics.height()), Brush.Color);
    if (!text.empty()) {
        const bool keyed = bitmap_ && bitmap_->Transparent && Plain(*target_);
        QRect area;
        // The area's pixels before the letters, kept from text to text.
        static std::vector<QRgb> before;
        if (keyed) {
            // Where the letters may reach, overhangs included.
            area = (font.Bounds(text).translated(x, y + font.metrics.ascent()).adjusted(-2, -2, 2, 2) |
                    QRect(x, y, width, font.metrics.height())) &
                   target_->rect();
        }
        if (!area.isEmpty()) {
            before.resize(static_cast<std::size_t>(area.width()) * area.height());
            const ConstRows rows(*target_);
            for (int row = 0; row < area.height(); ++row)
                std::copy_n(rows[area.top() + row] + area.left(), area.width(),
                            before.begin() + static_cast<std::ptrdiff_t>(row) * area.width());
        }
        {
            QPainter painter(target_);
            painter.setFont(font.qfont);
            painter.setPen(ToQColor(Font.Color));
            // A text laid out once is drawn from its layout; a control character
            // (a line break) is left to the painter's own rules.
            if (std::any_of(text.begin(), text.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 32; }))
                painter.drawText(x, y + font.metrics.ascent(), ToQString(text));
            else
                painter.drawStaticText(x, y, font.Laid(text));
        }
        if (keyed && !area.isEmpty())
            KeepTransparentColourClear(area, before.data(), bitmap_->TransparentColour(),
                                       QPoint(x - area.left(), y + font.metrics.ascent() - area.top()), text);
    }
    PenPos = {x + width, y};
    Changed();
}

void Canvas::KeepTransparentColourClear(const QRect& area, const QRgb* before, Colour transparent,
                                        QPoint origin, std::string_view text) {
    const QRgb key = ToQRgb(transparent) & 0x00FFFFFFu;
    const auto width = static_cast<std::size_t>(area.width());
    const std::size_t count = width * static_cast<std::size_t>(area.height());
    bool anyClear = false;
    for (std::size_t pixel = 0; pixel < count; ++pixel) anyClear |= (before[pixel] & 0x00FFFFFFu) == key;
    if (!anyClear) return;
    // How much of each pixel the letters cover, drawn alone.
    const std::uint8_t* const covered = TextFontOf(Font).Coverage(text, origin, area.size()).data();
    const QRgb ink = ToQRgb(Font.Color), clear = key | 0xFF000000u;
    const Rows rows(*target_);
    for (int row = 0; row < area.height(); ++row) {
        const QRgb* was = before + row * width;
        const std::uint8_t* letters = covered + row * width;
        QRgb* out = rows[area.top() + row] + area.left();
        // Every pixel written, the others with themselves, many at once.
        for (std::size_t column = 0; column < width; ++column)
            out[column] = (was[column] & 0x00FFFFFFu) == key ? (letters[column] ? ink : clear) : out[column];
    }
}

int Canvas::TextWidth(std::string_view text) const {
    return TextFontOf(Font).Width(text);
}

int Canvas::TextHeight(std::string_view) const {
    return TextFontOf(Font).metrics.height();
}

void Canvas::FillRect(const Rect& rect) {
    if (!Ready() || Brush.Style == BrushStyle::Clear) return;
    Fill(*target_, ToQRect(rect), Brush.Color);
    Changed();
}

void Canvas::FrameRect(const Rect& rect) {
    if (!Ready() || rect.Width() <= 0 || rect.Height() <= 0) return;
    Fill(*target_, QRect(rect.Left, rect.Top, rect.Width(), 1), Brush.Color);
    Fill(*target_, QRect(rect.Left, rect.Bottom - 1, rect.Width(), 1), Brush.Color);
    Fill(*target_, QRect(rect.Left, rect.Top, 1, rect.Height()), Brush.Color);
    Fill(*target_, QRect(rect.Right - 1, rect.Top, 1, rect.Height()), Brush.Color);
    Changed();
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    if (!Ready() || right - left <= 0 || bottom - top <= 0) return;
    if (Brush.Style == BrushStyle::Solid) {
        const QRect area(left, top, right - left, bottom - top);
        if (Pen.Mode == PenMode::Copy) {
            Fill(*target_, area, Brush.Color);
        } else {
            QPainter painter(target_);
            painter.setCompositionMode(ModeFor(Pen.Mode));
            painter.fillRect(area, ToQColor(Brush.Color));
        }
    }
    if (Pen.Width <= 1 && Pen.Mode == PenMode::Copy && Plain(*target_)) {
        CopyOutline(*target_, QRect(left, top, right - left, bottom - top), ToQRgb(Pen.Color));
        Changed();
        return;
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

void Canvas::PenLine(int x0, int y0, int x1, int y1) {
    if (!Plain(*target_)) *target_ = target_->convertToFormat(QImage::Format_RGB32);
    const int width = target_->width(), height = target_->height();
    // Every pen mode as one rule: the pixel kept in part, then flipped.
    const QRgb pen = ToQRgb(Pen.Color);
    const QRgb keep = Pen.Mode == PenMode::Copy ? 0u : 0xFFFFFFFFu;
    const QRgb flip = Pen.Mode == PenMode::Copy  ? pen
                      : Pen.Mode == PenMode::Xor ? pen & 0x00FFFFFFu
                                                 : 0x00FFFFFFu;
    auto plot = [keep, flip](QRgb& pixel) { pixel = (pixel & keep) ^ flip; };
    // Level and upright lines as runs clipped to the surface: the same pixels
    // as the stepping below, the end point left out.
    if (y0 == y1 || x0 == x1) {
        const bool level = y0 == y1;
        const int from = level ? x0 : y0, to = level ? x1 : y1, across = level ? y0 : x0;
        const int length = level ? width : height;
        if (from == to || across < 0 || across >= (level ? height : width)) return;
        const int first = std::max(from < to ? from : to + 1, 0);
        const int last = std::min(from < to ? to - 1 : from, length - 1);
        if (first > last) return;
        const Rows rows(*target_);
        if (level) {
            QRgb* const row = rows[across];
            for (int x = first; x <= last; ++x) plot(row[x]);
        } else {
            for (int y = first; y <= last; ++y) plot(rows[y][across]);
        }
        return;
    }
    std::optional<Rows> rows; // taken at the first pixel on the surface
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if (x0 >= 0 && y0 >= 0 && x0 < width && y0 < height) {
            if (!rows) rows.emplace(*target_);
            plot((*rows)[y0][x0]);
        }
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
    if (!CopyPixels(*target_, x, y, image) && !CopyOpaquePixels(*target_, x, y, image)) {
        QPainter painter(target_);
        painter.drawImage(x, y, image);
    }
    Changed();
}

void Canvas::DrawImage(const Rect& dest, const QImage& image, const Rect& source) {
    if (!Ready() || image.isNull()) return;
    QPainter painter(target_);
    painter.drawImage(ToQRect(dest), image, ToQRect(source));
    Changed();
}

namespace {

PictureWatcher& Watcher() {
    static PictureWatcher watcher;
    return watcher;
}

// The rectangle of the picture's pixels that show, placed in dest.
QRect ShownArea(const QImage& image, const Bitmap& bitmap, const QRect& dest) {
    if (!bitmap.Transparent) return dest;
    const QRgb key = QColor(ToQColor(bitmap.TransparentColour())).rgb() | 0xff000000u;
    QRect shown;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) != key) shown |= QRect(x, y, 1, 1);
    if (shown.isEmpty()) return {};
    const double sx = double(dest.width()) / image.width(), sy = double(dest.height()) / image.height();
    return QRect(dest.left() + int(shown.left() * sx), dest.top() + int(shown.top() * sy),
                 int(std::ceil(shown.width() * sx)), int(std::ceil(shown.height() * sy)));
}

} // namespace

void WatchPictures(PictureWatcher watcher) {
    Watcher() = std::move(watcher);
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
    if (bitmap.Empty() || !Ready()) return;
    const QImage& image = bitmap.Image();
    if (Watcher()) Watcher()(*target_, ShownArea(image, bitmap, QRect(x, y, image.width(), image.height())));
    if (!bitmap.Transparent) {
        DrawImage(x, y, image);
        return;
    }
    const Colour transparent = bitmap.TransparentColour();
    if (CopyKeyedPixels(*target_, x, y, image, transparent))
        Changed();
    else
        DrawImage(x, y, KeyedPicture(image, transparent));
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& bitmap) {
    if (bitmap.Empty()) return;
    const QImage& image = bitmap.Image();
    if (Watcher() && Ready()) Watcher()(*target_, ShownArea(image, bitmap, ToQRect(dest)));
    DrawImage(dest, bitmap.Transparent ? KeyedPicture(image, bitmap.TransparentColour()) : image,
              Rect{0, 0, image.width(), image.height()});
}

void Canvas::CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect) {
    if (!source.Ready()) return;
    // A copy first, so that a canvas can copy onto itself.
    const QImage piece = source.target_->copy(ToQRect(sourceRect));
    if (dest.Width() == piece.width() && dest.Height() == piece.height())
        DrawImage(dest.Left, dest.Top, piece);
    else
        DrawImage(dest, piece, Rect{0, 0, piece.width(), piece.height()});
}

Colour Canvas::Pixel(int x, int y) const {
    if (!Ready() || x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return NoColour;
    if (Plain(*target_)) return FromQRgb(reinterpret_cast<const QRgb*>(target_->constScanLine(y))[x]);
    return FromQRgb(target_->pixel(x, y));
}

void Canvas::SetPixel(int x, int y, Colour colour) {
    if (!Ready() || x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return;
    if (Plain(*target_))
        reinterpret_cast<QRgb*>(target_->scanLine(y))[x] = ToQRgb(colour);
    else
        target_->setPixel(x, y, ToQRgb(colour));
    Changed();
}

void Canvas::FloodFill(int x, int y, Colour colour, FillStyle style) {
    if (!Ready() || x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return;
    if (!Plain(*target_)) *target_ = target_->convertToFormat(QImage::Format_RGB32);
    const int width = target_->width(), height = target_->height();
    const QRgb edge = ToQRgb(colour) & 0x00FFFFFFu;
    const QRgb fill = ToQRgb(Brush.Color);
    const bool border = style == FillStyle::Border;
    // The hub fills every country at every paint: the pixels are reached
    // through row pointers taken once, and the record of filled pixels is
    // kept between fills, a fill's pixels marked with its own number, so that
    // no fill clears it.
    QRgb* const pixels = reinterpret_cast<QRgb*>(target_->bits());
    const std::size_t stride = static_cast<std::size_t>(target_->bytesPerLine()) / sizeof(QRgb);
    static std::vector<std::uint16_t> marks;
    static std::uint16_t fillNumber = 0;
    static std::vector<Point> pending;
    const std::size_t area = static_cast<std::size_t>(width) * height;
    if (marks.size() < area) {
        marks.assign(area, 0);
        fillNumber = 0;
    }
    if (++fillNumber == 0) {
        std::fill(marks.begin(), marks.end(), 0);
        fillNumber = 1;
    }
    const std::uint16_t mark = fillNumber;
    std::uint16_t* const done = marks.data();
    auto open = [&](int px, int py) {
        if (done[static_cast<std::size_t>(py) * width + px] == mark) return false;
        const bool same = (pixels[static_cast<std::size_t>(py) * stride + px] & 0x00FFFFFFu) == edge;
        return border ? !same : same;
    };
    if (!open(x, y)) return;
    pending.clear();
    pending.push_back({x, y});
    while (!pending.empty()) {
        const Point seed = pending.back();
        pending.pop_back();
        if (!open(seed.X, seed.Y)) continue;
        int left = seed.X, right = seed.X;
        while (left > 0 && open(left - 1, seed.Y)) --left;
        while (right < width - 1 && open(right + 1, seed.Y)) ++right;
        QRgb* const row = pixels + static_cast<std::size_t>(seed.Y) * stride;
        std::fill(row + left, row + right + 1, fill);
        std::uint16_t* const doneRow = done + static_cast<std::size_t>(seed.Y) * width;
        std::fill(doneRow + left, doneRow + right + 1, mark);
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

void Canvas::BorderFillEach(const std::vector<BorderFillSeed>& seeds, Colour edge) {
    if (!Ready()) return;
    // The hub fills the same map picture the same way at every paint: the
    // picture's key says it is unchanged since it was loaded, and the filled
    // result of the last run stands for this one.
    static struct {
        qint64 key = 0;
        Colour edge = 0;
        std::vector<BorderFillSeed> seeds;
        QImage result;
    } last;
    const qint64 key = target_->cacheKey();
    if (!last.result.isNull() && key == last.key && edge == last.edge && seeds == last.seeds) {
        *target_ = last.result;
        Changed();
        return;
    }
    const Colour brush = Brush.Color;
    for (const BorderFillSeed& seed : seeds) {
        Brush.Color = seed.Fill;
        FloodFill(seed.X, seed.Y, edge, FillStyle::Border);
    }
    Brush.Color = brush;
    last.key = key;
    last.edge = edge;
    last.seeds = seeds;
    last.result = *target_;
}

QImage WithTransparentColour(const QImage& image, Colour transparent) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQRgb(transparent) & 0x00FFFFFFu;
    if (result.isNull()) return result;
    const Rows rows(result);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* row = rows[y];
        const int width = result.width();
        for (int x = 0; x < width; ++x)
            if ((row[x] & 0x00FFFFFFu) == key) row[x] = 0;
    }
    return result;
}
