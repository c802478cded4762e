/*
 * Paints the building blocks of a scene straight onto the caller's QPainter, so the order of calls
 * is the depth order: sky first, then stars, clouds, city and ground, with panels for text on top.
 * Random placement comes from a SceneDice passed by reference. One function goes on where the last
 * one stopped, so an added or dropped throw shifts whatever is drawn later from the same dice. The
 * wood, steel, scrim and panel functions save and restore the painter, while those for glows,
 * stars, clouds, skylines, hills and water leave their pen and brush behind. Grain works on the
 * pixels of a finished image instead.
 */
#include "scenery_paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

// A 32-bit FNV-1a hash. Painted() seeds both the dice and the grain with it from a picture's name,
// so renaming a picture redraws it differently. The cast to unsigned char gives bytes above 127
// the same result whether char is signed or not.
std::uint32_t Seed(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// The size is in pixels, not points, so that text keeps its place in fixed rectangles whatever
// resolution the paint device reports.
QFont SceneryFont(int pixels, bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void PaintSky(QPainter& p, const QRect& area, const GradientStops& stops) {
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: for 545 rows from 0 the
    // stop at 1 falls on 545, the true lower edge.
    QLinearGradient g(0, area.top(), 0, area.bottom() + 1);
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    p.fillRect(area, g);
}

// The alpha falls to a third at 35% of the radius and to nothing at the rim: 150 becomes 50, then
// 0. The gradient brush stays set on the painter afterwards.
void PaintGlow(QPainter& p, QPointF centre, double radius, QColor colour) {
    QRadialGradient g(centre, radius);
    QColor edge = colour;
    edge.setAlpha(0);
    QColor middle = colour;
    middle.setAlpha(colour.alpha() / 3);
    g.setColorAt(0, colour);
    g.setColorAt(0.35, middle);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void PaintStars(QPainter& p, const QRect& area, int count, SceneDice& dice) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x = area.left() + dice.Next(area.width()), y = area.top() + dice.Next(area.height());
        // Fewer and fainter stars toward the horizon.
        const double height = 1.0 - (y - area.top()) / std::max(1, area.height());
        // The alpha runs from 60 to at most 229. In the lowest row height is close to 0, so the
        // stars there stay near 60.
        const int alpha = static_cast<int>(60 + 170 * height * dice.Unit());
        const int tint = dice.Next(3);
        p.setBrush(QColor(tint == 0 ? 255 : 225, 230, tint == 2 ? 255 : 235, alpha));
        const double r = dice.Next(12) == 0 ? 1.1 : 0.6;
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void PaintClouds(QPainter& p, const QRect& band, int banks, QColor body, QColor lit, SceneDice& dice) {
    p.setPen(Qt::NoPen);
    for (int b = 0; b < banks; ++b) {
        const double cx = band.left() + dice.Next(band.width()), cy = band.top() + dice.Next(band.height());
        const double length = 80 + dice.Next(220), thickness = 6 + dice.Next(16);
        // Nine overlapping puffs make one bank. (k - 4) spreads their centres evenly about cx,
        // from -4/9 to +4/9 of the length, before the jitter is added.
        for (int k = 0; k < 9; ++k) {
            const double x = cx + (k - 4) * length / 9 + dice.Next(12), y = cy + dice.Next(7) - 3;
            const double rx = length / 6 + dice.Next(20), ry = thickness * (0.6 + dice.Unit() * 0.6);
            QRadialGradient g(QPointF(x, y), rx);
            g.setFocalPoint(QPointF(x, y + ry * 0.6)); // lit from below
            QColor lower = lit, upper = body, edge = body;
            edge.setAlpha(0);
            g.setColorAt(0, lower);
            g.setColorAt(0.5, upper);
            g.setColorAt(1, edge);
            // Both the gradient and the circle are built with radius rx, then squashed together by
            // ry / rx, so the shading follows the flat shape. The two translations keep the puff's
            // centre in place while it is scaled. rx is at least 80 / 6, so the division holds.
            p.save();
            p.translate(x, y);
            p.scale(1.0, ry / rx);
            p.translate(-x, -y);
            p.setBrush(g);
            p.drawEllipse(QPointF(x, y), rx, rx);
            p.restore();
        }
    }
}

namespace {

// True when r overlaps one of the areas; with an empty list it is false and no window is held
// back.
bool InCalm(const CalmAreas& calm, const QRect& r) {
    for (const QRect& area : calm)
        if (area.intersects(r)) return true;
    return false;
}

} // namespace

// Buildings stand side by side from left to right, their heights measured up from base and their
// facades filled down to bottom. Nothing is clipped: the first may start up to 19 pixels before
// left and the last may run past right, so a caller that needs sharp limits sets a clip, as
// Office() does for its window. MinWidth should be positive, since the building's width is what
// moves x along.
void PaintSkyline(QPainter& p, int left, int right, int base, int bottom, const SkylineStyle& style,
                  SceneDice& dice, const CalmAreas& calm) {
    p.setPen(Qt::NoPen);
    for (int x = left - dice.Next(20); x < right;) {
        // The + 1 makes MaxWidth itself possible, and the same holds for MaxHeight below. If the
        // maximum is under the minimum, Next() gives 0 and the minimum is used.
        const int bw = style.MinWidth + dice.Next(style.MaxWidth - style.MinWidth + 1);
        const int bh = style.MinHeight + dice.Next(style.MaxHeight - style.MinHeight + 1);
        const int top = base - bh;
        // The facade darkens toward the street; its left edge catches the glow.
        QLinearGradient facade(0, top, 0, bottom);
        facade.setColorAt(0, style.Facade.lighter(112));
        facade.setColorAt(1, style.Facade.darker(130));
        p.setBrush(facade);
        p.drawRect(x, top, bw, bottom - top);
        p.setBrush(style.Rim);
        p.drawRect(x, top, 2, bottom - top);
        p.drawRect(x, top, bw, 1);
        // A roof: flat with a water tank, stepped, a spire or an antenna.
        p.setBrush(style.Facade);
        // Five equally likely outcomes, of which the last leaves the roof bare. The spire grows
        // with its building: one 100 high gets 24 pixels.
        switch (dice.Next(5)) {
        case 0: p.drawRect(x + bw / 4, top - 8, bw / 2, 8); break;
        case 1:
            p.drawPolygon(QPolygonF({QPointF(x + bw * 0.3, top), QPointF(x + bw * 0.5, top - bh * 0.18 - 6),
                                     QPointF(x + bw * 0.7, top)}));
            break;
        case 2:
            p.drawRect(x + bw / 2, top - 18, 1, 18);
            p.setBrush(QColor(255, 60, 50, 220));
            p.drawEllipse(QPointF(x + bw / 2 + 0.5, top - 18), 1.4, 1.4);
            break;
        case 3: p.drawRect(x + 3, top - 5, bw - 6, 5); break;
        default: break;
        }
        // Windows in rows and columns; some lit warm, some cold.
        const int cols = std::max(1, (bw - 6) / 6), rows = std::max(1, (bottom - top - 8) / 8);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const QRect window(x + 4 + c * 6, top + 5 + r * 8, 3, 4);
                // With LitOneIn at 1 or less the throw is always 0 and no window is left dark by
                // chance.
                if (window.bottom() > bottom || dice.Next(style.LitOneIn) != 0) continue;
                // The window is grown by 3 pixels on all sides to leave a margin round the text. A
                // window dropped here skips the two throws below, so changing the calm areas also
                // changes the buildings that follow.
                if (InCalm(calm, window.adjusted(-3, -3, 3, 3))) continue;
                QColor light = style.Window;
                if (dice.Next(5) == 0) light = QColor(190, 215, 255, style.Window.alpha());
                // Up to 89 is taken off the alpha, but never below 40: a style alpha of 110 gives
                // 40 to 110, so the faintest lit windows can still be seen.
                light.setAlpha(std::clamp(light.alpha() - dice.Next(90), 40, 255));
                p.setBrush(light);
                p.drawRect(window);
            }
        p.setBrush(Qt::NoBrush);
        x += bw + dice.Next(3);
    }
}

// The outline runs down the left side and back up the right in steps of 4 pixels. base must lie
// below top, because the height is a divisor.
void PaintTower(QPainter& p, double x, double top, double base, QColor steel, QColor sky) {
    const double height = base - top;
    auto halfWidth = [&](double y) {
        const double t = (y - top) / height; // 0 at the top, 1 at the base
        // Half the width is 3 at the top and 58 at the base. The power keeps the upper part slim:
        // halfway down it is only about 15.
        return 3 + 55 * std::pow(t, 2.2);
    };
    QPainterPath body;
    body.moveTo(x - halfWidth(top), top);
    for (double y = top; y <= base; y += 4) body.lineTo(x - halfWidth(y), y);
    for (double y = base; y >= top; y -= 4) body.lineTo(x + halfWidth(y), y);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawPath(body);
    // The arch between the legs and the windows of the lattice show the sky.
    p.setBrush(sky);
    // The angles are in sixteenths of a degree, so this is the upper half of an ellipse centred on
    // base, 68 wide and 44 high. It is painted over the steel, not cut out, so sky has to match
    // the scene behind the legs. Its size does not follow the tower's height.
    p.drawChord(QRectF(x - 34, base - 44, 68, 88), 0, 180 * 16);
    QColor through = sky;
    through.setAlpha(140);
    p.setPen(QPen(through, 1));
    for (double y = top + height * 0.25; y < base - 50; y += 9) {
        const double w = halfWidth(y) - 4;
        // Near the top there is no room for a cross. At a quarter of the height w is about 1.6, so
        // the lattice really starts at about 0.3, where the tower is 14 wide.
        if (w < 3) continue;
        p.drawLine(QPointF(x - w, y), QPointF(x + w, y + 8));
        p.drawLine(QPointF(x + w, y), QPointF(x - w, y + 8));
    }
    // Two platforms and the beacon.
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    for (double t : {0.38, 0.62}) {
        const double y = top + height * t, w = halfWidth(y) + 6;
        p.drawRect(QRectF(x - w, y - 2, 2 * w, 4));
    }
    p.drawRect(QRectF(x - 1, top - 16, 2, 16));
    PaintGlow(p, QPointF(x, top - 16), 9, QColor(255, 80, 60, 200));
}

// Layers are painted from the farthest to the nearest, each covering the foot of the one before.
// The top of area is not used and nothing is clipped, so crests can rise above it.
void PaintHills(QPainter& p, const QRect& area, int horizon, QColor nearColour, QColor farColour, int layers,
                SceneDice& dice) {
    p.setPen(Qt::NoPen);
    for (int layer = 0; layer < layers; ++layer) {
        // A single layer takes the near colour outright; the general formula would divide by zero.
        const double t = layers == 1 ? 1.0 : double(layer) / (layers - 1);
        const QColor colour =
            QColor::fromRgbF(farColour.redF() + (nearColour.redF() - farColour.redF()) * t,
                             farColour.greenF() + (nearColour.greenF() - farColour.greenF()) * t,
                             farColour.blueF() + (nearColour.blueF() - farColour.blueF()) * t);
        const double top = horizon + (area.bottom() - horizon) * 0.18 * layer;
        // Far layers swing more than near ones: with five layers the amplitude goes from 80 down
        // to 24. A crest can stand up to 1.3 amplitudes above the layer's top.
        const double amplitude = 10 + 14 * (layers - layer);
        const double phase = dice.Unit() * 6.28, wave = 90 + dice.Next(120);
        QPainterPath ground(QPointF(area.left(), area.bottom() + 1));
        // Going up to 8 pixels past the right edge lets the last step of 8 cover it whatever the
        // width.
        for (int x = area.left(); x <= area.right() + 8; x += 8) {
            const double y = top - amplitude * (0.5 + 0.5 * std::sin(x / wave + phase)) -
                             amplitude * 0.3 * std::sin(x / (wave * 0.37) + phase * 2);
            ground.lineTo(x, y);
        }
        ground.lineTo(area.right() + 8, area.bottom() + 1);
        ground.closeSubpath();
        QLinearGradient shade(0, top - amplitude, 0, area.bottom());
        shade.setColorAt(0, colour.lighter(115));
        shade.setColorAt(1, colour.darker(125));
        p.setBrush(shade);
        p.drawPath(ground);
    }
}

void PaintWater(QPainter& p, const QRect& area, QColor deep, QColor shine, SceneDice& dice) {
    QLinearGradient g(0, area.top(), 0, area.bottom());
    g.setColorAt(0, shine.darker(160));
    g.setColorAt(1, deep);
    p.fillRect(area, g);
    p.setPen(Qt::NoPen);
    // The number of ripples follows the surface: 800 by 52 pixels get 160.
    for (int i = 0; i < area.width() * area.height() / 260; ++i) {
        const int y = area.top() + dice.Next(area.height());
        const double nearness = double(y - area.top()) / std::max(1, area.height());
        QColor ripple = shine;
        // Ripples at the far edge are bright and short, with alpha 140 and at most 21 long. Toward
        // the viewer they fade to about 20 and grow to nearly twice that length.
        ripple.setAlpha(static_cast<int>(120 * (1 - nearness) + 20));
        p.setBrush(ripple);
        p.drawRect(QRectF(area.left() + dice.Next(area.width()), y, 4 + dice.Next(18) * (1 + nearness), 1));
    }
}

// plankWidth must be positive or the loop never ends.
void PaintWood(QPainter& p, const QRect& area, QColor base, int plankWidth, SceneDice& dice) {
    p.save();
    // The last plank may be wider than the space left: planks of 64 over 800 pixels leave half a
    // plank. setClipRect replaces a clip the caller had set, until the restore at the end.
    p.setClipRect(area);
    for (int x = area.left(); x < area.right(); x += plankWidth) {
        // Factors of 92 to 109: below 100 lighter() darkens, so planks vary to both sides of base.
        const QColor plank = base.lighter(92 + dice.Next(18));
        QLinearGradient across(x, 0, x + plankWidth, 0);
        across.setColorAt(0, plank.lighter(112));
        across.setColorAt(0.5, plank);
        across.setColorAt(1, plank.darker(118));
        p.fillRect(QRect(x, area.top(), plankWidth, area.height()), across);
        // The grain: long wavy lines, a knot here and there.
        for (int line = 0; line < plankWidth / 3; ++line) {
            const double gx = x + 2 + dice.Next(std::max(1, plankWidth - 4));
            const double phase = dice.Unit() * 6.28, swing = 1 + dice.Unit() * 2.5;
            QPainterPath grain(QPointF(gx, area.top()));
            for (int y = area.top(); y <= area.bottom(); y += 12)
                grain.lineTo(gx + swing * std::sin(y / 47.0 + phase), y);
            QColor tone = dice.Next(2) ? plank.darker(135) : plank.lighter(118);
            tone.setAlpha(60 + dice.Next(70));
            p.setPen(QPen(tone, 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(grain);
        }
        if (dice.Next(3) == 0) {
            const QPointF knot(x + plankWidth / 2.0 + dice.Next(9) - 4,
                               area.top() + dice.Next(area.height()));
            p.setPen(QPen(plank.darker(150), 1));
            // Three nested ellipses, from 1.4 by 3.2 to 5.6 by 12.8. They come out as rings
            // because the grain loop left the painter without a brush.
            for (int r = 2; r < 9; r += 3) p.drawEllipse(knot, r * 0.7, r * 1.6);
        }
        // The seam between two planks.
        p.setPen(QPen(base.darker(220), 1));
        p.drawLine(x, area.top(), x, area.bottom());
        p.setPen(QPen(base.lighter(130), 1));
        p.drawLine(x + 1, area.top(), x + 1, area.bottom());
    }
    p.restore();
}

void PaintBrushedSteel(QPainter& p, const QRect& area, QColor base, SceneDice& dice) {
    p.save();
    p.setClipRect(area);
    QLinearGradient g(area.topLeft(), area.bottomRight());
    g.setColorAt(0, base.lighter(118));
    g.setColorAt(1, base.darker(130));
    p.fillRect(area, g);
    // Brushed strokes.
    for (int i = 0; i < area.height() * 2; ++i) {
        QColor stroke = dice.Next(2) ? base.lighter(125) : base.darker(125);
        stroke.setAlpha(18 + dice.Next(22));
        p.setPen(QPen(stroke, 1));
        const int y = area.top() + dice.Next(area.height()), x = area.left() + dice.Next(area.width());
        p.drawLine(x, y, x + 30 + dice.Next(90), y);
    }
    p.restore();
}

// The seams are horizontal, the first one on the top edge. plate must be positive for the loop to
// advance.
void PaintSteel(QPainter& p, const QRect& area, QColor base, int plate, SceneDice& dice) {
    PaintBrushedSteel(p, area, base, dice);
    p.save();
    // PaintBrushedSteel has already restored its own clip, so it is set again for the rivets and
    // seams.
    p.setClipRect(area);
    // Plate seams and rivets.
    for (int y = area.top(); y < area.bottom(); y += plate) {
        p.setPen(QPen(base.darker(180), 1));
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(QPen(base.lighter(140), 1));
        p.drawLine(area.left(), y + 1, area.right(), y + 1);
        for (int x = area.left() + 8; x < area.right(); x += 24) {
            p.setPen(Qt::NoPen);
            p.setBrush(base.darker(160));
            // The dark dot goes first and slightly down and right, so the light one on top reads
            // as a raised head lit from the upper left.
            p.drawEllipse(QPointF(x + 0.6, y + 6.6), 1.8, 1.8);
            p.setBrush(base.lighter(150));
            p.drawEllipse(QPointF(x, y + 6), 1.4, 1.4);
        }
    }
    p.restore();
}

void DarkScrim(QPainter& p, const QRectF& area, int alpha, double feather) {
    p.save();
    p.setPen(Qt::NoPen);
    // Rings of decreasing strength make the soft edge.
    const int steps = std::max(1, static_cast<int>(feather / 2));
    // Rectangles are laid over each other from the largest to the smallest, so the darkness builds
    // up inward. With alpha 120 and feather 10 there are five of alpha 12 and then the full one.
    // The middle therefore ends up darker than alpha alone: about 58% instead of 47%.
    for (int k = steps; k >= 0; --k) {
        const double grow = feather * k / steps;
        const int a = k == 0 ? alpha : alpha / (steps * 2);
        p.setBrush(QColor(4, 6, 14, a));
        p.drawRoundedRect(area.adjusted(-grow, -grow, grow, grow), 6 + grow, 6 + grow);
    }
    p.restore();
}

void GlassPanel(QPainter& p, const QRectF& area, QColor tone, int alpha) {
    p.save();
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    QColor top = tone.lighter(135), bottom = tone.darker(120);
    top.setAlpha(alpha);
    bottom.setAlpha(alpha);
    g.setColorAt(0, top);
    g.setColorAt(0.08, tone);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 46), 1));
    p.drawRoundedRect(area, 5, 5);
    // A dark line one pixel inside the light rim gives the glass its thickness. Callers pass
    // corners such as 12.5, so that with antialiasing these one-pixel lines fill whole pixels
    // instead of smearing over two.
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(area.adjusted(1, 1, -1, -1), 4, 4);
    p.restore();
}

void Plaque(QPainter& p, const QRectF& area, QColor face) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110)); // its shadow on the wall
    p.drawRoundedRect(area.translated(1.5, 1.5), 3, 3);
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, face.lighter(112));
    g.setColorAt(0.5, face);
    g.setColorAt(1, face.darker(112));
    p.setBrush(g);
    p.setPen(QPen(face.darker(170), 1));
    p.drawRoundedRect(area, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    // The highlight is shortened by 3 pixels at both ends to match the corner radius, so it does
    // not stick out of the rounded corners.
    p.drawLine(area.topLeft() + QPointF(3, 1), area.topRight() + QPointF(-3, 1));
    // Two screw heads at the ends.
    p.setPen(Qt::NoPen);
    p.setBrush(face.darker(150));
    const double mid = area.center().y();
    p.drawEllipse(QPointF(area.left() + 3.5, mid), 1.2, 1.2);
    p.drawEllipse(QPointF(area.right() - 3.5, mid), 1.2, 1.2);
    p.restore();
}

