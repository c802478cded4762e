// The things of the secret trade on the studio table: design sheets of new
// aircraft, state files, spy codes on their carriers, space programmes in
// their rockets and satellites, nuclear programmes, and the germs and gases
// of the weapons of mass destruction in their vials, canisters and shells.
// No letters anywhere: stamps, seals and labels are shapes and colours.
#include "thing_kinds.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

using namespace thing_paint;

namespace {

// A colour pair of the country a secret belongs to, for seals and bands.
void CountryColours(int origin, QColor& a, QColor& b) {
    // Seven seal colours, and index 3 is the yellow. The origin has to be zero or more, since a
    // negative one would give a negative index.
    const QColor colours[] = {{200, 30, 40}, {30, 60, 150},   {30, 120, 60}, {240, 200, 40},
                              {20, 20, 20},  {240, 240, 240}, {120, 30, 120}};
    a = colours[origin % 7];
    // The second colour steps on once for every seven origins, starting three places ahead. Origin
    // 0 gives entries 0 and 3, and origin 10 gives 3 and 4.
    b = colours[(origin / 7 + 3) % 7];
    // Both formulas can land on one entry: origin 3 gives 3 and 3. The fallback takes the entry
    // two places on, here 5, which can't equal the first because all seven colours differ.
    if (a == b) b = colours[(origin + 2) % 7];
}

// A soft puff of steam or gas.
void Puff(QPainter& p, QPointF c, double r, QColor colour) {
    // Both stops keep the same colour and change only the alpha, so the puff thins out to nothing
    // at its rim without an edge. The colour is a copy, so the caller's own value stays as it was.
    QRadialGradient puff(c, r);
    colour.setAlpha(150);
    puff.setColorAt(0, colour);
    colour.setAlpha(0);
    puff.setColorAt(1, colour);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(puff);
    p.drawEllipse(c, r, r);
    p.restore();
}

// The shadow has to go down before the sheet, which then covers all but the offset edge. Sheets
// laid on one another each get their own shadow and so read as a stack.
void Paper(QPainter& p, const QPainterPath& sheet, QColor colour) {
    CastShadow(p, sheet, {2.5, 3}, 60);
    Body(p, sheet, colour);
}

// Lines of a typed page, drawn as grey bars: a page reads as text without letters.
void TypedLines(QPainter& p, double x, double y, double w, double bottom, Dice& dice) {
    // A row that would start at the bottom or below is not drawn. From -30 to -4 that gives six
    // bars, the last at -7.5. Each bar takes one draw from the dice for its length.
    for (double row = y; row < bottom; row += 4.5)
        Line(p, {x, row}, {x + w * dice.Range(0.55, 1.0), row}, QColor(70, 70, 80, 150), 1.3);
}

// Draws an empty frame with five slanting strokes in place of words. It works around its own
// centre, so the angle turns the stamp on the spot, and the saved painter state keeps the turn and
// the pens away from the caller.
void Stamp(QPainter& p, QPointF c, double angle, QColor ink) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    // The ink stays partly clear, so the paper and its lines show through the mark.
    ink.setAlpha(190);
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-14, -5, 28, 10), 1.5, 1.5);
    p.setPen(QPen(ink, 2.4));
    for (double x = -10; x < 10; x += 4.5) p.drawLine(QPointF(x, -1.5), QPointF(x + 2.5, 1.5));
    p.restore();
}

