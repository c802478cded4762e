/*
 * Turns outline paths into lit surfaces on a QPainter and supplies the repeatable throws that vary
 * them. A caller builds a path, picks a colour or a scheme, and passes both to a surface painter,
 * which fills the shape, shades it and strokes a thin dark edge. The public painters save and
 * restore the QPainter around their own pens, brushes, clips and transforms, so they can be called
 * in sequence. The one state that carries over between calls is the Dice, so the order of its
 * throws is part of the result.
 */
#include "thing_paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cctype>
#include <utility>

namespace thing_paint {

// The added constant keeps seed 0 from starting at a zero state. A negative seed wraps in the
// unsigned cast and is just as usable.
Dice::Dice(int seed)
    : state_(static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

double Dice::Unit() {
    // splitmix64: well spread even for neighbouring seeds.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // A double holds 53 bits exactly, so the top 53 are kept. The largest result is (2^53 - 1) /
    // 2^53, which stays below 1.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

Paint Woodland() {
    // The last two values are the patch count and size. The count must match the colours listed
    // and not exceed three, since Body uses it to index the patches.
    return {QColor(92, 102, 62), {QColor(70, 58, 40), QColor(38, 40, 32), QColor(120, 124, 80)}, 3, 8};
}
Paint Desert() {
    return {QColor(196, 170, 122), {QColor(160, 122, 80), QColor(214, 196, 150)}, 2, 10};
}
Paint Olive() {
    // With no patches listed the count stays 0, so Body paints a plain surface and throws no dice.
    return {QColor(88, 96, 58)};
}
Paint Grey() {
    return {QColor(128, 134, 140)};
}
Paint Urban() {
    return {QColor(150, 152, 150), {QColor(95, 98, 102), QColor(50, 52, 56), QColor(200, 200, 196)}, 3, 7};
}
Paint Sand() {
    return {QColor(200, 178, 130)};
}
Paint Winter() {
    return {QColor(214, 216, 214), {QColor(120, 124, 120), QColor(70, 72, 70)}, 2, 7};
}

Paint ArmyPaint(Dice& dice) {
    return ArmyScheme(dice.Below(7));
}

// Seven schemes that stay apart even at the cards' size.
Paint ArmyScheme(int which) {
    // Numbers past the last scheme wrap round: 7 gives Woodland again. A negative number that is
    // not a multiple of 7 ends in the default.
    switch (which % 7) {
    case 0: return Woodland();
    case 1: return Desert();
    case 2: return Grey();
    case 3: return Olive();
    case 4: return Winter();
    case 5: return {QColor(140, 110, 70)};  // brown
    default: return {QColor(98, 108, 120)}; // blue-grey
    }
}

QColor Shaded(QColor c, int shade) {
    // A shade that would sink a dark paint into black, or lift a light one past white, turns the other way.
    int value = c.value() + shade;
    // With shade -40 a value of 70 would fall to 30, so it becomes 110 instead; with +40 a value
    // of 215 would reach 255 and becomes 175.
    if (value < 45 || value > 250) value = c.value() - shade;
    return QColor::fromHsv(c.hsvHue(), c.hsvSaturation(), std::clamp(value, 0, 255));
}

namespace {

// The light from the upper left over the path, and a thin edge darker than the paint.
void Light(QPainter& p, const QPainterPath& path, QColor colour, int highlight, int shade) {
    const QRectF box = path.boundingRect();
    // The axis leans a quarter of the width to the right on its way down. White fades out by 45%
    // and black starts at 55%, leaving a band of pure paint between them.
    QLinearGradient light(box.left(), box.top(), box.left() + box.width() * 0.25, box.bottom());
    light.setColorAt(0, QColor(255, 255, 255, highlight));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(0.55, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, shade));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    QColor edge = colour.darker(260);
    edge.setAlpha(220);
    p.setPen(QPen(edge, 0.8));
    p.drawPath(path);
}

} // namespace

// Lays the base, then the patches, then the light, so that the camouflage is shaded together with
// the paint beneath it.
void Body(QPainter& p, const QPainterPath& path, const Paint& paint, Dice& dice) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(paint.base);
    p.drawPath(path);
    if (paint.patchCount > 0) {
        p.setClipPath(path, Qt::IntersectClip);
        const QRectF box = path.boundingRect();
        // The number of patches follows the area of the bounding box: 60 by 30 with size 8 gives
        // 25 + 3 = 28. The 3 extra give even a tiny shape some pattern.
        const int count =
            static_cast<int>(box.width() * box.height() / (paint.patchSize * paint.patchSize) * 0.9) + 3;
        for (int i = 0; i < count; ++i) {
            const QColor c = paint.patches[i % paint.patchCount];
            // Each patch takes four throws in the order x, y, width, height. Adding or reordering
            // throws changes whatever is drawn later from the same dice. Starting up to 4 pixels
            // outside the box lets patches run across the left and top edges.
            const double x = dice.Range(box.left() - 4, box.right()),
                         y = dice.Range(box.top() - 4, box.bottom());
            const double w = paint.patchSize * dice.Range(0.8, 1.8),
                         h = paint.patchSize * dice.Range(0.5, 1.0);
            p.setBrush(c);
            QPainterPath blob;
            // Two curves share their end points: one runs over the top to the right, the other
            // returns beneath, closing the blob.
            blob.moveTo(x, y + h * 0.5);
            blob.cubicTo(x + w * 0.2, y - h * 0.3, x + w * 0.7, y + h * 0.1, x + w, y + h * 0.4);
            blob.cubicTo(x + w * 0.8, y + h * 1.2, x + w * 0.3, y + h * 0.9, x, y + h * 0.5);
            p.drawPath(blob);
        }
        // The edge line straddles the path, so a clip still in force would cut off its outer half.
        p.setClipping(false);
    }
    Light(p, path, paint.base, 80, 110);
    p.restore();
}

void Body(QPainter& p, const QPainterPath& path, QColor colour) {
    // A plain colour has no patches, so these dice are never thrown and the caller's own sequence
    // is not advanced.
    Dice none(0);
    Body(p, path, Paint{colour}, none);
}

namespace {

// Paints the path with its gradient of stops (offset, lighter or darker by percent) and a thin dark edge.
void Graded(QPainter& p, const QPainterPath& path, QLinearGradient gradient, QColor colour,
            std::initializer_list<std::pair<double, int>> stops, int edgeDarker, int edgeAlpha) {
    // QColor::darker divides, so a percentage below 100 is inverted: 53 becomes darker(188). A
    // stop must therefore be above 0.
    for (const auto& [offset, percent] : stops)
        gradient.setColorAt(offset,
                            percent >= 100 ? colour.lighter(percent) : colour.darker(10000 / percent));
    QColor edge = colour.darker(edgeDarker);
    edge.setAlpha(edgeAlpha);
    p.save();
    p.setBrush(gradient);
    p.setPen(QPen(edge, 0.8));
    p.drawPath(path);
    p.restore();
}

} // namespace

void Metal(QPainter& p, const QPainterPath& path, QColor colour, bool across) {
    const QRectF box = path.boundingRect();
    const QLinearGradient shine = across ? QLinearGradient(box.left(), 0, box.right(), 0)
                                         : QLinearGradient(0, box.top(), 0, box.bottom());
    // The peak at 28% lies nearer the top, or the left when banded across, and the far side drops
    // to about half brightness.
    Graded(p, path, shine, colour, {{0, 87}, {0.28, 175}, {0.45, 100}, {1, 53}}, 300, 230);
}

void Gloss(QPainter& p, const QPainterPath& path, QColor colour) {
    const QRectF box = path.boundingRect();
    // The jump from 115 to 185 and back to 100 happens within 12% of the height, which makes the
    // reflection a narrow stripe rather than a soft sheen.
    Graded(p, path, QLinearGradient(0, box.top(), 0, box.bottom()), colour,
           {{0, 150}, {0.3, 115}, {0.36, 185}, {0.42, 100}, {1, 45}}, 320, 255);
}

void Glass(QPainter& p, const QPainterPath& path, QColor tint) {
    const QRectF box = path.boundingRect();
    QLinearGradient sky(box.left(), box.top(), box.right(), box.bottom());
    sky.setColorAt(0, tint.lighter(190));
    sky.setColorAt(0.35, tint);
    sky.setColorAt(1, tint.darker(260));
    p.save();
    p.setBrush(sky);
    p.setPen(QPen(QColor(20, 22, 26, 220), 0.8));
    p.drawPath(path);
    // The clip is set after the outline is drawn, so it trims only the streak. The streak is 12%
    // of the width but at least one pixel, so small panes still show it.
    p.setClipPath(path, Qt::IntersectClip);
    p.setPen(QPen(QColor(255, 255, 255, 120), std::max(1.0, box.width() * 0.12)));
    p.drawLine(QPointF(box.left() + box.width() * 0.25, box.bottom()),
               QPointF(box.left() + box.width() * 0.6, box.top()));
    p.restore();
}

void Wheel(QPainter& p, QPointF c, double r, QColor rim) {
    p.save();
    // Both gradients are centred up and to the left of the hub, which puts the bright spot on the
    // lit side.
    QRadialGradient tyre(c.x() - r * 0.3, c.y() - r * 0.3, r * 1.3);
    tyre.setColorAt(0, QColor(70, 70, 72));
    tyre.setColorAt(1, QColor(18, 18, 20));
    p.setPen(QPen(QColor(10, 10, 10), 0.8));
    p.setBrush(tyre);
    p.drawEllipse(c, r, r);
    QRadialGradient disc(c.x() - r * 0.2, c.y() - r * 0.25, r * 0.7);
    disc.setColorAt(0, rim.lighter(150));
    disc.setColorAt(1, rim.darker(170));
    p.setBrush(disc);
    p.setPen(QPen(rim.darker(250), 0.6));
    p.drawEllipse(c, r * 0.58, r * 0.58);
    p.setBrush(rim.darker(220));
    p.drawEllipse(c, r * 0.18, r * 0.18);
    p.restore();
}

void Shadow(QPainter& p, QRectF under, int alpha) {
    QRadialGradient dark(under.center(), under.width() / 2);
    dark.setColorAt(0, QColor(0, 0, 0, alpha));
    dark.setColorAt(0.7, QColor(0, 0, 0, alpha / 3));
    dark.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    // The round shadow is squeezed about its own centre: a box of 100 by 20 scales y by 0.2.
    // Without the two moves the scaling would also shift it up or down. The box must have a width,
    // as it is the divisor.
    p.translate(under.center());
    p.scale(1, under.height() / under.width());
    p.translate(-under.center());
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(under.center(), under.width() / 2, under.width() / 2);
    p.restore();
}

// Fills the whole moved outline, so it has to be drawn before the thing that casts it.
void CastShadow(QPainter& p, const QPainterPath& path, QPointF offset, int alpha) {
    p.save();
    p.translate(offset);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, alpha));
    p.drawPath(path);
    p.restore();
}

void Line(QPainter& p, QPointF a, QPointF b, QColor colour, double width) {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.restore();
}

QPainterPath Path(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    // The polygon is added open; closing it gives the outline its last edge.
    path.closeSubpath();
    return path;
}

QPainterPath Box(double x, double y, double w, double h, double r) {
    QPainterPath path;
    if (r > 0)
        path.addRoundedRect(x, y, w, h, r, r);
    else
        path.addRect(x, y, w, h);
    return path;
}

QPainterPath Oval(double x, double y, double w, double h) {
    QPainterPath path;
    path.addEllipse(x, y, w, h);
    return path;
}

QPainterPath Disc(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

bool Named(const std::string& name, const char* word) {
    const std::string needle(word);
    // Taking an unsigned char matters, because std::tolower is undefined for negative values other
    // than EOF. The match may start inside a word, so "car" is also found in "Scar".
    auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    return std::search(name.begin(), name.end(), needle.begin(), needle.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != name.end();
}

} // namespace thing_paint
