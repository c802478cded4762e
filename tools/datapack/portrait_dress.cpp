// The neck and shoulders, dressed for the trade: suits and ties, blouses,
// uniforms with their badges, camouflage, tactical vests, leather jackets.
#include "portrait_paint.h"
#include "unit_shapes.h"

#include <QLinearGradient>

namespace portrait {

using unit_shapes::Poly;

namespace {

// The measurements that the clothing painters share, so that collars, straps and badges follow the
// same build.
struct Body {
    // Cx is the vertical middle line, NeckBase the height where neck meets clothing. NeckHalf and
    // Shoulder are half widths measured out from Cx.
    double Cx, NeckBase, NeckHalf, Shoulder;
};

// Neck width follows the width of the head while the shoulders are fixed: a Half of 17 gives a man
// a half neck of 8.84 and a woman 7.31, with shoulders of 41 and 35. The three bulkier uniforms
// add 2. NeckBase hangs from the chin, so whatever is placed relative to it moves along with the
// head.
Body BodyOf(const Head& h, const PortraitLook& look) {
    Body b{h.Cx, h.Chin() + 5.5, h.Half * (look.Female ? 0.43 : 0.52), look.Female ? 35.0 : 41.0};
    if (look.Dress == Outfit::Tactical || look.Dress == Outfit::Camouflage || look.Dress == Outfit::Officer)
        b.Shoulder += 2;
    return b;
}

// The outline runs from the left of the neck over the shoulder and down to 101, then back up as a
// mirror image. It flares by 7 below the shoulder, so the widest build, 43, reaches 50 from the
// middle. The cases in PaintBody use this path both as the garment and as the clip for whatever
// lies on it.
QPainterPath Torso(const Body& b) {
    const double y = b.NeckBase;
    QPainterPath path(QPointF(b.Cx - b.NeckHalf - 1, y - 1));
    path.cubicTo(b.Cx - b.NeckHalf - 9, y + 1, b.Cx - b.Shoulder + 5, y + 2, b.Cx - b.Shoulder, y + 12);
    path.lineTo(b.Cx - b.Shoulder - 7, 101);
    path.lineTo(b.Cx + b.Shoulder + 7, 101);
    path.lineTo(b.Cx + b.Shoulder, y + 12);
    path.cubicTo(b.Cx + b.Shoulder - 5, y + 2, b.Cx + b.NeckHalf + 9, y + 1, b.Cx + b.NeckHalf + 1, y - 1);
    path.closeSubpath();
    return path;
}

// A garment lit from the upper left, with the folds where the arms meet the chest.
void Garment(QPainter& p, const Body& b, const QPainterPath& path, QColor cloth) {
    // The light runs diagonally from the left shoulder to the lower right, and the plain cloth
    // colour sits a little before the middle. ShadeOver repeats the same axis and stops, so change
    // both together or printed cloth will be lit differently from plain cloth.
    QLinearGradient light(b.Cx - b.Shoulder, b.NeckBase, b.Cx + b.Shoulder, 101);
    light.setColorAt(0, cloth.lighter(135));
    light.setColorAt(0.45, cloth);
    light.setColorAt(1, cloth.darker(165));
    p.setBrush(light);
    p.setPen(QPen(cloth.darker(240), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // The clip keeps the folds and the highlight inside the garment. setClipPath replaces a clip
    // the caller has set instead of narrowing it, and the restore brings the caller's clip back.
    p.save();
    p.setClipPath(path);
    for (int side : {-1, 1}) {
        // For a shoulder of 41 the fold starts 32 from the middle, bends inwards and ends 29 out
        // at the hem.
        QPainterPath seam(QPointF(b.Cx + side * (b.Shoulder - 9), b.NeckBase + 9));
        seam.quadTo(b.Cx + side * (b.Shoulder - 13), b.NeckBase + 20, b.Cx + side * (b.Shoulder - 12), 101);
        Stroke(p, seam, Alpha(cloth.darker(200), 130), 1.1);
    }
    Sheen(p, b.Cx - b.Shoulder + 10, b.NeckBase + 8, 10, 4, 45);
    p.restore();
}

// The light and shadow of a garment laid again over a pattern printed on it.
void ShadeOver(QPainter& p, const Body& b, const QPainterPath& path) {
    // White fades to nothing at 0.45 and black grows from there, so the middle of the pattern
    // keeps its own colours while the left is lifted and the right sinks into shadow.
    QLinearGradient light(b.Cx - b.Shoulder, b.NeckBase, b.Cx + b.Shoulder, 101);
    light.setColorAt(0, QColor(255, 255, 255, 50));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(path);
}

// The neck starts at Y(0.7), up inside the jaw, and ends 8 below NeckBase, under the clothes that
// PaintBody paints afterwards. The overlap at both ends prevents gaps when the proportions change.
// The gradient is darkest at the chin, whose shadow falls there, and reaches the plain skin colour
// near the base.
void Neck(QPainter& p, const Head& h, const Body& b, const PortraitLook& look) {
    QPainterPath neck;
    neck.addRoundedRect(b.Cx - b.NeckHalf, h.Y(0.7), 2 * b.NeckHalf, b.NeckBase - h.Y(0.7) + 8, 3, 3);
    QLinearGradient shade(0, h.Chin() - 2, 0, b.NeckBase + 4);
    shade.setColorAt(0, look.Skin.darker(165));
    shade.setColorAt(0.45, look.Skin.darker(118));
    shade.setColorAt(1, look.Skin);
    p.setBrush(shade);
    p.setPen(QPen(look.Skin.darker(175), 1.1));
    p.drawPath(neck);
}

// The blade widens from 1.7 at the knot to w at height 96 and comes to a point at 100, both fixed
// heights. The knot is painted last so that it covers the top of the blade and any stripe crossing
// it.
void Tie(QPainter& p, const Body& b, QColor colour, bool thin, bool striped) {
    const double y = b.NeckBase, w = thin ? 2.6 : 3.6;
    const QPainterPath knot =
        Poly({{b.Cx - 2.4, y + 1.5}, {b.Cx + 2.4, y + 1.5}, {b.Cx + 1.7, y + 5.5}, {b.Cx - 1.7, y + 5.5}});
    const QPainterPath blade =
        Poly({{b.Cx - 1.7, y + 5.5}, {b.Cx + 1.7, y + 5.5}, {b.Cx + w, 96}, {b.Cx, 100}, {b.Cx - w, 96}});
    Lit(p, blade, colour, 0.9);
    if (striped) {
        p.save();
        p.setClipPath(blade);
        // Each stripe runs 6 to either side and drops 5 on the way, wider than the blade, and
        // relies on the clip to be cut to its edges.
        for (double k = y + 4; k < 101; k += 4)
            Stroke(p, Poly({{b.Cx - 6, k}, {b.Cx + 6, k + 5}}), Alpha(colour.lighter(170), 150), 1.0);
        p.restore();
    }
    Lit(p, knot, colour.darker(110), 0.9);
}

// The V of a jacket: the shirt (and tie) in it, the collar and the lapels.
void Jacket(QPainter& p, const Body& b, const PortraitLook& look, bool tie, bool pin) {
    const double y = b.NeckBase, n = b.NeckHalf;
    // The height where the V closes. The lapels end one unit below it and one unit to each side of
    // the middle, so moving this value moves shirt and lapels together.
    const double deep = tie ? 95 : 90;
    Lit(p, Poly({{b.Cx - n - 1.5, y - 1.5}, {b.Cx + n + 1.5, y - 1.5}, {b.Cx, deep}}), look.Shirt, 0.8, 0.6);
    // Without a tie a woman's shirt shows skin down to 10 below the neck base, and the collar
    // points further down are left out as well. A man keeps his collar either way.
    if (look.Female && !tie) {
        // An open neckline.
        QPainterPath skin(QPointF(b.Cx - n + 0.5, y - 2));
        skin.lineTo(b.Cx + n - 0.5, y - 2);
        skin.lineTo(b.Cx, y + 10);
        skin.closeSubpath();
        Lit(p, skin, look.Skin.darker(108), 0.0);
    }
    // The thin tie belongs to a suit worn with an earpiece. Stripes come from the seed, so the
    // same person gets the same tie on every run.
    if (tie && look.Tie.isValid())
        Tie(p, b, look.Tie, look.Dress == Outfit::Suit && look.Earpiece, look.Seed % 3 == 0);
    for (int s : {-1, 1}) {
        if (!look.Female || tie)
            Lit(p,
                Poly({{b.Cx + s * (n + 1.5), y - 2.5}, {b.Cx + s * 0.5, y + 3.5}, {b.Cx + s * 5.5, y + 7.5}}),
                look.Shirt, 0.8, 0.5);
        // Painted after the shirt, the tie and the collar, because the lapels have to lie over
        // their edges. The corners at 9 and 14.5 from the middle form the notch.
        const QPainterPath lapel = Poly({{b.Cx + s * (n + 2.5), y - 1.5},
                                         {b.Cx + s * 1.0, deep + 1},
                                         {b.Cx + s * 9.0, y + 18},
                                         {b.Cx + s * 14.5, y + 12},
                                         {b.Cx + s * (n + 6.5), y + 1}});
        Lit(p, lapel, look.Cloth.darker(108), 1.0);
    }
    if (pin) {
        // A small flag on the lapel: three bands in a gold frame.
        const QColor bands[3][3] = {{{200, 30, 40}, {245, 245, 245}, {30, 60, 160}},
                                    {{30, 120, 60}, {245, 245, 245}, {200, 30, 40}},
                                    {{240, 200, 40}, {30, 60, 160}, {200, 30, 40}}};
        // The same remainder that picks the flag also decides the stripes of the tie above: a seed
        // divisible by 3 gives the first flag and, where a tie is worn, a striped one.
        const int flag = static_cast<int>(look.Seed % 3);
        const double x = b.Cx + 12, top = y + 13;
        // Three bands of 1.4 make 4.2, the height of the frame drawn round them. Keep the two in
        // step.
        for (int k = 0; k < 3; ++k) p.fillRect(QRectF(x, top + k * 1.4, 5, 1.4), bands[flag][k]);
        p.setPen(QPen(QColor(200, 160, 60), 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x, top, 5, 4.2));
    }
}

// Eleven beads along a parabola, with t running from -1 to 1. The outer ones hang 1 below the neck
// base, the middle one 7, and k = 2 gives t = 0.4 and a drop of 6.04. Dividing by 5.0 matters,
// since a whole-number division would pile up the inner beads in the middle.
void Pearls(QPainter& p, const Body& b, QColor colour) {
    for (int k = -5; k <= 5; ++k) {
        const double t = k / 5.0;
        Lit(p, Oval(b.Cx + t * (b.NeckHalf + 3), b.NeckBase + 1 + (1 - t * t) * 6, 1.25, 1.25), colour, 0.5);
    }
}

void Chain(QPainter& p, const Body& b) {
    QPainterPath chain(QPointF(b.Cx - b.NeckHalf, b.NeckBase));
    // A quadratic curve passes halfway to its control point, so a control 14 down puts the lowest
    // link 7 below the neck base. The pendant at 8 therefore overlaps the chain instead of
    // floating under it. The wide dark stroke beneath the narrow bright one leaves a dark rim.
    chain.quadTo(b.Cx, b.NeckBase + 14, b.Cx + b.NeckHalf, b.NeckBase);
    Stroke(p, chain, QColor(120, 90, 20), 2.0);
    Stroke(p, chain, QColor(245, 205, 80), 1.1);
    Lit(p, Oval(b.Cx, b.NeckBase + 8, 2.2, 2.6), QColor(240, 200, 70), 0.6);
}

// A shield reaching size above, below and to each side of the given centre, so a size of 3.4 takes
// up 6.8 by 6.8. The right half is drawn downwards and the left half back up with mirrored control
// points.
void Badge(QPainter& p, double x, double y, double size) {
    QPainterPath shield(QPointF(x, y - size));
    shield.quadTo(x + size * 0.5, y - size * 0.6, x + size, y - size * 0.7);
    shield.quadTo(x + size, y + size * 0.4, x, y + size);
    shield.quadTo(x - size, y + size * 0.4, x - size, y - size * 0.7);
    shield.quadTo(x - size * 0.5, y - size * 0.6, x, y - size);
    Lit(p, shield, QColor(225, 185, 70), 0.8);
    Flat(p, Oval(x, y, size * 0.35, size * 0.35), QColor(150, 110, 30));
}

// With gold set the colour argument is ignored. The straps sit 12 in from the shoulder and so
// follow the build, each with its button on the side towards the neck.
void Epaulettes(QPainter& p, const Body& b, QColor colour, bool gold) {
    for (int s : {-1, 1}) {
        const double x = b.Cx + s * (b.Shoulder - 12);
        const QPainterPath strap = Poly({{x - 7, b.NeckBase + 3.5},
                                         {x + 7, b.NeckBase + 4.5},
                                         {x + 7, b.NeckBase + 8},
                                         {x - 7, b.NeckBase + 7.5}});
        Lit(p, strap, gold ? QColor(220, 175, 60) : colour, 0.8);
        Lit(p, Oval(x - s * 5, b.NeckBase + 5.8, 1.2, 1.2), QColor(230, 195, 90), 0.4);
    }
}

// The seed picks one of four colour sets and drives the blobs, so the same person gets the same
// pattern on every call. The area only clips and does not move anything: the collar, painted by a
// second call, continues the blobs of the torso beneath it.
void Camouflage(QPainter& p, const QPainterPath& area, const PortraitLook& look) {
    const QColor greens[][3] = {{{95, 110, 60}, {60, 70, 40}, {130, 115, 75}},
                                {{170, 150, 110}, {125, 100, 70}, {200, 185, 145}},
                                {{80, 90, 95}, {50, 55, 60}, {120, 125, 130}},
                                {{70, 95, 55}, {110, 85, 55}, {35, 40, 30}}};
    const auto& set = greens[look.Seed % 4];
    p.save();
    p.setClipPath(area);
    // The multiplication spreads neighbouring seeds far apart. Unsigned arithmetic wraps by
    // definition, which the generator below relies on as well.
    std::uint32_t s = look.Seed * 2654435761u + 17;
    for (int k = 0; k < 26; ++k) {
        s = s * 1664525u + 1013904223u;
        // Centres fall at x 5 to 94 and y 62 to 101, with radii of 3 to 7 by 2 to 4. Each value is
        // taken from shifted bits because the lowest bits of such a generator repeat quickly.
        const double x = 5 + (s >> 8) % 90, y = 62 + (s >> 16) % 40;
        const double rx = 3 + (s >> 4) % 5, ry = 2 + (s >> 12) % 3;
        Flat(p, Oval(x, y, rx, ry), Alpha(set[k % 3], 230));
    }
    p.restore();
}

void Pouches(QPainter& p, const Body& b, QColor colour) {
    for (int s : {-1, 1})
        for (int k = 0; k < 2; ++k) {
            QPainterPath pouch;
            // Centres 7 and 17 from the middle with a width of 9 cover 2.5 to 11.5 and 12.5 to
            // 21.5, leaving a gap of 1 between neighbours. The flap line at 89 lies 3 below the
            // top edge.
            pouch.addRoundedRect(b.Cx + s * (7 + k * 10) - 4.5, 86, 9, 13, 1.5, 1.5);
            Lit(p, pouch, colour.lighter(115), 0.9);
            Stroke(p, Poly({{b.Cx + s * (7 + k * 10) - 4.5, 89}, {b.Cx + s * (7 + k * 10) + 4.5, 89}}),
                   colour.darker(200), 0.8);
        }
}

void Medals(QPainter& p, const Body& b, std::uint32_t seed) {
    const QColor ribbon[] = {{200, 30, 40}, {30, 90, 170}, {240, 200, 40}, {30, 130, 70}, {245, 245, 245}};
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3 - (row == 2); ++k) {
            const QRectF box(b.Cx + 10 + k * 5, b.NeckBase + 13 + row * 3.2, 4.6, 2.8);
            p.fillRect(box, ribbon[(seed + row * 3 + k) % 5]);
            p.fillRect(QRectF(box.x() + 1.7, box.y(), 1.2, 2.8), ribbon[(seed + row + k + 2) % 5]);
        }
}

} // namespace

// Paints from the skin outwards: the neck, the garment of the trade over it, then jewellery and
// the earpiece wire on top of everything. The order within each case is the layering, so moving a
// call changes what covers what. Several switches in the look count only for certain outfits:
// Medals for camouflage, Badge for tactical dress, FlagPin and Pinstripe for the three jackets
// that share the first case.
void PaintBody(QPainter& p, const Head& h, const PortraitLook& look) {
    const Body b = BodyOf(h, look);
    Neck(p, h, b, look);
    const QPainterPath torso = Torso(b);
    const double y = b.NeckBase;
    switch (look.Dress) {
    case Outfit::Suit:
    case Outfit::Blazer:
    case Outfit::Officer:
        Garment(p, b, torso, look.Cloth);
        if (look.Pinstripe) {
            p.save();
            p.setClipPath(torso);
            // Stripes stand at fixed positions across the picture and the torso clip trims them.
            // They come before Jacket so that the shirt and lapels cover them.
            for (double x = 4; x < 100; x += 4.5)
                Stroke(p, Poly({{x, 60}, {x, 101}}), Alpha(look.Cloth.lighter(200), 45), 0.6);
            p.restore();
        }
        if (look.Dress == Outfit::Officer) Epaulettes(p, b, look.Cloth, true);
        Jacket(p, b, look, look.Tie.isValid(), look.FlagPin);
        if (look.Dress == Outfit::Officer) {
            for (int k = 0; k < 2; ++k)
                Lit(p, Oval(b.Cx - 5, 92 + k * 7, 1.4, 1.4), QColor(225, 185, 70), 0.5);
        }
        break;
    case Outfit::Trench:
        Garment(p, b, torso, look.Cloth);
        Epaulettes(p, b, look.Cloth.darker(112), false);
        Jacket(p, b, look, look.Tie.isValid(), false);
        for (int s : {-1, 1}) {
            // The collar turned up against the weather.
            const QPainterPath collar = Poly({{b.Cx + s * (b.NeckHalf + 0.5), y - 8},
                                              {b.Cx + s * (b.NeckHalf + 8), y - 5},
                                              {b.Cx + s * (b.NeckHalf + 12), y + 5},
                                              {b.Cx + s * (b.NeckHalf + 3), y + 2}});
            Lit(p, collar, look.Cloth.lighter(108), 1.0);
        }
        break;
    case Outfit::Blouse: {
        // The blouse itself is cut from the Shirt colour. Cloth is used only for the cardigan,
        // which odd seeds wear; even seeds get collar points instead.
        Garment(p, b, torso, look.Shirt);
        Lit(p, Poly({{b.Cx - b.NeckHalf + 0.5, y - 2}, {b.Cx + b.NeckHalf - 0.5, y - 2}, {b.Cx, y + 9}}),
            look.Skin.darker(108), 0.0);
        if (look.Seed % 2) {
            // A cardigan over the blouse.
            for (int s : {-1, 1}) {
                // The panels run out to 50 from the middle, past every torso edge, and rise above
                // the shoulder. The clip gives them their real outline, so they need no knowledge
                // of the build.
                const QPainterPath side = Poly({{b.Cx + s * 8, y + 2},
                                                {b.Cx + s * 6, 101},
                                                {b.Cx + s * 50, 101},
                                                {b.Cx + s * 50, y - 10},
                                                {b.Cx + s * (b.NeckHalf + 4), y - 2}});
                p.save();
                p.setClipPath(torso);
                Lit(p, side, look.Cloth, 1.0);
                p.restore();
            }
        } else {
            for (int s : {-1, 1})
                Lit(p,
                    Poly({{b.Cx + s * (b.NeckHalf + 1), y - 3},
                          {b.Cx + s * 0.5, y + 8},
                          {b.Cx + s * 8, y + 8.5},
                          {b.Cx + s * (b.NeckHalf + 6), y + 0.5}}),
                    look.Shirt.lighter(112), 0.9);
        }
        break;
    }
    case Outfit::Gown: {
        // The whole torso is first painted as skin, which leaves the shoulders bare above the
        // dress.
        Garment(p, b, torso, look.Skin);
        // Both upper curves bend upwards between the side and the middle, giving a neckline with a
        // dip at its centre. The dress is 1 wider than the torso at the hem, so it needs the torso
        // clip.
        QPainterPath dress(QPointF(b.Cx - b.Shoulder - 8, y + 20));
        dress.quadTo(b.Cx - 12, y + 14, b.Cx, y + 21);
        dress.quadTo(b.Cx + 12, y + 14, b.Cx + b.Shoulder + 8, y + 20);
        dress.lineTo(b.Cx + b.Shoulder + 8, 101);
        dress.lineTo(b.Cx - b.Shoulder - 8, 101);
        dress.closeSubpath();
        p.save();
        p.setClipPath(torso);
        Garment(p, b, dress, look.Cloth);
        for (int s : {-1, 1})
            Stroke(p, Poly({{b.Cx + s * 14, y + 16}, {b.Cx + s * 17, y + 1}}), look.Cloth.darker(120), 1.6);
        p.restore();
        break;
    }
    case Outfit::PoliceShirt:
        Garment(p, b, torso, look.Cloth);
        // A look without a tie colour still gets a nearly black one, as the uniform includes it.
        // The collar points follow so that they lie over the knot.
        Tie(p, b, look.Tie.isValid() ? look.Tie : QColor(25, 25, 35), false, false);
        for (int s : {-1, 1})
            Lit(p,
                Poly({{b.Cx + s * (b.NeckHalf + 1.5), y - 3},
                      {b.Cx + s * 1.0, y + 3},
                      {b.Cx + s * 7.5, y + 9.5},
                      {b.Cx + s * (b.NeckHalf + 7), y + 1}}),
                look.Cloth.lighter(108), 0.9);
        Epaulettes(p, b, look.Cloth.darker(160), false);
        for (int s : {-1, 1}) {
            QPainterPath pocket;
            pocket.addRoundedRect(b.Cx + s * 15 - 5.5, y + 17, 11, 4, 1, 1);
            Lit(p, pocket, look.Cloth, 0.8);
        }
        // With a size of 3.4 the badge ends 16.4 below the neck base, just above the pocket that
        // starts at 17.
        Badge(p, b.Cx + 15, y + 13, 3.4);
        break;
    case Outfit::Tactical:
        Garment(p, b, torso, look.Cloth);
        // The vest goes over the shirt and under the pouches, and the collar comes last so that it
        // lies on top of the vest.
        Lit(p, Poly({{b.Cx - 20, y + 6}, {b.Cx + 20, y + 6}, {b.Cx + 24, 101}, {b.Cx - 24, 101}}),
            look.Cloth.darker(115), 1.0);
        Pouches(p, b, look.Cloth);
        for (int s : {-1, 1})
            Lit(p,
                Poly({{b.Cx + s * (b.NeckHalf + 1), y - 5},
                      {b.Cx + s * 2, y + 3},
                      {b.Cx + s * 14, y + 6},
                      {b.Cx + s * (b.NeckHalf + 9), y - 1}}),
                look.Cloth.lighter(110), 0.9);
        if (look.Badge) Badge(p, b.Cx + 15, y + 12, 2.8);
        break;
    case Outfit::Camouflage:
        Garment(p, b, torso, look.Cloth);
        Camouflage(p, torso, look);
        // The blobs are almost opaque and hide the light that Garment painted, so it has to be
        // laid on again after them and before the collar.
        ShadeOver(p, b, torso);
        for (int s : {-1, 1}) {
            const QPainterPath collar = Poly({{b.Cx + s * (b.NeckHalf + 1), y - 4},
                                              {b.Cx + s * 0.5, y + 5},
                                              {b.Cx + s * 10, y + 9},
                                              {b.Cx + s * (b.NeckHalf + 9), y}});
            Lit(p, collar, look.Cloth, 0.9);
            p.save();
            p.setClipPath(collar);
            Camouflage(p, collar, look);
            p.restore();
        }
        Lit(p, Poly({{b.Cx - 3, y + 5}, {b.Cx + 3, y + 5}, {b.Cx, y + 10}}), look.Shirt, 0.6);
        if (look.Medals) Medals(p, b, look.Seed);
        break;
    case Outfit::Leather: {
        // Garment is not used here: a shirt strip and two jacket sides make up the torso between
        // them. The strip is 1 wider than the opening both at the neck and at the hem, 12 against
        // 11, so no gap shows along the zip edge.
        Lit(p,
            Poly({{b.Cx - b.NeckHalf - 2, y - 2},
                  {b.Cx + b.NeckHalf + 2, y - 2},
                  {b.Cx + 12, 101},
                  {b.Cx - 12, 101}}),
            look.Shirt, 0.9);
        QPainterPath round(QPointF(b.Cx - b.NeckHalf, y - 1.5));
        round.quadTo(b.Cx, y + 5, b.Cx + b.NeckHalf, y - 1.5);
        Stroke(p, round, look.Shirt.darker(140), 1.4);
        for (int s : {-1, 1}) {
            const QPainterPath side = Poly({{b.Cx + s * (b.NeckHalf + 1), y - 3},
                                            {b.Cx + s * 11, 101},
                                            {b.Cx + s * 50, 101},
                                            {b.Cx + s * 50, y - 10}});
            p.save();
            p.setClipPath(torso);
            Lit(p, side, look.Cloth, 1.0, 1.5);
            Sheen(p, b.Cx + s * 25 - 5, y + 10, 2.5, 7, 55);
            p.restore();
            Lit(p,
                Poly({{b.Cx + s * (b.NeckHalf + 1), y - 4},
                      {b.Cx + s * 8, y + 15},
                      {b.Cx + s * 16, y + 9},
                      {b.Cx + s * (b.NeckHalf + 11), y - 1}}),
                look.Cloth.lighter(112), 1.0, 1.5);
        }
        break;
    }
    case Outfit::Hoodie: {
        Garment(p, b, torso, look.Cloth);
        // The hood rises to 6 above the neck base, half a unit higher than the chin, and so hides
        // the neck. Its front edge sags to 8 below the base, and the opening line is drawn inside
        // that shape.
        QPainterPath hood(QPointF(b.Cx - b.NeckHalf - 9, y + 4));
        hood.quadTo(b.Cx - b.NeckHalf - 7, y - 7, b.Cx, y - 6);
        hood.quadTo(b.Cx + b.NeckHalf + 7, y - 7, b.Cx + b.NeckHalf + 9, y + 4);
        hood.quadTo(b.Cx, y + 12, b.Cx - b.NeckHalf - 9, y + 4);
        Lit(p, hood, look.Cloth.lighter(108), 1.0);
        QPainterPath opening(QPointF(b.Cx - b.NeckHalf - 2, y - 1));
        opening.quadTo(b.Cx, y + 7, b.Cx + b.NeckHalf + 2, y - 1);
        Stroke(p, opening, look.Cloth.darker(200), 1.4);
        for (int s : {-1, 1})
            Stroke(p, Poly({{b.Cx + s * 3.5, y + 5}, {b.Cx + s * 4, y + 17}}), QColor(235, 235, 235), 1.0);
        break;
    }
    case Outfit::OpenShirt:
        Garment(p, b, torso, look.Shirt);
        if (look.Seed % 2) {
            p.save();
            p.setClipPath(torso);
            // The same kind of generator as in Camouflage, started from the plain seed: 18 flecks
            // of the Cloth colour, placed at x 6 to 93 and y 66 to 101 and cut to the torso.
            std::uint32_t s = look.Seed;
            for (int k = 0; k < 18; ++k) {
                s = s * 1664525u + 1013904223u;
                Flat(p, Oval(6 + (s >> 8) % 88, 66 + (s >> 16) % 36, 2.4, 1.8), Alpha(look.Cloth, 200));
            }
            p.restore();
        }
        // This V reaches 14 down, deeper than the blouse's 9. It comes after the print so that no
        // fleck lands on the skin, and before the collar that frames it.
        Lit(p, Poly({{b.Cx - b.NeckHalf + 0.5, y - 2}, {b.Cx + b.NeckHalf - 0.5, y - 2}, {b.Cx, y + 14}}),
            look.Skin.darker(110), 0.0);
        for (int s : {-1, 1})
            Lit(p,
                Poly({{b.Cx + s * (b.NeckHalf + 1), y - 4},
                      {b.Cx + s * 2, y + 13},
                      {b.Cx + s * 12, y + 8},
                      {b.Cx + s * (b.NeckHalf + 10), y - 1}}),
                look.Shirt.lighter(112), 0.9);
        break;
    }
    if (look.Necklace)
        Pearls(p, b, look.Dress == Outfit::Gown ? QColor(230, 200, 110) : QColor(240, 236, 228));
    if (look.Chain) Chain(p, b);
    if (look.Earpiece) {
        // The wire starts at the x position where Ears centres the right ear and ends just outside
        // the neck, painted after the clothes so that it runs over the collar.
        QPainterPath wire(QPointF(h.Cx + h.Half - 0.5, h.Y(0.6)));
        wire.cubicTo(h.Cx + h.Half + 2, h.Y(0.8), h.Cx + h.Half - 1, h.Chin(), h.Cx + b.NeckHalf + 3,
                     b.NeckBase + 1);
        Stroke(p, wire, QColor(210, 215, 205, 200), 1.2);
    }
}

} // namespace portrait
