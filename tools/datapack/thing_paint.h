// How the pictures of machines and things are painted: one light from the
// upper left on every surface, matte paint, camouflage, bare and gloss metal,
// glass, wheels and the shadow on the studio floor. Also the seeded dice
// that vary the types of one subcategory, the same on every run.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace thing_paint {

// Dice thrown from a type's number: the same numbers on every run.
class Dice {
  public:
    explicit Dice(int seed);
    double Unit(); // in [0, 1)
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    int Below(int count) { return static_cast<int>(Unit() * count) % count; }

  private:
    std::uint64_t state_;
};

// A surface's paint: a base colour and, for camouflage, up to three patch colours.
struct Paint {
    QColor base;
    QColor patches[3] = {};
    int patchCount = 0;
    double patchSize = 9; // radius of a patch in pixels
};

// The military schemes, picked by the dice.
Paint Woodland();
Paint Desert();
Paint Olive();
Paint Grey();
Paint Urban();
Paint Sand();
Paint Winter();
Paint ArmyPaint(Dice& dice);
Paint ArmyScheme(int which); // 0..6, the same scheme for the same number

// The colour made lighter or darker by a variant's shade.
QColor Shaded(QColor colour, int shade);

// Matte body: the paint, its patches, the light and an outline.
void Body(QPainter& p, const QPainterPath& path, const Paint& paint, Dice& dice);
void Body(QPainter& p, const QPainterPath& path, QColor colour);
// Metal: a bright band where the light strikes; `across` bands it left to right.
void Metal(QPainter& p, const QPainterPath& path, QColor colour, bool across = false);
// Car paint: a deep colour with a sharp reflection along its top.
void Gloss(QPainter& p, const QPainterPath& path, QColor colour);
// Tinted glass with a streak of sky in it.
void Glass(QPainter& p, const QPainterPath& path, QColor tint = QColor(60, 90, 120));
// A wheel: tyre, rim and hub.
void Wheel(QPainter& p, QPointF centre, double radius, QColor rim = QColor(150, 150, 150));
// The shadow cast on the studio floor under a thing.
void Shadow(QPainter& p, QRectF under, int alpha = 110);
// The shadow a flat thing casts, its outline moved by the offset.
void CastShadow(QPainter& p, const QPainterPath& path, QPointF offset, int alpha);
// A flat stroke of a colour, for panel lines and fine details.
void Line(QPainter& p, QPointF a, QPointF b, QColor colour, double width = 1);

QPainterPath Path(std::initializer_list<QPointF> points);
QPainterPath Box(double x, double y, double w, double h, double r = 0);
QPainterPath Oval(double x, double y, double w, double h);
QPainterPath Disc(QPointF centre, double radius);

// Whether the type's name holds the word (letter case ignored).
bool Named(const std::string& name, const char* word);

} // namespace thing_paint
