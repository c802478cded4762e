// The drawing surface of a window's back buffer, a bitmap or an image: the
// operations the game draws with, in the desktop's pixel rules (rectangles and
// lines leave out their right and bottom edge, a clear brush leaves text
// without a background).
#pragma once

#include "core/game_records.h"
#include "platform/game_font.h"

#include <functional>
#include <string_view>
#include <vector>

class QImage;
class QPainter;
class QPoint;
class QRect;
class QString;
class Bitmap;

// A rectangle from (Left, Top) up to but not including (Right, Bottom).
struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int X = 0, Y = 0;
};

// What Pixel answers outside the surface.
constexpr Colour NoColour = 0xFFFFFFFFu;

enum class PenMode : u8 { Copy, Xor, Not };
enum class BrushStyle : u8 { Solid, Clear };
enum class FillStyle : u8 { Border, Surface };

// One of a run of border fills: from (X, Y), in the colour Fill.
struct BorderFillSeed {
    int X = 0, Y = 0;
    Colour Fill = 0;
    bool operator==(const BorderFillSeed&) const = default;
};

struct CanvasPen {
    Colour Color = 0;
    int Width = 1;
    PenMode Mode = PenMode::Copy;
    friend bool operator==(const CanvasPen&, const CanvasPen&) = default;
};

struct CanvasBrush {
    Colour Color = RGB(255, 255, 255);
    BrushStyle Style = BrushStyle::Solid;
    friend bool operator==(const CanvasBrush&, const CanvasBrush&) = default;
};

class Canvas {
  public:
    // Draws into target (not owned); changed runs after every drawing operation.
    // The canvas of a bitmap knows it: text on a bitmap drawn without its
    // transparent colour keeps that colour out of its letters' edges.
    explicit Canvas(QImage* target = nullptr, std::function<void()> changed = {},
                    const Bitmap* bitmap = nullptr);
    void SetTarget(QImage* target) { target_ = target; }

    GameFont Font;
    CanvasPen Pen;
    CanvasBrush Brush;
    Point PenPos;

    int Width() const;
    int Height() const;

    void TextOut(int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    void FillRect(const Rect& rect);
    void FrameRect(const Rect& rect); // one pixel in the brush colour
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const Rect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(const std::vector<Point>& points);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // A bitmap at (x, y); a transparent bitmap leaves its transparent colour out.
    void Draw(int x, int y, const Bitmap& bitmap);
    void StretchDraw(const Rect& dest, const Bitmap& bitmap);
    void CopyRect(const Rect& dest, const Canvas& source, const Rect& sourceRect);

    Colour Pixel(int x, int y) const; // NoColour outside the surface
    void SetPixel(int x, int y, Colour colour);

    // Border: fills with the brush everything reachable from (x, y) up to
    // pixels of the colour. Surface: fills the area of that colour around (x, y).
    void FloodFill(int x, int y, Colour colour, FillStyle style);
    // Border fills up to pixels of the edge colour, one per seed in turn, each
    // in its seed's colour. The same picture filled the same way as the last
    // run gets that run's pixels without filling again.
    void BorderFillEach(const std::vector<BorderFillSeed>& seeds, Colour edge);

    // Images drawn as they are (used by image lists and controls).
    void DrawImage(int x, int y, const QImage& image);
    void DrawImage(const Rect& dest, const QImage& image, const Rect& source);

  private:
    bool Ready() const;
    void Changed() const;
    void PenLine(int x0, int y0, int x1, int y1); // end point left out
    void BeginPen(QPainter& painter) const;
    // Letters' edges over the transparent colour: fully the font's colour or
    // left transparent, never a blend of the two that would show as a fringe.
    // before: the area's pixels before the letters, row by row.
    void KeepTransparentColourClear(const QRect& area, const unsigned* before, Colour transparent,
                                    QPoint origin, std::string_view text);

    QImage* target_;
    std::function<void()> changed_;
    const Bitmap* bitmap_;
};

// The image with its transparent colour made fully transparent.
QImage WithTransparentColour(const QImage& image, Colour transparent);

// Told of every picture a canvas draws (Draw, StretchDraw), when set: the
// surface drawn on and the rectangle its shown pixels take (a transparent
// picture's see-through colour left out). For the layer's tests, which look
// at what lies over the controls; nullptr stops it.
using PictureWatcher = std::function<void(const QImage& surface, const QRect& shown)>;
void WatchPictures(PictureWatcher watcher);
