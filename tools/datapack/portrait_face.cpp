// The face: its outline and shading, the ears, eyes, brows, nose and mouth,
// the lines of age, beards and glasses.
#include "portrait_paint.h"

#include <QLinearGradient>
#include <algorithm>

namespace portrait {

// Drawn clockwise from the crown, the left side repeating the right one's numbers in reverse
// order; change both or the face becomes lopsided. The full width is reached at Y(0.42). Jaw
// scales only the corner at Y(0.86): with a Half of 17, a Jaw of 0.7 puts it 11.9 from the middle.
// The control points beside the widest points and the chin lie in line with them, so those joins
// stay smooth.
QPainterPath Head::Face() const {
    const double h = Half, L = Length;
    QPainterPath path(QPointF(Cx, Top));
    path.cubicTo(Cx + h * 0.6, Top, Cx + h, Y(0.14), Cx + h, Y(0.42));
    path.cubicTo(Cx + h, Y(0.62), Cx + h * (Jaw + 0.12), Y(0.76), Cx + h * Jaw, Y(0.86));
    path.cubicTo(Cx + h * Jaw * 0.7, Y(0.95), Cx + h * 0.32, Top + L, Cx, Top + L);
    path.cubicTo(Cx - h * 0.32, Top + L, Cx - h * Jaw * 0.7, Y(0.95), Cx - h * Jaw, Y(0.86));
    path.cubicTo(Cx - h * (Jaw + 0.12), Y(0.76), Cx - h, Y(0.62), Cx - h, Y(0.42));
    path.cubicTo(Cx - h, Y(0.14), Cx - h * 0.6, Top, Cx, Top);
    path.closeSubpath();
    return path;
}

// Here grow is a margin in drawing units added to both radii, not a factor, so the rim keeps about
// the same thickness on wide and narrow heads.
QPainterPath Head::Skull(double grow) const {
    return Oval(Cx, Y(0.4), Half + grow, Length * 0.42 + grow);
}

// The outline ends at Top + Length, which is 61.5 for every face. A FaceLength of 1 puts the crown
// at 14.5 and 1.1 puts it at 9.8: a longer face grows upwards, and the chin stays where the neck
// and shoulders expect it.
Head HeadOf(const PortraitLook& look) {
    Head head;
    head.Half = 17.0 * look.FaceWidth;
    head.Length = 47.0 * look.FaceLength;
    head.Top = 61.5 - head.Length;
    head.Jaw = look.Jaw;
    return head;
}

namespace {

// An unset lip colour falls back to the skin mixed with a dull red, so the lips still suit the
// complexion.
QColor LipColour(const PortraitLook& look) {
    if (look.Lips.isValid()) return look.Lips;
    return Mix(look.Skin, QColor(160, 70, 65), 0.35);
}

void Ears(QPainter& p, const Head& h, const PortraitLook& look) {
    for (int side : {-1, 1}) {
        // The ear is centred just inside the edge of the face and stands out about 3 beyond it.
        // The inner half disappears because PaintFace paints the skin afterwards.
        const double x = h.Cx + side * (h.Half - 0.5);
        Lit(p, Oval(x, h.Y(0.53), 3.6, 6.2), look.Skin.darker(104), 1.0);
        QPainterPath inner;
        inner.moveTo(x + side * 1.4, h.Y(0.46));
        inner.quadTo(x + side * 2.6, h.Y(0.53), x + side * 0.6, h.Y(0.6));
        Stroke(p, inner, Alpha(look.Skin.darker(150), 160), 1.0);
        if (look.Earrings) {
            Lit(p, Oval(x + side * 0.6, h.Y(0.66), 1.6, 1.6), QColor(235, 200, 90), 0.6);
        }
    }
}

void Skin(QPainter& p, const Head& h, const PortraitLook& look) {
    const QPainterPath face = h.Face();
    // The light is centred up and to the left, like that of the clothes, and fades from bright
    // through the plain skin colour to shadow.
    QRadialGradient light(h.Cx - h.Half * 0.35, h.Y(0.36), h.Length * 0.78);
    light.setColorAt(0, look.Skin.lighter(114));
    light.setColorAt(0.55, look.Skin);
    light.setColorAt(1, look.Skin.darker(128));
    p.setBrush(light);
    p.setPen(QPen(look.Skin.darker(175), 1.2));
    p.drawPath(face);
    // The far cheek turns away from the light.
    QLinearGradient turn(h.Cx, 0, h.Cx + h.Half, 0);
    turn.setColorAt(0, QColor(0, 0, 0, 0));
    turn.setColorAt(1, QColor(40, 10, 0, 55));
    // Without this the second pass would trace the outline again. The blush below depends on it
    // too.
    p.setPen(Qt::NoPen);
    p.setBrush(turn);
    p.drawPath(face);
    if (look.Female) {
        for (int side : {-1, 1}) {
            QRadialGradient blush(h.Cx + side * h.Half * 0.55, h.Y(0.66), h.Half * 0.35);
            blush.setColorAt(0, QColor(230, 90, 90, 55));
            blush.setColorAt(1, QColor(230, 90, 90, 0));
            p.setBrush(blush);
            p.drawEllipse(QPointF(h.Cx + side * h.Half * 0.55, h.Y(0.66)), h.Half * 0.35, h.Half * 0.3);
        }
    }
}

void Eyes(QPainter& p, const Head& h, const PortraitLook& look) {
    // With a Half of 17 each eye is 5.1 to either side of a centre 6.8 out, so it runs from 1.7 to
    // 11.9. Positions follow the width of the face while the heights are fixed.
    const double y = h.EyeY(), w = h.Half * 0.3, lid = look.Female ? 1.7 : 1.2;
    for (int side : {-1, 1}) {
        const double x = h.Cx + side * h.Half * 0.4;
        // Sockets, shaded a little under the brow.
        QRadialGradient socket(x, y - 0.5, w * 1.5);
        socket.setColorAt(0, Alpha(look.Skin.darker(140), 70));
        socket.setColorAt(1, Alpha(look.Skin.darker(140), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(socket);
        p.drawEllipse(QPointF(x, y - 0.5), w * 1.5, w * 1.0);
        QPainterPath eye(QPointF(x - w, y));
        // The control point is shifted towards the nose, which puts the highest part of the lid
        // there.
        eye.quadTo(x - side * 0.6, y - 4.6, x + w, y - 0.2);
        eye.quadTo(x, y + 3.4, x - w, y);
        Flat(p, eye, QColor(240, 236, 230));
        p.save();
        // The iris is slightly taller than the opening, so the clip lets the lids cut it instead
        // of leaving a round, staring eye.
        p.setClipPath(eye);
        Lit(p, Oval(x + side * 0.2, y - 0.4, 2.1, 2.1), look.Eyes, 0.0);
        Flat(p, Oval(x + side * 0.2, y - 0.4, 1.0, 1.0), QColor(15, 12, 10));
        // The upper lid's shadow on the eyeball.
        Flat(p, Oval(x, y - 3.2, w, 1.6), Alpha(look.Skin.darker(200), 90));
        p.restore();
        // The glint lies outside the clip and to the left in both eyes, since both face the same
        // light. Mirroring it would make the eyes look crossed.
        Flat(p, Oval(x + side * 0.2 - 0.7, y - 1.1, 0.55, 0.55), QColor(255, 255, 255, 230));
        QPainterPath upper(QPointF(x - w - 0.3, y + 0.2));
        upper.quadTo(x - side * 0.6, y - 4.8, x + w + 0.3, y);
        Stroke(p, upper, look.Skin.darker(320), lid);
        if (look.Age >= 1) {
            QPainterPath bag(QPointF(x - w * 0.7, y + 2.2));
            bag.quadTo(x, y + 3.4, x + w * 0.7, y + 2.2);
            Stroke(p, bag, Alpha(look.Skin.darker(150), look.Age == 2 ? 150 : 70), 0.8);
        }
    }
}

void Brows(QPainter& p, const Head& h, const PortraitLook& look) {
    // Pale hair is darkened more strongly, or the brows would vanish against the skin.
    const QColor colour = look.Hair.lightness() > 150 ? look.Hair.darker(160) : look.Hair.darker(115);
    // A positive Brow raises the brows and a negative one lowers them, pulling the inner ends down
    // one unit more for a frown. At -1 the inner end lies 1.5 above the eye line and the outer end
    // 2.6; at 1 they lie 5.5 and 5.0 above it.
    const double y = h.EyeY() - 4.6 - look.Brow * 1.2, width = look.Female ? 1.3 : 2.0;
    for (int side : {-1, 1}) {
        const double inner = h.Cx + side * h.Half * 0.14, outer = h.Cx + side * h.Half * 0.66;
        QPainterPath brow(QPointF(inner, y + 0.6 - look.Brow * 0.3 + (look.Brow < 0 ? 1.0 : 0.0)));
        brow.quadTo((inner + outer) / 2, y - 1.4 - look.Brow * 0.4, outer, y + 0.8);
        Stroke(p, brow, colour, width);
    }
}

void Nose(QPainter& p, const Head& h, const PortraitLook& look) {
    const double base = h.Y(0.68), x = h.Cx;
    // The shadow side of the bridge, the tip and the nostrils.
    QPainterPath ridge(QPointF(x + 1.6, h.EyeY() + 4));
    ridge.cubicTo(x + 2.2, base - 5, x + 3.4, base - 2, x + 2.4, base);
    Stroke(p, ridge, Alpha(look.Skin.darker(150), 90), 1.3);
    QPainterPath under(QPointF(x - 3.4, base - 0.2));
    under.quadTo(x - 1.5, base + 1.6, x, base + 0.8);
    under.quadTo(x + 1.5, base + 1.6, x + 3.4, base - 0.2);
    Stroke(p, under, Alpha(look.Skin.darker(185), 200), 1.1);
    Sheen(p, x - 0.6, base - 2.0, 1.5, 1.7, 90);
}

void Mouth(QPainter& p, const Head& h, const PortraitLook& look) {
    // A positive Smile lifts the corners and lowers the middle, a negative one does the opposite.
    // At 1 the corners rise by 0.8, while the centre of the line stays almost where it was.
    const double y = h.MouthY(), w = h.Half * (look.Female ? 0.36 : 0.4), s = look.Smile * 1.6;
    const QColor lip = LipColour(look);
    QPainterPath upper(QPointF(h.Cx - w, y - s * 0.5));
    upper.cubicTo(h.Cx - w * 0.5, y - 2.2, h.Cx - w * 0.2, y - 2.0, h.Cx, y - 1.4);
    upper.cubicTo(h.Cx + w * 0.2, y - 2.0, h.Cx + w * 0.5, y - 2.2, h.Cx + w, y - s * 0.5);
    // The same curve closes the upper lip, opens the lower one and is drawn as the line between
    // them. Change it in all three places or a gap appears.
    upper.quadTo(h.Cx, y + s * 0.6, h.Cx - w, y - s * 0.5);
    QPainterPath lower(QPointF(h.Cx - w, y - s * 0.5));
    lower.quadTo(h.Cx, y + s * 0.6, h.Cx + w, y - s * 0.5);
    lower.quadTo(h.Cx, y + (look.Female ? 3.4 : 2.6) + s * 0.4, h.Cx - w, y - s * 0.5);
    Flat(p, upper, lip.darker(112));
    Lit(p, lower, lip, 0.0);
    QPainterPath line(QPointF(h.Cx - w, y - s * 0.5));
    line.quadTo(h.Cx, y + s * 0.6, h.Cx + w, y - s * 0.5);
    Stroke(p, line, lip.darker(230), 1.0);
    Sheen(p, h.Cx - w * 0.3, y + 1.3, 1.8, 0.8, look.Female ? 150 : 60);
    // The shadow under the lower lip.
    QPainterPath under(QPointF(h.Cx - w * 0.5, y + 4.2));
    under.quadTo(h.Cx, y + 5.0, h.Cx + w * 0.5, y + 4.2);
    Stroke(p, under, Alpha(look.Skin.darker(150), 80), 1.2);
}

// The lines build up with Age: none at 0, faint folds beside the mouth at 1, and at 2 stronger
// folds with forehead creases and crow's feet.
void AgeLines(QPainter& p, const Head& h, const PortraitLook& look) {
    if (look.Age == 0) return;
    const QColor line = Alpha(look.Skin.darker(160), look.Age == 2 ? 150 : 80);
    for (int side : {-1, 1}) {
        QPainterPath fold(QPointF(h.Cx + side * 4.2, h.Y(0.66)));
        fold.quadTo(h.Cx + side * 7.2, h.Y(0.72), h.Cx + side * 6.6, h.Y(0.82));
        Stroke(p, fold, line, 1.0);
    }
    if (look.Age < 2) return;
    for (int k = 0; k < 2; ++k) {
        QPainterPath crease(QPointF(h.Cx - h.Half * 0.45, h.Y(0.25) + k * 2.6));
        crease.quadTo(h.Cx, h.Y(0.23) + k * 2.6, h.Cx + h.Half * 0.45, h.Y(0.25) + k * 2.6);
        Stroke(p, crease, Alpha(line, 90), 0.8);
    }
    for (int side : {-1, 1}) {
        const double x = h.Cx + side * h.Half * 0.75;
        QPainterPath crow(QPointF(x, h.EyeY() - 1));
        crow.lineTo(x + side * 2.2, h.EyeY() - 1.8);
        // moveTo lifts the pen, so one path holds two separate lines.
        crow.moveTo(x, h.EyeY() + 0.8);
        crow.lineTo(x + side * 2.2, h.EyeY() + 1.6);
        Stroke(p, crow, line, 0.7);
    }
}

// Returns the outline for one kind of beard; BeardOn has already turned away a face without one.
// Full beard and stubble are cut from the face itself, while the goatee and the remaining kind, a
// moustache, have shapes of their own.
QPainterPath BeardArea(const Head& h, Beard kind) {
    const QPainterPath face = h.Face();
    QPainterPath area;
    if (kind == Beard::Full || kind == Beard::Stubble) {
        // Only the upper edge, from the sideburns to below the nose, shapes the beard. The other
        // edges run 2 beyond the cheeks and 6 below the chin, and the intersection trims them to
        // the jaw.
        area.moveTo(h.Cx - h.Half - 2, h.Y(0.5));
        area.lineTo(h.Cx - h.Half * 0.78, h.Y(0.5));
        area.quadTo(h.Cx - h.Half * 0.6, h.Y(0.72), h.Cx - 4, h.Y(0.7));
        area.quadTo(h.Cx, h.Y(0.69), h.Cx + 4, h.Y(0.7));
        area.quadTo(h.Cx + h.Half * 0.6, h.Y(0.72), h.Cx + h.Half * 0.78, h.Y(0.5));
        area.lineTo(h.Cx + h.Half + 2, h.Y(0.5));
        area.lineTo(h.Cx + h.Half + 2, h.Chin() + 6);
        area.lineTo(h.Cx - h.Half - 2, h.Chin() + 6);
        area.closeSubpath();
        QPainterPath grown = face;
        // The added oval lets a full beard hang 3.5 below the chin, within the 6 that the area
        // leaves free.
        if (kind == Beard::Full) grown = grown.united(Oval(h.Cx, h.Chin() - 4, h.Half * 0.62, 7.5));
        return grown.intersected(area);
    }
    if (kind == Beard::Goatee) {
        area.moveTo(h.Cx - 5.5, h.Y(0.72));
        area.quadTo(h.Cx, h.Y(0.69), h.Cx + 5.5, h.Y(0.72));
        area.quadTo(h.Cx + 6.5, h.Chin() - 2, h.Cx, h.Chin() + 1.5);
        area.quadTo(h.Cx - 6.5, h.Chin() - 2, h.Cx - 5.5, h.Y(0.72));
        return area;
    }
    area.moveTo(h.Cx - 7.5, h.MouthY());
    area.quadTo(h.Cx - 6, h.Y(0.7), h.Cx, h.Y(0.71));
    area.quadTo(h.Cx + 6, h.Y(0.7), h.Cx + 7.5, h.MouthY());
    // The lower edge arches to 1.3 above the mouth line, which keeps the moustache off the middle
    // of the lips.
    area.quadTo(h.Cx, h.MouthY() - 2.6, h.Cx - 7.5, h.MouthY());
    return area;
}

void BeardOn(QPainter& p, const Head& h, const PortraitLook& look) {
    if (look.BeardKind == Beard::None) return;
    QPainterPath area = BeardArea(h, look.BeardKind);
    // The lips show through a full beard or a goatee.
    if (look.BeardKind == Beard::Full || look.BeardKind == Beard::Goatee)
        area = area.subtracted(Oval(h.Cx, h.MouthY() + 0.4, h.Half * 0.36, 2.8));
    // Stubble is a thin flat tint without strands. It needs no opening for the lips, because the
    // mouth is painted over it.
    if (look.BeardKind == Beard::Stubble) {
        Flat(p, area, Alpha(Mix(look.Hair, look.Skin, 0.35), 95));
        return;
    }
    Lit(p, area, look.Hair, 1.0);
    // Strands catch the light.
    p.save();
    // The clip now includes the opening for the lips, so the strands can run straight from above
    // the mouth to below the chin.
    p.setClipPath(area);
    const QColor strand = Alpha(look.Hair.lighter(160), 70);
    for (int k = -5; k <= 5; ++k) {
        QPainterPath hair(QPointF(h.Cx + k * 2.6, h.MouthY() - 4));
        hair.quadTo(h.Cx + k * 2.9, h.MouthY() + 3, h.Cx + k * 2.2, h.Chin() + 4);
        Stroke(p, hair, strand, 0.7);
    }
    p.restore();
}

void Marks(QPainter& p, const Head& h, const PortraitLook& look) {
    if (look.Scar) {
        QPainterPath scar(QPointF(h.Cx + h.Half * 0.45, h.EyeY() + 3));
        scar.lineTo(h.Cx + h.Half * 0.7, h.Y(0.72));
        Stroke(p, scar, Mix(look.Skin, QColor(150, 60, 60), 0.5), 1.4);
        for (double t : {0.3, 0.6}) {
            // The stitches are found along the finished scar, at 30 and 60 percent of its length,
            // and move with it when its ends change.
            const QPointF at = scar.pointAtPercent(t);
            QPainterPath stitch(QPointF(at.x() - 1.6, at.y() + 0.4));
            stitch.lineTo(at.x() + 1.6, at.y() - 0.4);
            Stroke(p, stitch, Mix(look.Skin, QColor(120, 50, 50), 0.5), 0.7);
        }
    }
    if (look.FacePaint) {
        const QColor paint = Alpha(QColor(40, 52, 30), 190);
        for (int side : {-1, 1}) {
            QPainterPath stripe(QPointF(h.Cx + side * h.Half * 0.2, h.EyeY() + 3.5));
            stripe.lineTo(h.Cx + side * h.Half * 0.95, h.EyeY() + 1.5);
            stripe.moveTo(h.Cx + side * h.Half * 0.3, h.EyeY() + 7.5);
            stripe.lineTo(h.Cx + side * h.Half * 0.9, h.EyeY() + 6.0);
            Stroke(p, stripe, paint, 2.0);
        }
    }
}

void Spectacles(QPainter& p, const Head& h, const PortraitLook& look) {
    if (look.Eyewear == Glasses::None) return;
    // For a Half of 17 a lens is 5.78 to each side of a centre 7.14 out, so the two stay 2.7
    // apart. Lenses that are not round are flattened to 0.72 of that height.
    const double y = h.EyeY() - 0.2, rx = h.Half * 0.34, ry = look.Eyewear == Glasses::Round ? rx : rx * 0.72;
    const bool dark = look.Eyewear == Glasses::Dark;
    const QColor frame =
        dark ? QColor(20, 20, 22) : (look.Age == 2 ? QColor(170, 140, 70) : QColor(35, 30, 30));
    QPainterPath lenses;
    for (int side : {-1, 1}) {
        const double x = h.Cx + side * h.Half * 0.42;
        if (look.Eyewear == Glasses::Round)
            lenses.addEllipse(QPointF(x, y), rx, ry);
        else
            lenses.addRoundedRect(x - rx, y - ry, 2 * rx, 2 * ry, 2.2, 2.2);
    }
    // Dark lenses are opaque and hide the eyes painted before them; the others get only a faint
    // white film.
    if (dark) {
        QLinearGradient tint(0, y - ry, 0, y + ry);
        tint.setColorAt(0, QColor(70, 80, 95));
        tint.setColorAt(0.5, QColor(18, 20, 26));
        tint.setColorAt(1, QColor(40, 44, 52));
        p.setBrush(tint);
    } else {
        p.setBrush(QColor(255, 255, 255, 40));
    }
    p.setPen(QPen(frame, dark ? 1.4 : 1.1));
    p.drawPath(lenses);
    QPainterPath bridge(QPointF(h.Cx - h.Half * 0.1, y - ry * 0.3));
    bridge.quadTo(h.Cx, y - ry * 0.7, h.Cx + h.Half * 0.1, y - ry * 0.3);
    // The side pieces run from the outer edge of each lens to just inside the edge of the face, in
    // the same path as the bridge.
    bridge.moveTo(h.Cx - h.Half * 0.42 - rx, y - ry * 0.3);
    bridge.lineTo(h.Cx - h.Half + 0.5, y - ry * 0.6);
    bridge.moveTo(h.Cx + h.Half * 0.42 + rx, y - ry * 0.3);
    bridge.lineTo(h.Cx + h.Half - 0.5, y - ry * 0.6);
    Stroke(p, bridge, frame, 1.1);
    for (int side : {-1, 1}) {
        QPainterPath glint(QPointF(h.Cx + side * h.Half * 0.42 - rx * 0.5, y - ry * 0.1));
        glint.lineTo(h.Cx + side * h.Half * 0.42 - rx * 0.1, y - ry * 0.6);
        Stroke(p, glint, QColor(255, 255, 255, dark ? 170 : 120), 0.9);
    }
}

} // namespace

// Paints from back to front, and each step relies on covering the one before: the skin hides the
// inner ears, and glasses go over the eyes, brows and marks. The beard has two places. Stubble
// lies on the skin beneath nose and mouth, while grown hair comes after the mouth and leaves the
// lips free through its opening.
void PaintFace(QPainter& p, const Head& head, const PortraitLook& look) {
    Ears(p, head, look);
    Skin(p, head, look);
    AgeLines(p, head, look);
    if (look.BeardKind == Beard::Stubble) BeardOn(p, head, look);
    Nose(p, head, look);
    Mouth(p, head, look);
    if (look.BeardKind != Beard::Stubble) BeardOn(p, head, look);
    Eyes(p, head, look);
    Brows(p, head, look);
    Marks(p, head, look);
    Spectacles(p, head, look);
}

} // namespace portrait