// Paints the sheet, its grid and frame, the aircraft, the dimension lines and last the stamp. All
// but the stamp are drawn in coordinates centred on the sheet, so one rotation tilts the whole
// drawing together.
void Blueprint(QPainter& p, const Thing& t, Dice& dice) {
    // A whole number of degrees from -6 to 6, fixed by the index: index 3 gives 15 % 13 - 6 = -4.
    // The same thing therefore lies at the same angle each time it is painted.
    const double tilt = (t.index * 5) % 13 - 6;
    p.save();
    p.translate(50, 50);
    p.rotate(tilt);
    const Variant v = VariantOf(t, 5);
    const QColor blues[] = {{30, 70, 150}, {20, 40, 100}, {40, 110, 170}, {24, 90, 120}, {60, 60, 140}};
    // The variant's colour is used as an index unchecked, so it must stay between 0 and 4. Adding
    // or removing a blue means changing the 5 asked for above as well.
    const QColor blue = blues[v.colour];
    Paper(p, Box(-40, -36, 80, 72, 1), blue);
    p.setPen(QPen(QColor(255, 255, 255, 40), 0.5));
    // The grid steps by 6 and stops a little short of the sheet's edge. Its faint white goes down
    // before the frame and the aircraft, so their stronger lines lie on top.
    for (double x = -36; x < 40; x += 6) p.drawLine(QPointF(x, -34), QPointF(x, 34));
    for (double y = -32; y < 36; y += 6) p.drawLine(QPointF(-38, y), QPointF(38, y));
    p.setPen(QPen(QColor(235, 245, 255, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-37, -33, 74, 66));
    p.drawRect(QRectF(14, 22, 23, 11)); // the title block, left blank
    const bool rotorcraft =
        Named(t.name, "Kamov") || Named(t.name, "MI-") || Named(t.name, "Copter") || Named(t.name, "AH-");
    // Helicopters are recognised by name and get a simple drawing of their own here: rotor circle,
    // cabin, tail boom and tail bar. Other names go to the shared aircraft plan.
    if (rotorcraft) {
        p.setPen(QPen(QColor(235, 245, 255), 1));
        p.drawEllipse(QPointF(-4, -6), 24, 24);
        p.drawRoundedRect(QRectF(-9, -18, 10, 26), 5, 5);
        p.drawLine(QPointF(-4, 8), QPointF(-4, 30));
        p.drawLine(QPointF(-10, 28), QPointF(2, 28));
        for (int i = 0; i < 4; ++i) {
            // Four blades a quarter turn apart, set off by 0.4 radians so that none lies along the
            // tail boom. At 23 long they end just inside the rotor circle of 24.
            const double a = i * M_PI / 2 + 0.4;
            p.drawLine(QPointF(-4, -6), QPointF(-4 + 23 * std::cos(a), -6 + 23 * std::sin(a)));
        }
    } else {
        // The inner save keeps the scale and the turn to the aircraft alone. Without it the
        // dimension lines below would shrink and tilt with the plane.
        p.save();
        p.translate(-2, -2);
        p.scale(0.62, 0.62);
        p.rotate(v.turn ? -30 : 0);
        // The thing is passed as const, so the subcategory is set on a copy before the plan is
        // drawn. The name and index go along unchanged.
        Thing plane = t;
        plane.subcategory = 5;
        DrawAircraftPlan(p, plane, dice, true);
        p.restore();
    }
    // Dimension lines with their arrow ticks.
    p.setPen(QPen(QColor(235, 245, 255, 170), 0.6));
    p.drawLine(QPointF(-34, 30), QPointF(8, 30));
    p.drawLine(QPointF(-34, 28), QPointF(-34, 32));
    p.drawLine(QPointF(8, 28), QPointF(8, 32));
    // Back to the picture's own coordinates, so the stamp that follows has its own angle and
    // doesn't turn with the sheet.
    p.restore();
    Stamp(p, {74, 20}, -12 + dice.Range(-6, 6), QColor(210, 30, 30));
}

// Builds the file from back to front: the folder's back, the papers, the photograph, then the
// front cover with ribbon and seal. The order makes the papers seem to stand in the folder, since
// the cover hides everything below its top edge at -6.
void StateFile(QPainter& p, const Thing& t, Dice& dice) {
    QColor a, b;
    CountryColours(t.origin, a, b);
    const QColor folders[] = {{214, 184, 120}, {170, 60, 50}, {120, 130, 96}, {90, 110, 150}};
    const QColor folder = folders[t.index % 4];
    p.save();
    p.translate(50, 52);
    // Gives a tilt from -8 to 8 degrees: index 3 comes to 21 % 17 - 8 = -4.
    p.rotate((t.index * 7) % 17 - 8);
    // The back of the folder with its tab, papers slipping out, the front.
    Paper(p, Path({{-38, -30}, {-10, -30}, {-6, -35}, {14, -35}, {18, -30}, {38, -30}, {38, 32}, {-38, 32}}),
          folder.darker(112));
    // One to three sheets, changing once per run of the four folder colours, so that colour and
    // thickness vary separately. Index 9 takes the second folder and 1 + 2 % 3 = 3 sheets.
    const int sheets = 1 + (t.index / 4) % 3;
    for (int i = 0; i < sheets; ++i) {
        // Each sheet is turned from the folder's own angle, to -6, -1 and 4 degrees. Without the
        // save and restore the turns would add up from sheet to sheet.
        p.save();
        p.rotate(-6 + i * 5);
        Paper(p, Box(-30 + i * 3, -36 + i * 2, 54, 50), QColor(246, 244, 236));
        TypedLines(p, -25 + i * 3, -30 + i * 2, 42, -4, dice);
        p.restore();
    }
    // Two files in three have the photograph. It ends at -10, above the cover's edge, so the cover
    // leaves it in full view.
    if (t.index % 3 != 2) { // a photograph clipped on
        Paper(p, Box(8, -28, 22, 18), QColor(230, 230, 226));
        Body(p, Box(10, -26, 18, 14), QColor(90, 96, 104));
        Body(p, Disc({19, -21}, 3.5), QColor(150, 150, 150));
        Body(p, Oval(12, -17, 14, 8), QColor(120, 120, 124));
    }
    Paper(p, Path({{-38, -6}, {38, -6}, {38, 32}, {-38, 32}}), folder);
    // A ribbon in the country's colours and a wax seal.
    p.fillRect(QRectF(-38, 10, 76, 4), a);
    p.fillRect(QRectF(-38, 14, 76, 3), b);
    // The light centre of the gradient lies two units off the disc's centre each way, which makes
    // the wax look domed instead of flat.
    QRadialGradient wax(-20, 20, 9);
    wax.setColorAt(0, QColor(220, 60, 50));
    wax.setColorAt(1, QColor(120, 10, 10));
    p.setBrush(wax);
    p.setPen(QPen(QColor(90, 10, 10), 0.8));
    p.drawEllipse(QPointF(-22, 18), 7, 7);
    p.setPen(QPen(QColor(250, 200, 190, 120), 1));
    p.drawEllipse(QPointF(-22, 18), 4, 4);
    p.restore();
    // The tilt is already undone here, so the stamp and the clip lie on the file at angles of
    // their own.
    Stamp(p, {62, 74}, -8 + dice.Range(-8, 8), QColor(200, 20, 20));
    Metal(p, Box(24 + dice.Below(30), 14, 4, 14, 2), QColor(190, 192, 196)); // paper clip
}

// The index does two jobs: its remainder by 5 picks the carrier and its quotient the tone, so each
// carrier comes round again in a new colour. The country's first colour marks every carrier, while
// the second is not used.
void SpyCode(QPainter& p, const Thing& t, Dice& dice) {
    QColor a, b;
    CountryColours(t.origin, a, b);
    // The quotients 0 to 3 give the hues 25, 135, 245 and 355. Qt takes hues from 0 to 359, so
    // this formula suits indexes below 20.
    const QColor tone = QColor::fromHsv((t.index / 5) * 110 + 25, 120, 130);
    switch (t.index % 5) {
    case 0: { // a diskette
        Shadow(p, {18, 76, 66, 12});
        const QColor shell = tone.darker(140);
        Body(p, Path({{22, 20}, {74, 20}, {80, 26}, {80, 80}, {22, 80}}), shell);
        Metal(p, Box(36, 20, 30, 18, 1), QColor(190, 192, 198));
        Body(p, Box(56, 23, 6, 12), shell.darker(140));
        Body(p, Box(30, 48, 42, 30, 2), QColor(240, 238, 228));
        p.fillRect(QRectF(30, 48, 42, 5), a);
        TypedLines(p, 34, 58, 34, 76, dice);
        break;
    }
    case 1: { // a cipher machine with its rotors
        Shadow(p, {10, 76, 82, 12});
        Body(p, Box(12, 40, 76, 38, 4), tone.darker(180));
        Body(p, Box(16, 30, 68, 14, 3), tone.darker(220));
        for (int i = 0; i < 3; ++i) Metal(p, Box(30 + i * 14, 24, 9, 12, 2), QColor(170, 160, 130), true);
        // Three rows of 9, 8 and 7 keys. Each row begins 4 units further right than the one above,
        // which staggers them like a keyboard.
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 9 - row; ++k)
                Body(p, Disc({20 + row * 4 + k * 7.5, 52 + row * 8.0}, 2.6), QColor(235, 232, 220));
        Body(p, Box(16, 74, 68, 3, 1), a);
        break;
    }
    case 2: { // a film reel
        Shadow(p, {16, 76, 70, 12});
        Metal(p, Disc({50, 50}, 30), tone.lighter(130));
        // Six holes 60 degrees apart. With centres 17 out and a radius of 6 they reach from 11 to
        // 23, clear of both the hub at 5 and the rim at 30.
        for (int i = 0; i < 6; ++i) {
            const double ang = i * M_PI / 3;
            Body(p, Disc({50 + 17 * std::cos(ang), 50 + 17 * std::sin(ang)}, 6), QColor(60, 62, 70));
        }
        Body(p, Disc({50, 50}, 5), a);
        Body(p, Path({{78, 56}, {96, 62}, {96, 70}, {76, 64}}), QColor(60, 40, 30));
        break;
    }
    case 3: { // punched tape spooled out
        Shadow(p, {10, 76, 80, 12});
        Metal(p, Disc({30, 46}, 18), tone.lighter(140));
        Body(p, Disc({30, 46}, 5), QColor(60, 60, 60));
        const QPainterPath tape = Path({{40, 58}, {92, 68}, {90, 78}, {36, 66}});
        Body(p, tape, QColor(226, 214, 170));
        // Twelve columns of three places, each punched or left whole by the dice. A column drops
        // 0.8 for every 4.2 across, the slope of the tape's upper edge, so the rows run along the
        // tape.
        for (int i = 0; i < 12; ++i)
            for (int r = 0; r < 3; ++r)
                if (dice.Below(2))
                    Body(p, Disc({43 + i * 4.2, 62.5 + i * 0.8 + r * 2.6}, 0.9), QColor(40, 40, 40));
        Body(p, Box(20, 24, 20, 4, 1), a);
        break;
    }
    default: { // a code book with its coloured cover
        Shadow(p, {14, 78, 74, 12});
        Paper(p, Box(18, 16, 62, 68, 3), tone.lighter(110));
        Body(p, Box(30, 24, 42, 52, 1), QColor(240, 236, 224));
        // A grid of 35 code groups. Only the alpha is drawn from the dice, so the groups look
        // unevenly inked while the columns stay straight.
        for (int r = 0; r < 7; ++r)
            for (int k = 0; k < 5; ++k)
                Body(p, Box(33 + k * 7.8, 28 + r * 6.8, 6, 3.5), QColor(60, 60, 70, 80 + dice.Below(120)));
        Body(p, Box(16, 16, 8, 68, 2), a);
        break;
    }
    }
}

