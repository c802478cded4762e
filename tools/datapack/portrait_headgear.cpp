// What sits on the head: peaked caps, helmets, berets, knitted and flat caps,
// hats, and the balaclava that leaves only the eyes.
#include "portrait_paint.h"

#include <QLinearGradient>

namespace portrait {

namespace {

// A region for cutting a skull outline off at height y. The rectangle starts at -40, so adding 40
// to the height puts its lower edge exactly on y: for y = 30 it is 70 tall and ends at 30.
QPainterPath Above(double y) {
    QPainterPath path;
    path.addRect(-10, -40, 120, y + 40);
    return path;
}

// Draws a crescent whose corners both lie at y, just outside the head. It keeps its own near-black
// colour whatever the hat's colour is.
void Visor(QPainter& p, const Head& h, double y, bool braid) {
    QPainterPath visor(QPointF(h.Cx - h.Half - 1.5, y));
    visor.quadTo(h.Cx, y + 3, h.Cx + h.Half + 1.5, y);
    visor.quadTo(h.Cx + h.Half * 0.6, y + 8.5, h.Cx, y + 9);
    visor.quadTo(h.Cx - h.Half * 0.6, y + 8.5, h.Cx - h.Half - 1.5, y);
    Lit(p, visor, QColor(28, 28, 32), 1.0, 1.4);
    Sheen(p, h.Cx - h.Half * 0.35, y + 4, 6, 1.6, 150);
    if (braid) {
        // The cord follows the visor's upper edge slightly lower down: at the centre it runs at y
        // + 2.2, where the edge is at y + 1.5.
        QPainterPath cord(QPointF(h.Cx - h.Half, y + 0.8));
        cord.quadTo(h.Cx, y + 3.6, h.Cx + h.Half, y + 0.8);
        Stroke(p, cord, QColor(235, 195, 80), 1.6);
    }
}

// Serves both the police and the officer's cap. The order matters: crown, band over its lower
// edge, visor over the band, badge last.
void PeakedCap(QPainter& p, const Head& h, const PortraitLook& look, bool officer) {
    const double band = h.Y(0.2), top = h.Top - (officer ? 7 : 4.5);
    // The crown is lopsided on purpose of shape: its high point sits left of centre and the right
    // side flares out.
    QPainterPath crown(QPointF(h.Cx - h.Half - 1, band));
    crown.cubicTo(h.Cx - h.Half - 4, band - 5, h.Cx - h.Half - 9, top + 3, h.Cx - h.Half * 0.3, top);
    crown.quadTo(h.Cx + h.Half * 0.6, top - 1.5, h.Cx + h.Half + 8, top + 3.5);
    crown.cubicTo(h.Cx + h.Half + 5, band - 5, h.Cx + h.Half + 1, band - 2, h.Cx + h.Half + 1, band);
    crown.closeSubpath();
    Lit(p, crown, look.HatColour, 1.2);
    QPainterPath strip;
    // Six units tall and ending half a unit below `band`, so it hides the bottom edge of the
    // crown.
    strip.addRect(h.Cx - h.Half - 1, band - 5.5, 2 * h.Half + 2, 6);
    // The seed picks the band, so a given portrait gets the same one each time it is drawn.
    // Officers never get the chequers.
    if (!officer && look.Seed % 2) {
        // A chequered band.
        Flat(p, strip, QColor(245, 245, 245));
        p.save();
        // Fourteen squares of 3 make 42 units, whatever the width of the head, and the clip cuts
        // off what runs past the strip. Two rows of 3 fill its height of 6.
        p.setClipPath(strip);
        for (int k = 0; k < 14; ++k)
            for (int r = 0; r < 2; ++r)
                if ((k + r) % 2)
                    p.fillRect(QRectF(h.Cx - h.Half - 1 + k * 3, band - 5.5 + r * 3, 3, 3),
                               QColor(25, 25, 30));
        p.restore();
        Stroke(p, strip, QColor(25, 25, 30), 0.8);
    } else {
        Lit(p, strip, officer ? look.HatColour.darker(150) : QColor(30, 30, 36), 0.9);
    }
    Visor(p, h, band, officer);
    // The badge reaches 3 below its centre, so at band - 8.5 it rests exactly on the top of the
    // strip at band - 5.5.
    const double bx = h.Cx, by = band - 8.5;
    if (officer) {
        // The wings are drawn before the badge, which then covers the point where they meet.
        for (int s : {-1, 1}) {
            QPainterPath wing(QPointF(bx, by + 1));
            wing.quadTo(bx + s * 5, by - 2.5, bx + s * 8, by - 1);
            wing.quadTo(bx + s * 5, by + 2, bx, by + 2.5);
            Lit(p, wing, QColor(230, 190, 75), 0.6);
        }
    }
    Lit(p, Oval(bx, by, 2.6, 3.0), QColor(230, 190, 75), 0.7);
}

// Serves both helmets: the plain one has straps, a patterned cover and a net, the tactical one a
// closer shell and goggles.
void Helmet(QPainter& p, const Head& h, const PortraitLook& look, bool tactical) {
    const double rim = h.Y(0.27);
    QPainterPath dome = h.Skull(tactical ? 4.0 : 5.0).intersected(Above(rim));
    // Lifting the dome leaves its cut edge at rim - 2. The lip reaches from above that to below
    // the rim, so the union closes into one shell.
    dome.translate(0, -2.0);
    QPainterPath lip = Oval(h.Cx, rim - 1.5, h.Half + (tactical ? 4.5 : 7.5), tactical ? 2.5 : 3.2);
    const QPainterPath shell = dome.united(lip);
    if (!tactical) {
        // Chin straps.
        for (int s : {-1, 1}) {
            // The straps are drawn before the shell so that the lip covers their upper ends.
            QPainterPath strap(QPointF(h.Cx + s * (h.Half + 1), rim));
            strap.quadTo(h.Cx + s * (h.Half + 0.5), h.Y(0.8), h.Cx + s * h.Half * 0.55, h.Chin() - 1);
            Stroke(p, strap, QColor(50, 45, 35), 1.5);
        }
    }
    Lit(p, shell, look.HatColour, 1.3);
    p.save();
    // The blotches and the net are placed loosely and run over the edge, so both depend on this
    // clip.
    p.setClipPath(shell);
    if (!tactical) {
        // The cloth cover's pattern and the net over it.
        std::uint32_t s = look.Seed * 40503u + 7;
        for (int k = 0; k < 14; ++k) {
            // A small generator seeded from the portrait, so the same seed repeats the same
            // pattern. Unsigned arithmetic wraps without harm. The shifts take higher bits because
            // the lowest bits of such a generator repeat quickly.
            s = s * 1664525u + 1013904223u;
            Flat(p,
                 Oval(h.Cx - h.Half - 4 + (s >> 8) % 44, h.Top - 6 + (s >> 16) % 22, 3 + (s >> 4) % 4, 2.2),
                 Alpha(k % 2 ? look.HatColour.darker(150) : look.HatColour.lighter(130), 170));
        }
        for (int k = -4; k <= 4; ++k) {
            // Two slanted lines cross in each step, 24 units wide and 6 apart from the next pair,
            // which makes the diamonds of the net. The moveTo starts the second line without
            // joining it to the first.
            QPainterPath net(QPointF(h.Cx + k * 6 - 12, h.Top - 8));
            net.lineTo(h.Cx + k * 6 + 12, rim + 2);
            net.moveTo(h.Cx + k * 6 + 12, h.Top - 8);
            net.lineTo(h.Cx + k * 6 - 12, rim + 2);
            Stroke(p, net, QColor(30, 30, 20, 70), 0.7);
        }
    }
    p.restore();
    Sheen(p, h.Cx - h.Half * 0.4, h.Top + 1, 8, 4, tactical ? 120 : 60);
    if (tactical) {
        // Goggles pushed up on the shell.
        QPainterPath goggles;
        goggles.addRoundedRect(h.Cx - h.Half * 0.85, h.Top + 0.5, h.Half * 1.7, 6.5, 3, 3);
        Lit(p, goggles, QColor(40, 42, 46), 0.9);
        for (int s : {-1, 1}) {
            QPainterPath lens;
            // The lenses run from Top + 1.5 to Top + 6, inside the frame's Top + 0.5 to Top + 7,
            // so a rim stays visible above and below.
            lens.addRoundedRect(h.Cx + s * h.Half * 0.42 - 5, h.Top + 1.5, 10, 4.5, 2, 2);
            QLinearGradient tint(0, h.Top + 1, 0, h.Top + 6);
            tint.setColorAt(0, QColor(150, 200, 230));
            tint.setColorAt(1, QColor(40, 80, 120));
            p.setBrush(tint);
            p.setPen(QPen(QColor(20, 20, 20), 0.8));
            p.drawPath(lens);
        }
    }
}

// A soft flat crown pulled down over one ear, on a narrow band.
void Beret(QPainter& p, const Head& h, const PortraitLook& look) {
    // `s` is the side the cloth hangs to, 1 for the right. Every sideways offset is multiplied by
    // it, so the whole beret mirrors with PartLeft.
    const double s = look.PartLeft ? 1 : -1, band = h.Y(0.2);
    const QPointF from(h.Cx - s * (h.Half + 1.5), band - 2), to(h.Cx + s * (h.Half + 1.5), band + 1);
    QPainterPath cloth(from);
    cloth.cubicTo(h.Cx - s * (h.Half + 3), h.Top - 8, h.Cx + s * (h.Half * 0.5), h.Top - 11,
                  h.Cx + s * (h.Half + 9), h.Top + 0.5);
    cloth.cubicTo(h.Cx + s * (h.Half + 14), h.Top + 5, h.Cx + s * (h.Half + 9), band + 4, to.x(), to.y());
    // The lower edge uses the same ends and control point as the headband below, so the band lies
    // exactly along it. Change them together.
    cloth.quadTo(h.Cx, band - 4, from.x(), from.y());
    Lit(p, cloth, look.HatColour, 1.1);
    QPainterPath fold(QPointF(h.Cx - s * h.Half * 0.2, h.Top - 4));
    fold.quadTo(h.Cx + s * h.Half * 0.9, h.Top - 3, h.Cx + s * (h.Half + 8), h.Top + 5);
    Stroke(p, fold, Alpha(look.HatColour.darker(170), 120), 1.0);
    QPainterPath headband(from);
    headband.quadTo(h.Cx, band - 4, to.x(), to.y());
    Stroke(p, headband, look.HatColour.darker(190), 2.0);
    // The badge sits on the side away from the droop.
    Lit(p, Oval(h.Cx - s * h.Half * 0.45, band - 6.5, 2.4, 3.0), QColor(220, 205, 150), 0.7);
}

void Knit(QPainter& p, const Head& h, const PortraitLook& look) {
    // The cap is cut at the cuff and lifted by 1. The fold, from cuff - 7 to cuff + 0.5, is drawn
    // last and hides both that edge and the ends of the ribs.
    const double cuff = h.Y(0.24);
    QPainterPath cap = h.Skull(3.0).intersected(Above(cuff));
    cap.translate(0, -1);
    Lit(p, cap, look.HatColour, 1.1);
    p.save();
    p.setClipPath(cap);
    for (int k = -8; k <= 8; ++k) {
        // Ribs stand 2.6 apart at the cuff and 0.6 apart at the crown, so they draw together as
        // knitting does. The outermost go from 20.8 off centre to 4.8.
        QPainterPath rib(QPointF(h.Cx + k * 2.6, cuff));
        rib.quadTo(h.Cx + k * 2.4, h.Top + 3, h.Cx + k * 0.6, h.Top - 6);
        Stroke(p, rib, Alpha(look.HatColour.darker(170), 110), 0.8);
    }
    p.restore();
    QPainterPath fold;
    fold.addRoundedRect(h.Cx - h.Half - 3, cuff - 7, 2 * h.Half + 6, 7.5, 3, 3);
    Lit(p, fold, look.HatColour.lighter(105), 1.1);
}

void FlatCap(QPainter& p, const Head& h, const PortraitLook& look) {
    const double band = h.Y(0.22);
    QPainterPath cap(QPointF(h.Cx - h.Half - 2, band));
    cap.cubicTo(h.Cx - h.Half - 3, h.Top - 4, h.Cx + h.Half * 0.5, h.Top - 6, h.Cx + h.Half + 4, h.Top + 2);
    cap.quadTo(h.Cx + h.Half + 3, band - 3, h.Cx + h.Half + 2, band);
    cap.closeSubpath();
    Lit(p, cap, look.HatColour, 1.1);
    p.save();
    p.setClipPath(cap);
    // The slanted lines are longer than the cap is wide, and the clip trims them to the cloth.
    for (double y = h.Top - 6; y < band; y += 3.2) {
        QPainterPath tweed(QPointF(h.Cx - h.Half - 4, y));
        tweed.lineTo(h.Cx + h.Half + 6, y + 2);
        Stroke(p, tweed, Alpha(look.HatColour.lighter(150), 60), 0.8);
    }
    p.restore();
    QPainterPath peak(QPointF(h.Cx - h.Half - 1, band - 1));
    // Both curves share their end points, so the peak tapers to nothing at the sides and is 2
    // units thick in the middle.
    peak.quadTo(h.Cx, band + 3, h.Cx + h.Half + 1, band - 1);
    peak.quadTo(h.Cx, band + 7, h.Cx - h.Half - 1, band - 1);
    Lit(p, peak, look.HatColour.darker(115), 1.0);
}

void Fedora(QPainter& p, const Head& h, const PortraitLook& look) {
    const double band = h.Y(0.18);
    QPainterPath crown(QPointF(h.Cx - h.Half + 1, band));
    // The control points at Top - 12 stand higher than the centre at Top - 8.5, which gives the
    // crown two humps with a dent between them.
    crown.cubicTo(h.Cx - h.Half + 1, h.Top - 6, h.Cx - h.Half * 0.6, h.Top - 12, h.Cx, h.Top - 8.5);
    crown.cubicTo(h.Cx + h.Half * 0.6, h.Top - 12, h.Cx + h.Half - 1, h.Top - 6, h.Cx + h.Half - 1, band);
    crown.closeSubpath();
    // The brim turns up at the sides and dips over the eyes.
    QPainterPath brim(QPointF(h.Cx - h.Half - 11, band - 2.5));
    brim.quadTo(h.Cx, band - 6, h.Cx + h.Half + 11, band - 2.5);
    brim.quadTo(h.Cx + h.Half + 5, band + 4.5, h.Cx, band + 5);
    brim.quadTo(h.Cx - h.Half - 5, band + 4.5, h.Cx - h.Half - 11, band - 2.5);
    // The brim goes first so that the crown stands in front of its rear edge.
    Lit(p, brim, look.HatColour.darker(110), 1.1);
    Lit(p, crown, look.HatColour, 1.1);
    QPainterPath ribbon;
    ribbon.addRect(h.Cx - h.Half + 0.5, band - 4.5, 2 * h.Half - 1, 4);
    // The ribbon is a plain rectangle; cutting it with the crown makes its ends follow the sides
    // of the hat.
    Lit(p, ribbon.intersected(crown), QColor(30, 28, 28), 0.6);
    QPainterPath pinch(QPointF(h.Cx, h.Top - 7.5));
    pinch.quadTo(h.Cx + 1, h.Top - 2, h.Cx, band - 6);
    Stroke(p, pinch, Alpha(look.HatColour.darker(190), 160), 1.0);
}

// Needs the face painted beforehand: the eye opening is a hole in the hood, and what shows through
// it is whatever was already there.
void Balaclava(QPainter& p, const Head& h, const PortraitLook& look) {
    // Skull, face and neck are joined before painting, so the hood has one outline with no seams
    // at the jaw.
    QPainterPath hood = h.Skull(2.5).united(h.Face());
    QPainterPath neck;
    neck.addRoundedRect(h.Cx - h.Half * 0.62, h.Y(0.7), h.Half * 1.24, 16, 3, 3);
    hood = hood.united(neck);
    QPainterPath eyes;
    eyes.addRoundedRect(h.Cx - h.Half * 0.8, h.EyeY() - 4.2, h.Half * 1.6, 7.6, 3.6, 3.6);
    Lit(p, hood.subtracted(eyes), look.HatColour, 1.2);
    p.save();
    // The opening is left out of the clip too, or the knitted rows would run across the eyes.
    p.setClipPath(hood.subtracted(eyes));
    for (double y = h.Top; y < h.Chin() + 10; y += 2.6) {
        QPainterPath knit(QPointF(h.Cx - h.Half - 4, y));
        knit.quadTo(h.Cx, y + 1.6, h.Cx + h.Half + 4, y);
        Stroke(p, knit, Alpha(look.HatColour.lighter(160), 45), 0.7);
    }
    p.restore();
    // Drawn after the clip is lifted, so the hem keeps its full width on both sides of the edge.
    Stroke(p, eyes, look.HatColour.darker(220), 1.2);
}

void Kufi(QPainter& p, const Head& h, const PortraitLook& look) {
    QPainterPath cap = h.Skull(1.8).intersected(Above(h.Y(0.17)));
    Lit(p, cap, look.HatColour, 1.0);
    p.save();
    p.setClipPath(cap);
    for (int k = 0; k < 3; ++k) {
        // Three rows of stitching, 3.2 apart going up. The control point is higher than the ends,
        // so the rows arch over the forehead.
        QPainterPath stitch(QPointF(h.Cx - h.Half - 2, h.Y(0.13) - k * 3.2));
        stitch.quadTo(h.Cx, h.Y(0.1) - k * 3.2 - 2, h.Cx + h.Half + 2, h.Y(0.13) - k * 3.2);
        Stroke(p, stitch, Alpha(look.HatColour.darker(150), 140), 0.8);
    }
    p.restore();
}

} // namespace

// Call this after the face and hair, since the hats cover what lies beneath them. Their size comes
// from the skull and not from the hair style. With no default case, a Headgear value missing from
// the list draws nothing.
void PaintHeadgear(QPainter& p, const Head& h, const PortraitLook& look) {
    switch (look.Hat) {
    case Headgear::None: break;
    case Headgear::PoliceCap: PeakedCap(p, h, look, false); break;
    case Headgear::OfficerCap: PeakedCap(p, h, look, true); break;
    case Headgear::Helmet: Helmet(p, h, look, false); break;
    case Headgear::TacticalHelmet: Helmet(p, h, look, true); break;
    case Headgear::Beret: Beret(p, h, look); break;
    case Headgear::Beanie: Knit(p, h, look); break;
    case Headgear::FlatCap: FlatCap(p, h, look); break;
    case Headgear::Fedora: Fedora(p, h, look); break;
    case Headgear::Balaclava: Balaclava(p, h, look); break;
    case Headgear::Kufi: Kufi(p, h, look); break;
    }
}

} // namespace portrait
