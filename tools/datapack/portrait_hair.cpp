// Hair: the mass behind the head (long hair, a bun, a ponytail, an afro)
// and the part in front that frames the face, shaded with strands and a sheen.
#include "portrait_paint.h"

#include <QLinearGradient>
#include <cmath>
#include <numbers>

namespace portrait {

namespace {

// Bob and Long share one outline behind and in front of the head, so both painters ask this before
// they pick the longer strands.
bool LongStyle(HairStyle style) {
    return style == HairStyle::Bob || style == HairStyle::Long;
}

// Everything above the hairline: `middle` is the hairline's height on the
// forehead, `part` lifts it on one side, `side` is where the sideburns end.
QPainterPath AboveHairline(const Head& h, double middle, double side, double part = 0, double peak = 0) {
    // The outer edges lie well beyond the head, so an intersection with this path trims hair along
    // the hairline and at `side`, not at those edges.
    const double far = 30;
    QPainterPath path(QPointF(h.Cx - h.Half - far, h.Top - far));
    path.lineTo(h.Cx + h.Half + far, h.Top - far);
    path.lineTo(h.Cx + h.Half + far, side);
    path.lineTo(h.Cx + h.Half - 1.2, side);
    // Y grows downwards, so a positive `part` raises the right half of the line and lowers the
    // left half equally. With 2.2 this curve ends at middle - 1.1, and the next one at middle +
    // 1.1. A negative value mirrors that.
    path.cubicTo(h.Cx + h.Half - 2.5, middle + 2 - part, h.Cx + h.Half * 0.6, middle - part,
                 h.Cx + h.Half * 0.3, middle - part * 0.5);
    // The curve covers half the way to its control point, so a peak of 2.5 dips the centre of the
    // hairline by 1.25.
    path.quadTo(h.Cx, middle + peak, h.Cx - h.Half * 0.3, middle + part * 0.5);
    path.cubicTo(h.Cx - h.Half * 0.6, middle + part, h.Cx - h.Half + 2.5, middle + 2 + part,
                 h.Cx - h.Half + 1.2, side);
    path.lineTo(h.Cx - h.Half - far, side);
    path.closeSubpath();
    return path;
}

// A bumpy outline of curls round the top of the skull.
QPainterPath Curls(const Head& h, double grow, double radius, double from, double to) {
    // This skull fills the inside. The curls are centred close to its edge, so they overlap it and
    // their outer halves make the bumps. With grow 4 and radius 3.6 they reach 5.8 beyond Half.
    QPainterPath path = h.Skull(grow - radius * 0.6);
    const double cy = h.Y(0.4), rx = h.Half + grow - radius * 0.5, ry = h.Length * 0.42 + grow - radius * 0.5;
    const int count = 16;
    for (int k = 0; k <= count; ++k) {
        // Degrees run clockwise on screen: 180 is the left, 270 the top, 360 the right. Both ends
        // are included, so 180 to 360 places 17 curls 11.25 degrees apart.
        const double a = (from + (to - from) * k / count) * std::numbers::pi / 180.0;
        path = path.united(Oval(h.Cx + rx * std::cos(a), cy + ry * std::sin(a), radius, radius));
    }
    return path;
}

void Strands(QPainter& p, const Head& h, const PortraitLook& look, const QPainterPath& area, double bottom) {
    p.save();
    // The strands fan out with no regard to the shape, so the clip is what keeps them inside it;
    // the restore at the end lifts it again.
    p.setClipPath(area);
    const int light = look.Hair.lightness();
    for (int k = -7; k <= 7; ++k) {
        QPainterPath strand(QPointF(h.Cx + k * 0.8, h.Top - 4));
        strand.cubicTo(h.Cx + k * 3.2, h.Top + 2, h.Cx + k * 3.6, h.Y(0.35), h.Cx + k * 3.1, bottom);
        // Odd strands are light and even ones dark; a negative odd k gives -1, which still counts
        // as true. Dark hair needs the larger factor because lighter() multiplies brightness, and
        // a small one would hardly show on near-black.
        const QColor c = (k % 2) ? look.Hair.lighter(light < 60 ? 220 : 135) : look.Hair.darker(150);
        Stroke(p, strand, Alpha(c, 70), 0.8);
    }
    const QRectF box = area.boundingRect();
    // The limit of 30% of the height keeps the sheen high on small shapes: a bun 13 tall gets it
    // 3.9 below its top, not 8.
    Sheen(p, box.left() + box.width() * 0.32, box.top() + std::min(8.0, box.height() * 0.3),
          box.width() * 0.22, 3.5, light < 60 ? 70 : 95);
    p.restore();
}

// Fills and outlines the area first, then lays the strands on top, since the fill would hide them.
// `bottom` sets where the strands end and does not change the area. The brush and pen stay set on
// the painter afterwards.
void Shade(QPainter& p, const Head& h, const PortraitLook& look, const QPainterPath& area, double bottom) {
    const QRectF box = area.boundingRect();
    // The gradient spans the area's own box, so a small bun runs from light to dark just as a full
    // head of hair does.
    QLinearGradient fall(box.left(), box.top(), box.right(), box.bottom());
    fall.setColorAt(0, look.Hair.lighter(125));
    fall.setColorAt(0.45, look.Hair);
    fall.setColorAt(1, look.Hair.darker(160));
    p.setBrush(fall);
    p.setPen(QPen(look.Hair.darker(220), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(area);
    Strands(p, h, look, area, bottom);
}

// The whole mass of long hair, seen from the front.
QPainterPath LongMass(const Head& h, const PortraitLook& look) {
    const double bottom = look.Style == HairStyle::Long ? h.Y(1.42) : h.Y(0.9);
    QPainterPath mass = h.Skull(3.5);
    QPainterPath fall;
    // The fall starts at Y(0.3), inside the skull shape, so the union has no gap between the crown
    // and the hanging hair.
    fall.addRoundedRect(h.Cx - h.Half - 5, h.Y(0.3), 2 * h.Half + 10, bottom - h.Y(0.3), 7, 7);
    return mass.united(fall);
}

// Where the face shows through long hair.
QPainterPath FaceWindow(const Head& h, const PortraitLook& look) {
    const double fringe = h.Y(look.Style == HairStyle::Bob ? 0.27 : 0.22);
    QPainterPath window;
    // The window starts at Y(1.6), below the end of the hair, so the opening has no strip of hair
    // across its bottom.
    window.moveTo(h.Cx - h.Half * 0.86, h.Y(1.6));
    window.lineTo(h.Cx - h.Half * 0.86, fringe + 6);
    if (look.Style == HairStyle::Bob) {
        window.quadTo(h.Cx - h.Half * 0.86, fringe, h.Cx, fringe);
        window.quadTo(h.Cx + h.Half * 0.86, fringe, h.Cx + h.Half * 0.86, fringe + 6);
    } else {
        // A side parting: the hair sweeps down from one side.
        const double s = look.PartLeft ? 1 : -1;
        window.quadTo(h.Cx - s * h.Half * 0.2, fringe - 3, h.Cx + s * h.Half * 0.3, fringe - 2);
        window.quadTo(h.Cx + s * h.Half * 0.7, fringe + 2, h.Cx + s * h.Half * 0.86, fringe + 9);
        if (s < 0) window = window.toReversed();
    }
    window.lineTo(h.Cx + h.Half * 0.86, h.Y(1.6));
    window.closeSubpath();
    // A narrower column keeps the neck clear as well.
    QPainterPath neck;
    neck.addRect(h.Cx - h.Half * 0.62, h.Y(0.8), h.Half * 1.24, 60);
    return window.united(neck);
}

// Builds the front hair by growing the skull outline for thickness and cutting it at a hairline.
// PaintHair then shades the result.
QPainterPath Cap(const Head& h, const PortraitLook& look) {
    const double side = h.Y(0.52);
    const double part = look.PartLeft ? 2.2 : -2.2;
    switch (look.Style) {
    case HairStyle::Shaved:
    case HairStyle::Crew:
        // Crew stands 2.2 off the skull and Shaved 0.6, with the same hairline.
        return h.Skull(look.Style == HairStyle::Crew ? 2.2 : 0.6)
            .intersected(AboveHairline(h, h.Y(0.2), side));
    case HairStyle::SidePart: {
        // The oval adds volume on top, moved 4.4 to the left when PartLeft is set and to the right
        // otherwise.
        QPainterPath cap = h.Skull(3.2).united(Oval(h.Cx - part * 2, h.Top + 1.5, h.Half * 0.9, 6.5));
        return cap.intersected(AboveHairline(h, h.Y(0.21), side, part));
    }
    case HairStyle::SlickBack: return h.Skull(2.6).intersected(AboveHairline(h, h.Y(0.15), side, 0, 2.5));
    case HairStyle::Curly:
    case HairStyle::Afro:
        return Curls(h, look.Style == HairStyle::Afro ? 4 : 3, 3.6, 180, 360)
            .intersected(AboveHairline(h, h.Y(0.2), side));
    case HairStyle::Receding: {
        QPainterPath cap = h.Skull(1.6).intersected(AboveHairline(h, h.Y(0.12), side, 0, 1.5));
        // The temples are bare.
        for (int s : {-1, 1})
            cap = cap.subtracted(Oval(h.Cx + s * h.Half * 0.55, h.Y(0.14), h.Half * 0.28, 5));
        return cap;
    }
    case HairStyle::Bald: {
        QPainterPath band;
        band.addRect(h.Cx - h.Half - 3, h.Y(0.3), 2 * h.Half + 6, h.Y(0.22));
        QPainterPath middle;
        middle.addRect(h.Cx - h.Half * 0.82, h.Top - 10, h.Half * 1.64, 60);
        return h.Skull(1.2).intersected(band).subtracted(middle);
    }
    case HairStyle::Bun:
    case HairStyle::Ponytail: return h.Skull(1.8).intersected(AboveHairline(h, h.Y(0.17), side, part * 0.6));
    case HairStyle::Pixie: {
        QPainterPath cap = h.Skull(3).intersected(AboveHairline(h, h.Y(0.2), side));
        // The fringe is a separate sweep that is not cut at the hairline, so it can fall across
        // the forehead to Y(0.37). Multiplying by `part` flips it with the parting.
        QPainterPath sweep(QPointF(h.Cx - part * 4, h.Top));
        sweep.quadTo(h.Cx + part * 5, h.Y(0.2), h.Cx + part * 7.5, h.Y(0.37));
        sweep.quadTo(h.Cx + part * 1, h.Y(0.26), h.Cx - part * 7, h.Y(0.24));
        sweep.closeSubpath();
        // Clipping to the same skull size as the cap keeps the fringe from sticking out at the
        // side.
        return cap.united(sweep.intersected(h.Skull(3)));
    }
    default:
        // Any style without a case of its own lands here, not just Bob and Long. The sides go down
        // to Y(1.45), past the end of the longest hair at Y(1.42), so the outer curtains keep
        // their full length.
        return LongMass(h, look)
            .subtracted(FaceWindow(h, look))
            .intersected(AboveHairline(h, h.Y(0.2), h.Y(1.45)));
    }
}

} // namespace

// Paint this before the head, which has to cover its middle. Styles with no branch here have
// nothing behind the head and draw nothing.
void PaintBackHair(QPainter& p, const Head& h, const PortraitLook& look) {
    if (LongStyle(look.Style)) {
        QPainterPath mass = LongMass(h, look);
        Shade(p, h, look, mass, h.Y(1.45));
        // The shadow inside, behind the neck.
        Flat(p, Oval(h.Cx, h.Y(0.95), h.Half * 0.95, h.Length * 0.35), Alpha(look.Hair.darker(250), 120));
    } else if (look.Style == HairStyle::Afro) {
        // Larger than the front curls, so a halo shows around them. The range 150 to 390 carries
        // the curls 30 degrees below the horizontal on both sides.
        Shade(p, h, look, Curls(h, 8, 4.2, 150, 390), h.Y(0.9));
    } else if (look.Style == HairStyle::Bun) {
        Shade(p, h, look, Oval(h.Cx, h.Top - 1.5, 7.5, 6.5), h.Top + 5);
    } else if (look.Style == HairStyle::Ponytail) {
        const double s = look.PartLeft ? -1 : 1;
        QPainterPath tail(QPointF(h.Cx + s * h.Half * 0.5, h.Y(0.2)));
        // Runs down the outer edge to the tip at Y(1.2), then back up the inner edge, so the tail
        // narrows to a point.
        tail.cubicTo(h.Cx + s * (h.Half + 9), h.Y(0.3), h.Cx + s * (h.Half + 8), h.Y(0.9),
                     h.Cx + s * (h.Half + 2), h.Y(1.2));
        tail.cubicTo(h.Cx + s * (h.Half + 3), h.Y(0.8), h.Cx + s * (h.Half + 2), h.Y(0.45),
                     h.Cx + s * h.Half * 0.5, h.Y(0.35));
        tail.closeSubpath();
        Shade(p, h, look, tail, h.Y(1.2));
    }
}

// Paint this after the face, because the cap has to overlap the forehead and temples.
void PaintHair(QPainter& p, const Head& h, const PortraitLook& look) {
    const QPainterPath cap = Cap(h, look);
    if (look.Style == HairStyle::Shaved) {
        // Stubble is a translucent flat tint with no strands or outline, so the scalp shows
        // through.
        Flat(p, cap, Alpha(Mix(look.Hair, look.Skin, 0.3), 150));
    } else {
        Shade(p, h, look, cap, LongStyle(look.Style) ? h.Y(1.45) : h.Y(0.55));
    }
    // The parting goes on after the shading, which would otherwise cover it, and ends near the
    // hairline at Y(0.2).
    if (look.Style == HairStyle::SidePart) {
        const double s = look.PartLeft ? -1 : 1;
        QPainterPath parting(QPointF(h.Cx + s * h.Half * 0.42, h.Top + 1));
        parting.quadTo(h.Cx + s * h.Half * 0.5, h.Top + 5, h.Cx + s * h.Half * 0.55, h.Y(0.2));
        Stroke(p, parting, Alpha(look.Hair.darker(250), 200), 1.0);
    }
    // These styles leave scalp in view, so the skin gets a shine of its own.
    if (look.Style == HairStyle::Bald || look.Style == HairStyle::Shaved || look.Style == HairStyle::Receding)
        Sheen(p, h.Cx - h.Half * 0.35, h.Top + 5, 6, 3.5, 120);
}

} // namespace portrait