// The base is the middle of the hull's foot, and heights are subtracted because y grows downwards.
// The booster count is for each side, so 2 paints four. The pen and brush of the flame stay set on
// return, so a caller that draws directly has to set its own.
void Rocket(QPainter& p, QPointF base, double height, double width, QColor body, QColor band, int boosters) {
    const double x = base.x(), y = base.y();
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < boosters; ++i) {
            // The inner booster's edge reaches half a unit under the hull. Boosters are painted
            // first so that the hull covers the joint, and further ones follow outwards every 4
            // units.
            const double bx = x + side * (width * 0.5 + 2 + i * 4);
            QPainterPath booster;
            booster.moveTo(bx - 2.5, y);
            booster.lineTo(bx - 2.5, y - height * 0.38);
            booster.quadTo(bx, y - height * 0.48, bx + 2.5, y - height * 0.38);
            booster.lineTo(bx + 2.5, y);
            Metal(p, booster, body.darker(108), true);
        }
    QPainterPath core;
    core.moveTo(x - width / 2, y);
    core.lineTo(x - width / 2, y - height * 0.82);
    // The control point at 1.05 is not the tip. The curve passes halfway between it and the
    // shoulders at 0.82, so the nose ends at about 0.935 of the height: a rocket of 62 stands
    // about 58 tall.
    core.quadTo(x, y - height * 1.05, x + width / 2, y - height * 0.82);
    core.lineTo(x + width / 2, y);
    Metal(p, core, body, true);
    p.fillRect(QRectF(x - width / 2, y - height * 0.6, width, 4), band);
    Body(p, Path({{x - width / 2, y}, {x - width / 2 - 5, y + 4}, {x - width / 2, y - 10}}), band);
    Body(p, Path({{x + width / 2, y}, {x + width / 2 + 5, y + 4}, {x + width / 2, y - 10}}), band);
    // The exhaust: a flame and a plume of smoke.
    QRadialGradient flame(x, y + 8, 10);
    flame.setColorAt(0, QColor(255, 250, 200));
    flame.setColorAt(0.5, QColor(255, 160, 40, 200));
    // The outer stop is fully clear, so the flame fades out within 10 units even though its
    // ellipse is 11 tall on each side.
    flame.setColorAt(1, QColor(255, 100, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flame);
    p.drawEllipse(QPointF(x, y + 8), 7, 11);
}