void ButtonPlate(QPainter& p, const QRectF& area) {
    p.save();
    p.setPen(QPen(QColor(24, 26, 32), 1));
    QLinearGradient face(area.topLeft(), area.bottomLeft());
    face.setColorAt(0, QColor(132, 138, 148));
    face.setColorAt(1, QColor(112, 118, 128));
    p.setBrush(face);
    // The half-pixel inset for a crisp outline is made here, so callers pass whole coordinates,
    // unlike for Plaque.
    p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(QColor(170, 176, 186), 1));
    p.drawLine(area.topLeft() + QPointF(3, 1.5), area.topRight() + QPointF(-3, 1.5));
    p.restore();
}

void Guilloche(QPainter& p, const QRectF& area, QColor ink, int lines) {
    p.save();
    p.setPen(QPen(ink, 0.6));
    p.setBrush(Qt::NoBrush);
    const double w = area.width(), h = area.height();
    for (int k = 0; k < lines; ++k) {
        const double y0 = area.top() + h * (k + 0.5) / lines;
        // 3.14 is about half a turn, so the two waves of a pair mirror each other and cross. The k
        // * 0.5 below shifts each pair along from the one above it.
        for (double shift : {0.0, 3.14}) {
            QPainterPath wave(QPointF(area.left(), y0));
            for (double x = 0; x <= w; x += 2)
                wave.lineTo(area.left() + x, y0 + h / 16.0 * std::sin(x / (w / 9.0) + k * 0.5 + shift));
            p.drawPath(wave);
        }
    }
    p.restore();
}

// The image must have 32-bit pixels, since its rows are read as QRgb. Transparency is lost,
// because qRgb writes full alpha. Painted() calls this after its QPainter is gone.
void Grain(QImage& image, std::uint32_t seed, int strength) {
    // An xorshift generator that reaches 0 stays there; setting the lowest bit rules that out.
    std::uint32_t state = seed | 1;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // An even spread from -strength to +strength: 2 gives -2 to 2. The same step goes to
            // red, green and blue, so the grain changes brightness and hardly the hue, and the
            // clamp stops values from wrapping round.
            const int d = static_cast<int>(state % static_cast<std::uint32_t>(2 * strength + 1)) - strength;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

// On 800 by 600 the radius is 576 and the picture stays untouched up to about 317 pixels from the
// centre. The corners, 500 away, get about 78 of an alpha of 110. Whatever is drawn before the
// call is dimmed too, so MenuCity() adds its glass pane afterwards.
void Vignette(QPainter& p, int w, int h, int alpha) {
    QRadialGradient g(w / 2.0, h / 2.0, std::max(w, h) * 0.72);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, alpha));
    p.fillRect(0, 0, w, h, g);
}