void Satellite(QPainter& p, QColor panel, QColor body, Dice& dice, bool sphere) {
    // The round satellite returns early and uses neither the panel and body colours nor the dice.
    // Its four aerials trail to the lower left and are drawn first, so the ball hides where they
    // meet.
    if (sphere) {
        for (int i = 0; i < 4; ++i)
            Line(p, {50, 50}, {50 + 40 * std::cos(2.2 + i * 0.25), 50 + 40 * std::sin(2.2 + i * 0.25)},
                 QColor(210, 210, 210), 1);
        Metal(p, Disc({50, 48}, 14), QColor(200, 204, 210));
        return;
    }
    const double wing = 30 + dice.Below(8);
    for (int side = -1; side <= 1; side += 2) {
        Line(p, {50, 50}, {50 + side * 14.0, 50}, QColor(180, 180, 180), 1.5);
        // Both panels start 12 from the middle and grow outwards, so they stay mirror images at
        // every length. A wing of 37 spans from 1 to 99, nearly the full width of the picture.
        const QRectF r(side < 0 ? 50 - 12 - wing : 62, 40, wing, 20);
        Body(p, Box(r.x(), r.y(), r.width(), r.height(), 1), panel);
        for (double x = r.left() + 5; x < r.right(); x += 5)
            Line(p, {x, r.top()}, {x, r.bottom()}, QColor(255, 255, 255, 50), 0.6);
        Line(p, {r.left(), r.center().y()}, {r.right(), r.center().y()}, QColor(255, 255, 255, 50), 0.6);
    }
    // The body comes after the panels and hides the inner parts of the struts.
    Metal(p, Box(40, 36, 20, 28, 2), body, true);
    Metal(p, Oval(42, 22, 16, 10), QColor(230, 230, 230));
    Line(p, {50, 27}, {50, 36}, QColor(200, 200, 200), 1.2);
}

// The stars go down first for every kind. Then the name decides: a shuttle and a satellite each
// return from their own branch, and what is left becomes a rocket. The tests run in this order, so
// a name that fits two of them takes the earlier one.
void SpaceProgramme(QPainter& p, const Thing& t, Dice& dice) {
    QColor a, b;
    CountryColours(t.origin, a, b);
    // Stars behind, the studio's night sky.
    for (int i = 0; i < 24; ++i)
        Body(p, Disc({dice.Range(2, 98), dice.Range(2, 70)}, dice.Range(0.3, 0.9)),
             QColor(255, 255, 255, 120 + dice.Below(120)));
    if (Named(t.name, "Shuttle")) {
        Rocket(p, {44, 84}, 60, 14, QColor(210, 120, 50), QColor(190, 100, 40), 0); // the external tank
        // The tank was asked for without boosters because these are drawn here, 10 to each side,
        // half a unit clear of the tank. The orbiter comes later and overlaps the right one.
        for (int side = -1; side <= 1; side += 2)
            Metal(p, Box(44 + side * 10 - 2.5, 34, 5, 50, 2.5), QColor(236, 236, 232), true);
        QPainterPath orbiter;
        orbiter.moveTo(58, 30);
        orbiter.quadTo(63, 32, 63, 44);
        orbiter.lineTo(72, 74);
        orbiter.lineTo(72, 82);
        orbiter.lineTo(54, 82);
        orbiter.lineTo(54, 44);
        orbiter.quadTo(54, 32, 58, 30);
        Metal(p, orbiter, QColor(238, 238, 236), true);
        Body(p, Path({{54, 70}, {54, 82}, {62, 82}}), QColor(40, 40, 44));
        Glass(p, Box(56, 36, 6, 3, 1), QColor(40, 44, 52));
        return;
    }
    // The panels stay blue, with hues from 200 to 259, and vary in brightness from 90 to 169.
    // Index 4 gives hue 208 and brightness 102.
    if (Named(t.name, "Sat"))
        return Satellite(p, QColor::fromHsv(200 + (t.index * 17) % 60, 160, 90 + (t.index * 23) % 80),
                         Named(t.name, "US") ? QColor(210, 170, 60) : QColor(200, 200, 206), dice,
                         Named(t.name, "USSR"));
    // This is a count per side. Names outside the two tested get none or one by whether the index
    // is even or odd.
    const int boosters = Named(t.name, "KOSMOS") ? 2 : (Named(t.name, "Ariana") ? 1 : t.index % 2);
    const QColor hulls[] = {{238, 238, 234}, {200, 200, 196}, {240, 230, 200}};
    // Heights are 62, 56 or 50 and widths 14 to 17. Index 5 gives a height of 50, a width of 15
    // and the third hull colour.
    Rocket(p, {50, 80}, 62 - (t.index % 3) * 6, 14 + t.index % 4, hulls[t.index % 3], a, boosters);
    // The second colour sits at a fixed height, not a share of the rocket's. On the shortest
    // rocket the shoulder is at 39, so the band at 40 still falls on the straight part of the
    // hull.
    p.fillRect(QRectF(43, 40, 14, 3), b);
}

// The index's remainder by 4 picks the subject, and its quotient changes the details within that
// subject. The warning sign is painted last in each branch but the warhead's, where the cradle
// follows it.
void NuclearProgramme(QPainter& p, const Thing& t, Dice& dice) {
    QColor a, b;
    CountryColours(t.origin, a, b);
    const int kind = t.index % 4;
    // Quotients 0 to 4 give hues from 15 to 355 in steps of 85, which stays in Qt's range for
    // indexes below 20.
    const QColor tone = QColor::fromHsv((t.index / 4) * 85 + 15, 90, 200);
    // Qt measures pies in sixteenths of a degree, hence the factors of 16. Blades of 60 degrees
    // start at 60, 180 and 300, so one points straight up. The yellow disc then cuts their points
    // away and leaves a ring around the black hub.
    auto trefoil = [&](QPointF c, double r) {
        Body(p, Disc(c, r), QColor(250, 210, 20));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        for (int i = 0; i < 3; ++i)
            p.drawPie(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, r * 1.7, r * 1.7), (90 + i * 120 - 30) * 16,
                      60 * 16);
        p.setBrush(QColor(250, 210, 20));
        p.drawEllipse(c, r * 0.3, r * 0.3);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(c, r * 0.18, r * 0.18);
        p.restore();
    };
    if (kind == 0) { // cooling towers with their steam
        Shadow(p, {6, 78, 90, 10});
        // Two or three towers, of pale or weathered concrete.
        const int towers = 2 + (t.index / 4) % 2;
        // The shade changes every eight indexes and the number of towers every four, so indexes 0,
        // 4, 8 and 12 show all four pairings.
        const QColor concrete = QColor::fromHsv(tone.hsvHue(), 30, t.index / 8 % 2 ? 150 : 205);
        for (int i = 0; i < towers; ++i) {
            // The widths and steps go together: two towers of 34 end at 84, three of 26 at 94.
            // Changing one without the other makes them overlap or leave the picture.
            const double w = towers == 2 ? 34 : 26, x = 10 + i * (towers == 2 ? 40 : 29),
                         top = 36 + (i % 2) * 6;
            QPainterPath tower;
            tower.moveTo(x, 82);
            // The control point lies further in than the rim, at 0.28 of the width against 0.12,
            // which draws the wall in to a waist before it opens again.
            tower.quadTo(x + w * 0.28, 56, x + w * 0.12, top);
            tower.lineTo(x + w * 0.88, top);
            tower.quadTo(x + w * 0.72, 56, x + w, 82);
            Metal(p, tower, concrete, true);
            // The puffs rise by 6 and widen from 9 to 15, so they merge into one plume. The lowest
            // dips 3 units over the rim, which makes the steam seem to come out of the tower.
            for (int k = 0; k < 4; ++k)
                Puff(p, {x + w * 0.5 + dice.Range(-8, 8), top - 6 - k * 6.0}, 9 + k * 2,
                     QColor(250, 250, 252));
        }
        trefoil({78, 70}, 8);
    } else if (kind == 1) { // a warhead on its cradle
        Shadow(p, {12, 76, 78, 12});
        QPainterPath warhead;
        warhead.moveTo(12, 60);
        warhead.lineTo(64, 48);
        warhead.quadTo(92, 56, 64, 72);
        warhead.lineTo(12, 66);
        warhead.closeSubpath();
        Metal(p, warhead, tone.darker(120));
        p.fillRect(QRectF(30, 52, 4, 17), a);
        trefoil({50, 61}, 6);
        Body(p, Box(20, 72, 50, 6, 2), QColor(70, 74, 80));
    } else if (kind == 2) { // the reactor dome
        Shadow(p, {8, 78, 86, 10});
        // The full circle is centred at 56, where the hall painted over it begins, so what rises
        // above the roof is a half round dome.
        Metal(p, Oval(20, 26, 60, 60), QColor(200, 200, 204));
        Body(p, Box(10, 56, 80, 26, 1), tone.darker(115));
        for (double x = 16; x < 88; x += 10) Glass(p, Box(x, 64, 5, 6, 1), QColor(60, 80, 100));
        Metal(p, Box(80, 14, 6, 42, 1), QColor(160, 150, 140), true);
        p.fillRect(QRectF(80, 16, 6, 3), a);
        trefoil({50, 46}, 9);
    } else { // a drum of enriched uranium
        Shadow(p, {18, 76, 66, 12});
        const QColor drums[] = {{64, 76, 98}, {44, 44, 48}, {176, 156, 44}, {72, 100, 62}};
        Metal(p, Box(26, 22, 48, 58, 4), drums[(t.index / 4) % 4], true);
        for (double y = 32; y < 80; y += 20) Line(p, {26, y}, {74, y}, QColor(0, 0, 0, 110), 2);
        // The lid follows the barrel, since it has to cover the barrel's straight top edge to make
        // it look round.
        Metal(p, Oval(26, 18, 48, 10), QColor(160, 164, 170));
        trefoil({50, 52}, 12);
    }
}

void Biological(QPainter& p, const Thing& t, Dice& dice) {
    const QColor culture = QColor::fromHsv((t.index * 47) % 360, 170, 200);
    // The culture's hue wraps at 360 but this one doesn't: quotients 0 to 4 give 40 to 320, so the
    // formula suits indexes below 15.
    const QColor tone = QColor::fromHsv((t.index / 3) * 70 + 40, 170, 220);
    // Three rings sit a third of a turn apart, the first straight above the centre, with a thinner
    // ring over their crossing. Pen widths follow the radius, so the sign keeps its proportions
    // from 5 on the rack to 12 on the canister.
    auto biohazard = [&](QPointF c, double r, QColor ink) {
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, r * 0.22));
        for (int i = 0; i < 3; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 3;
            p.drawEllipse(QPointF(c.x() + r * 0.45 * std::cos(a), c.y() + r * 0.45 * std::sin(a)), r * 0.5,
                          r * 0.5);
        }
        p.setPen(QPen(ink, r * 0.18));
        p.drawEllipse(c, r * 0.35, r * 0.35);
        p.restore();
    };
    switch (t.index % 3) {
    case 0: { // a rack of vials
        Shadow(p, {10, 78, 82, 10});
        for (int i = 0; i < 5; ++i) {
            const double x = 16 + i * 14;
            Glass(p, Box(x, 30, 10, 46, 4), QColor(200, 220, 230));
            // What is taken from the top is added to the height, so every filling ends at 75, just
            // inside the glass. The third vial starts at 40 and is 35 tall.
            Body(p, Box(x + 1, 50 - (i % 3) * 5, 8, 25 + (i % 3) * 5, 3.5), culture);
            Body(p, Box(x - 1, 26, 12, 6, 1), i % 2 ? QColor(200, 30, 30) : QColor(40, 40, 40));
        }
        Body(p, Box(10, 64, 80, 12, 2), tone.lighter(130));
        biohazard({50, 70}, 5, QColor(200, 30, 30));
        break;
    }
    case 1: { // a sealed canister
        Shadow(p, {20, 78, 62, 12});
        Metal(p, Box(28, 22, 44, 58, 8), tone, true);
        Metal(p, Box(36, 14, 28, 10, 2), QColor(160, 162, 166), true);
        Body(p, Box(28, 66, 44, 6), QColor(30, 30, 30));
        biohazard({50, 46}, 12, QColor(20, 20, 20));
        Glass(p, Box(44, 68, 12, 3), culture);
        break;
    }
    default: { // dishes of culture
        Shadow(p, {8, 74, 88, 14});
        for (int i = 0; i < 3; ++i) {
            // The middle dish stands 16 higher than its neighbours. The spots' offsets of up to 10
            // and 4 keep their centres within the culture's oval.
            const QPointF c(26 + i * 24, 60 - (i % 2) * 16);
            Glass(p, Oval(c.x() - 18, c.y() - 9, 36, 18), QColor(200, 220, 230));
            Body(p, Oval(c.x() - 14, c.y() - 6, 28, 12), culture.lighter(100 + i * 15));
            for (int k = 0; k < 5; ++k)
                Body(p, Disc({c.x() + dice.Range(-10, 10), c.y() + dice.Range(-4, 4)}, 1.5),
                     culture.darker(160));
        }
        biohazard({80, 24}, 9, QColor(200, 30, 30));
        break;
    }
    }
}

void Chemical(QPainter& p, const Thing& t, Dice& dice) {
    const QColor shell = QColor::fromHsv((t.index * 71) % 360, 90 + dice.Below(60), 110 + dice.Below(40));
    // The band's hue lies 150 degrees round from the shell's, so the markings stand out on every
    // shell. Index 5 gives 355 for the shell and 145 for the band.
    const QColor band = QColor::fromHsv((t.index * 71 + 150) % 360, 200, 220);
    switch (t.index % 3) {
    case 0: { // a chemical shell standing on its base
        Shadow(p, {26, 80, 50, 10});
        QPainterPath body;
        body.moveTo(36, 84);
        body.lineTo(36, 38);
        body.quadTo(38, 16, 50, 10);
        body.quadTo(62, 16, 64, 38);
        body.lineTo(64, 84);
        Metal(p, body, shell, true);
        p.fillRect(QRectF(36, 46, 28, 4), band);
        p.fillRect(QRectF(36, 54, 28, 4), band);
        Metal(p, Box(34, 76, 32, 8, 1), QColor(190, 150, 70), true); // driving band
        break;
    }
    case 1: { // a drum with hazard bands
        Shadow(p, {18, 78, 66, 12});
        Metal(p, Box(24, 24, 52, 58, 3), shell, true);
        for (double y = 36; y < 80; y += 16) Line(p, {24, y}, {76, y}, QColor(0, 0, 0, 100), 2);
        Metal(p, Oval(24, 19, 52, 10), shell.lighter(120));
        // The square is built around the origin and turned by 45 degrees to make the diamond
        // label. The restore puts the painter upright again for the gas.
        p.save();
        p.translate(50, 52);
        p.rotate(45);
        Body(p, Box(-9, -9, 18, 18), band);
        Body(p, Disc({0, 0}, 4), QColor(20, 20, 20));
        p.restore();
        break;
    }
    default: { // a pressure cylinder with its valve
        Shadow(p, {24, 80, 54, 10});
        Metal(p, Box(36, 24, 28, 60, 12), shell, true);
        Metal(p, Box(44, 14, 12, 12, 2), QColor(170, 150, 90), true);
        Line(p, {38, 16}, {62, 16}, QColor(60, 60, 60), 2.5);
        p.fillRect(QRectF(36, 34, 28, 6), band);
        for (double x = 40; x < 62; x += 6) Body(p, Box(x, 50, 3, 3), band);
        break;
    }
    }
    // A whiff of the gas escaping.
    for (int k = 0; k < 4; ++k) {
        // This runs after the switch, so all three containers leak. The puffs move right and up
        // while growing from 5 to 12.5, and they share the band's colour, which ties the gas to
        // its marking.
        QColor gas = band;
        Puff(p, {72 + k * 5.0, 30 - k * 4.0}, 5 + k * 2.5, gas);
    }
}

} // namespace

// Sends each document to its painter by subcategory. Numbers without a case of their own,
// unexpected ones included, become a state file, so a new kind shows as a folder until it gets a
// case.
void PaintDocument(QPainter& p, const Thing& t, Dice& dice) {
    switch (t.subcategory) {
    case 1: Blueprint(p, t, dice); break;
    case 3: SpyCode(p, t, dice); break;
    case 5: SpaceProgramme(p, t, dice); break;
    case 6: NuclearProgramme(p, t, dice); break;
    default: StateFile(p, t, dice); break;
    }
}

// Subcategory 1 is biological and every other value is painted as chemical.
void PaintMassDestruction(QPainter& p, const Thing& t, Dice& dice) {
    if (t.subcategory == 1)
        Biological(p, t, dice);
    else
        Chemical(p, t, dice);
}
