// The air force: fighters and attackers seen from above, climbing to the
// upper right with their shadow on the floor; helicopters and cargo planes
// in profile. The wing plan follows the type's family (swept, delta, twin
// tail, straight), the livery and markings follow its maker and the dice.
#include "thing_kinds.h"

#include <QRadialGradient>

#include <vector>

using namespace thing_paint;

namespace {

// Measures in the plan's own frame: the centre line is x = 0, the nose points to negative y. The
// default length of 86 puts the nose at -43 and the tail at 43. span is counted from the centre
// line to one tip, so the whole wing is twice as wide.
struct Plan {
    double length = 86, body = 4.5;      // nose at -length/2, half width of the fuselage
    double wingFront = 0, wingBack = 24; // where the wing meets the fuselage
    double tipFront = 18, tipBack = 26, span = 32;
    bool tailplane = true, canard = false, twinFins = false, twinEngines = false;
    bool straightPods = false, tipTanks = false;
};

// Tries the families from top to bottom and the first match wins, so the order of the branches
// matters for a name that fits two lists. Fields a branch leaves alone keep the defaults of Plan,
// and so does a name that matches no list and has a subcategory other than 5 or 6.
Plan PlanOf(const std::string& n, int subcategory, Dice& dice) {
    Plan a;
    auto any = [&](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (Named(n, w)) return true;
        return false;
    };
    if (any({"Mirage III", "Mirage IV", "Mirage V", "Mirage 2", "Mirage 4", "Mirage 6", "MIG-21", "F-7",
             "Kfir", "Nesher", "Eurofighter", "Rafale", "Lavi"})) {
        // A delta: the tip is only 3 deep against 50 at the root, and there is no tailplane. The
        // lines below refine single types, so they must come after these shared values.
        a.wingFront = -16, a.wingBack = 34, a.tipFront = 33, a.tipBack = 36, a.span = 29, a.tailplane = false;
        a.canard = any({"Kfir", "Eurofighter", "Rafale", "Lavi"});
        a.twinEngines = any({"Eurofighter", "Rafale", "Mirage 4", "Mirage IV"});
        if (Named(n, "Eurofighter") || Named(n, "Lavi")) a.tipFront = 30, a.span = 31;
    } else if (any({"SABRE", "MIG-17", "MIG 19", "Hawk", "JAK", "Brewer", "Harrier"})) {
        a.wingFront = -2, a.wingBack = 14, a.tipFront = 16, a.tipBack = 24, a.span = 31;
        a.twinEngines = any({"MIG 19", "JAK"});
        if (Named(n, "Harrier")) a.wingFront = 0, a.tipFront = 12, a.span = 27, a.body = 6;
    } else if (any({"A-10", "MB 339", "AMX", "Orao", "SuperEtandar", "Jaguar", "F-5"})) {
        const bool straight = any({"A-10", "MB 339"});
        // Straight wings get a nearly level leading edge, 0 at the root and 3 at the tip, and
        // reach out to 38; the others sweep from 2 to 14 and stop at 28.
        a.wingFront = straight ? 0 : 2, a.wingBack = straight ? 12 : 18, a.tipFront = straight ? 3 : 14;
        a.tipBack = straight ? 12 : 21, a.span = straight ? 38 : 28;
        a.twinFins = Named(n, "A-10"), a.straightPods = Named(n, "A-10"), a.tipTanks = Named(n, "MB 339");
        a.twinEngines = any({"Jaguar", "Orao", "F-5"});
    } else if (any({"F-104"})) {
        a.wingFront = 4, a.wingBack = 14, a.tipFront = 8, a.tipBack = 13, a.span = 18, a.body = 3.5,
        a.length = 92;
    } else if (any({"F-14", "Tornado", "MiG-23", "MIG-27", "SU-15", "SU-25", "F-4"})) {
        a.wingFront = -4, a.wingBack = 20, a.tipFront = 20, a.tipBack = 27, a.span = 34;
        a.twinFins = Named(n, "F-14"), a.twinEngines = true;
    } else if (any({"F/A-22", "YF-23", "F-119", "B-3"})) {
        a.wingFront = -4, a.wingBack = 30, a.tipFront = 22, a.tipBack = 26, a.span = 33, a.twinFins = true,
        a.twinEngines = true;
        a.tailplane = !Named(n, "YF-23");
    } else if (subcategory == 5 || subcategory == 6) { // the twin-tailed fourth generation and the rest
        a.wingFront = 0, a.wingBack = 26, a.tipFront = 20, a.tipBack = 28, a.span = 33;
        // In this family the engines follow the fins: two fins mean two engines, and the two named
        // exceptions get one of each.
        a.twinFins = !Named(n, "F-16") && !Named(n, "Mirage F1");
        a.twinEngines = a.twinFins;
    }
    // Rolled after the branches, so each family uses the dice in the same way: a span of 18 ends
    // between 16.5 and 19.5.
    a.span += dice.Range(-1.5, 1.5);
    return a;
}

// The marking colours change their role with star: with it, marking1 is the star and marking2 the
// disc behind it; without it, marking1 is the outer ring and marking2 the centre.
struct Livery {
    Paint top;
    QColor radome, marking1, marking2;
    bool star = false, silver = false;
};

// Picks the paint first and derives the radome from it, then chooses the national marking from the
// origin number alone.
Livery LiveryOf(const Thing& t, Dice& dice) {
    Livery l;
    const Paint schemes[] = {
        {QColor(168, 175, 182), {QColor(140, 148, 158)}, 1, 12}, // air superiority greys
        {QColor(88, 94, 102)},                                   // dark grey
        {QColor(58, 84, 128), {QColor(46, 68, 104)}, 1, 10},     // sea blue
        {QColor(164, 150, 112),
         {QColor(96, 104, 64), QColor(70, 80, 52)},
         2,
         11},                                                   // south-east asia camouflage
        {QColor(204, 180, 132), {QColor(170, 134, 90)}, 1, 12}, // desert
        {QColor(112, 152, 182), {QColor(92, 128, 156)}, 1, 11}, // blue-grey
        {QColor(82, 106, 62), {QColor(112, 124, 104), QColor(60, 72, 48)}, 2, 10}, // European green
    };
    // The 7 has to equal the number of schemes above, because v.colour is used as an index into
    // them. Add a scheme and this count must grow too, as must the same call in Fighter.
    const Variant v = VariantOf(t, 7, 3);
    l.top = schemes[Named(t.name, "OA-10") ? 0 : v.colour];
    // Only the base colour is shaded; the patches of a camouflage keep the colours listed above.
    l.top.base = Shaded(l.top.base, v.shade);
    // Silver replaces the whole paint, shade included, so a tier 0 aircraft never keeps the dark
    // grey of scheme 1. The radome below is chosen afterwards and can therefore darken the silver.
    l.silver = t.tier == 0 && v.colour == 1;
    if (l.silver) l.top = {QColor(188, 192, 198)};
    l.radome = dice.Below(2) ? QColor(60, 62, 66) : l.top.base.darker(140);
    const int o = t.origin;
    if (o == 26 || o == 83 || o == 162 || o == 15)
        l.star = true, l.marking1 = QColor(200, 30, 30), l.marking2 = QColor(250, 250, 250);
    else if (o == 29)
        l.star = true, l.marking1 = QColor(250, 250, 250), l.marking2 = QColor(30, 50, 120);
    else {
        // The remainder picks the ring and the quotient the centre. Origin 12 gives entry 2 for
        // the ring and (2 + 1) % 5 = 3 for the centre; origin 7 gives entry 2 for both, so its
        // centre turns white to stay distinct from the ring.
        const QColor outers[] = {{30, 60, 150}, {200, 30, 40}, {30, 120, 60}, {240, 200, 40}, {20, 20, 20}};
        l.marking1 = outers[o % 5];
        l.marking2 = outers[(o / 5 + 1) % 5] == l.marking1 ? QColor(250, 250, 250) : outers[(o / 5 + 1) % 5];
    }
    return l;
}

// Draws a star on a disc or a three-ring roundel of radius r around c, larger shapes first because
// each later one covers the middle of the one before.
void Marking(QPainter& p, QPointF c, double r, const Livery& l) {
    p.save();
    p.setPen(Qt::NoPen);
    if (l.star) {
        p.setBrush(l.marking2);
        p.drawEllipse(c, r, r);
        QPolygonF star;
        // Ten corners 36 degrees apart, starting towards negative y, which is the nose side. Even
        // corners lie at 0.95 r and odd ones at 0.4 r, so a radius of 3.4 gives 3.23 and 1.36.
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.4 : r * 0.95;
            star << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        }
        p.setBrush(l.marking1);
        p.drawPolygon(star);
    } else {
        p.setBrush(l.marking1);
        p.drawEllipse(c, r, r);
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(c, r * 0.66, r * 0.66);
        p.setBrush(l.marking2);
        // A white marking2 merges with the white ring around it, which leaves a roundel of two
        // colours.
        p.drawEllipse(c, r * 0.33, r * 0.33);
    }
    p.restore();
}

// The outline of a wing plan, mirrored on the centre line.
QPainterPath Wings(double body, double front, double back, double tipFront, double tipBack, double span) {
    // The root starts half a unit inside the fuselage edge, so no gap shows between the two. The
    // tailplane and the canard are built by the same function with smaller spans.
    QPainterPath wings = Path({{body - 0.5, front}, {span, tipFront}, {span, tipBack}, {body - 0.5, back}});
    wings.addPath(Path({{-body + 0.5, front}, {-span, tipFront}, {-span, tipBack}, {-body + 0.5, back}}));
    return wings;
}

// Traces the outline from the nose down the right side, across the tail and up the left. The two
// sides are written out separately, so a change to one needs the same change with x negated in the
// other.
QPainterPath Fuselage(const Plan& a) {
    const double nose = -a.length / 2, tail = a.length / 2, w = a.body;
    QPainterPath f;
    f.moveTo(0, nose);
    f.cubicTo(w * 0.6, nose + 6, w, nose + 20, w, nose + 30);
    // Twin engines widen the rear instead of tapering it: with a half width of 4.5 the tail end is
    // 4.95 to each side, against 3.15 for a single engine.
    f.lineTo(w * (a.twinEngines ? 1.25 : 1.0), tail - 6);
    f.lineTo(w * (a.twinEngines ? 1.1 : 0.7), tail);
    f.lineTo(-w * (a.twinEngines ? 1.1 : 0.7), tail);
    f.lineTo(-w * (a.twinEngines ? 1.25 : 1.0), tail - 6);
    f.lineTo(-w, nose + 30);
    f.cubicTo(-w, nose + 20, -w * 0.6, nose + 6, 0, nose);
    return f;
}

} // namespace

// Draws around the origin with the nose up, so the caller has to set position, heading and scale.
// With linesOnly it stops after the outlines, but the plan and the livery have used the dice by
// then. That branch also leaves its pen and brush set on the painter.
void DrawAircraftPlan(QPainter& p, const Thing& t, Dice& dice, bool linesOnly) {
    // Subcategory 1 borrows the plan of 5 for names that match no family. The stores further down
    // still test the real subcategory, so it carries missiles.
    const Plan a = PlanOf(t.name, t.subcategory == 1 ? 5 : t.subcategory, dice);
    const Livery l = LiveryOf(t, dice);
    const double tail = a.length / 2;
    const QPainterPath wings = Wings(a.body, a.wingFront, a.wingBack, a.tipFront, a.tipBack, a.span);
    const QPainterPath tailplane =
        a.tailplane ? Wings(a.body, tail - 14, tail - 4, tail - 5, tail + 1, a.span * 0.42) : QPainterPath();
    const QPainterPath canard = a.canard ? Wings(a.body, -22, -15, -17, -14, a.span * 0.4) : QPainterPath();
    const QPainterPath body = Fuselage(a);
    QPainterPath fins; // seen edge on from above
    if (a.twinFins)
        fins.addPath(Box(a.body * 0.7, tail - 16, 1.8, 14, 0.8)),
            fins.addPath(Box(-a.body * 0.7 - 1.8, tail - 16, 1.8, 14, 0.8));
    else
        fins.addPath(Box(-0.9, tail - 18, 1.8, 18, 0.8));
    // A mirrored box needs its own width taken off as well, since its position is the left edge:
    // tip tanks at span - 2 with width 5 start at -span - 3 on the other side.
    QPainterPath pods;
    if (a.straightPods) pods.addPath(Box(a.body, 12, 6, 12, 3)), pods.addPath(Box(-a.body - 6, 12, 6, 12, 3));
    if (a.tipTanks)
        pods.addPath(Box(a.span - 2, a.tipFront - 6, 5, 18, 2.5)),
            pods.addPath(Box(-a.span - 3, a.tipFront - 6, 5, 18, 2.5));
    const QPainterPath canopy = Oval(-a.body * 0.55, -a.length / 2 + 14, a.body * 1.1, 13);

    if (linesOnly) {
        p.setBrush(QColor(255, 255, 255, 30));
        p.setPen(QPen(QColor(235, 245, 255), 1.1));
        // Parts the plan lacks are empty paths, which draw nothing, so the list needs no
        // conditions.
        for (const QPainterPath* part : std::initializer_list<const QPainterPath*>{
                 &wings, &tailplane, &canard, &pods, &body, &fins, &canopy})
            p.drawPath(*part);
        p.setPen(QPen(QColor(235, 245, 255, 160), 0.6, Qt::DashLine));
        p.drawLine(QPointF(0, -a.length / 2 - 4), QPointF(0, tail + 4));
        return;
    }
    // The shadow on the floor, below and to the right of the aircraft.
    CastShadow(p, body.united(wings).united(tailplane).united(canard).united(pods), {7, 9}, 55);
    // Painted from the lowest layer up: wings and tail surfaces, stores, fuselage, then the
    // details on top. The fuselage has to follow the wings to hide their roots.
    Body(p, wings, l.top, dice);
    if (a.tailplane) Body(p, tailplane, l.top, dice);
    if (a.canard) Body(p, canard, l.top, dice);
    if (!pods.isEmpty()) Metal(p, pods, l.top.base.darker(110));
    // Stores on the pylons, seen past the wing from above: missiles for fighters, bombs for attackers.
    const int stores = 1 + t.index % 3;
    // One to three stores hang under each wing, depending on the index, at 38, 58 and 78 percent
    // of the span.
    for (int i = 0; i < stores; ++i) {
        // y follows the leading edge in a straight line from root to tip, less 3 so that the
        // store's front shows ahead of the wing. With the default plan and span 32, the first
        // store is at x = 12.16 and y = 6.84 - 3 = 3.84.
        const double x = a.span * (0.38 + 0.2 * i),
                     y = a.wingFront + (a.tipFront - a.wingFront) * (x / a.span) - 3;
        for (double side : {1.0, -1.0}) {
            if (t.subcategory == 6) {
                Metal(p, Box(side * x - 1.6, y + 1, 3.2, 10, 1.6), QColor(88, 94, 78));
            } else {
                Metal(p, Box(side * x - 0.9, y, 1.8, 13, 0.9), QColor(232, 232, 228));
                Line(p, {side * x - 2, y + 11}, {side * x + 2, y + 11}, QColor(80, 80, 80), 0.8); // fins
            }
            Body(p, Disc({side * x, y + 0.5}, 0.9), QColor(40, 40, 40));
        }
    }
    Body(p, body, l.top, dice);
    // Nozzles, fins, radome and canopy; a spine of light along the fuselage.
    for (double x :
         a.twinEngines ? std::vector<double>{-a.body * 0.55, a.body * 0.55} : std::vector<double>{0})
        Metal(p, Box(x - 1.8, tail - 1, 3.6, 4, 1), QColor(70, 66, 62));
    Body(p, fins, l.top.base.darker(125));
    // Each intake straddles the fuselage edge: with a half width of 4.5 it covers 3.9 to 6.3.
    if (a.twinEngines) // the air intakes beside the cockpit
        for (double side : {1.0, -1.0})
            Body(p, Box(side * (a.body + 0.6) - 1.2, -a.length / 2 + 26, 2.4, 10, 1), QColor(34, 36, 40));
    Line(p, {0, -a.length / 2 + 12}, {0, tail - 6}, QColor(255, 255, 255, 60), 1.2);
    QPainterPath radome;
    radome.moveTo(0, -a.length / 2);
    radome.cubicTo(a.body * 0.4, -a.length / 2 + 3, a.body * 0.55, -a.length / 2 + 6, a.body * 0.6,
                   -a.length / 2 + 8);
    radome.lineTo(-a.body * 0.6, -a.length / 2 + 8);
    radome.cubicTo(-a.body * 0.55, -a.length / 2 + 6, -a.body * 0.4, -a.length / 2 + 3, 0, -a.length / 2);
    Body(p, radome, l.radome);
    Glass(p, canopy, QColor(70, 96, 110));
    // Placed at 62 percent of the span and 6 behind the leading edge there, by the same
    // interpolation as the stores, so the marking stays on the wing when a plan is swept
    // differently.
    Marking(p, {a.span * 0.62, a.wingFront + (a.tipFront - a.wingFront) * 0.62 + 6}, 3.4, l);
    Marking(p, {-a.span * 0.62, a.wingFront + (a.tipFront - a.wingFront) * 0.62 + 6}, 3.4, l);
    if (dice.Below(2)) Body(p, Box(-0.8, tail - 17, 1.6, 5), l.marking1); // a flash of colour on the fin
}

namespace {

// Places the plan in the middle of the picture and turns it. The painter is saved and restored, so
// the transform does not reach later drawing.
void Fighter(QPainter& p, const Thing& t, Dice& dice) {
    p.save();
    // Climbing to the upper left: the cards lay their category symbol over the upper right corner.
    p.translate(50, 50);
    const double headings[] = {-40, -64, -18};
    // Negative angles turn the nose to the left. At -40 degrees and scale 1.1, the nose of a plan
    // 86 long lands near (20, 14). The 3 in the call matches the three headings above.
    p.rotate(headings[VariantOf(t, 7, 3).turn]);
    p.scale(1.1, 1.1);
    DrawAircraftPlan(p, t, dice, false);
    p.restore();
}

// Draws the machine in profile with its nose to the right. The name sets independent traits, and
// the body is built back to front: boom, tail rotor, cabin, engines and mast, main rotor, then
// weapons and landing gear.
void Helicopter(QPainter& p, const Thing& t, Dice& dice) {
    const std::string& n = t.name;
    const bool utility = Named(n, "Sea King") || Named(n, "CH-124") || Named(n, "MI-17") || Named(n, "MI-30");
    const bool coaxial = Named(n, "Kamov");
    const bool skids = Named(n, "Cobra") || Named(n, "KIOWA") || Named(n, "Fennec") || Named(n, "BO105") ||
                       Named(n, "AH-66");
    // Anything not listed counts as an attack type. KIOWA and BO105 share the tandem cabin but
    // carry no stub wings.
    const bool attack = !utility && !Named(n, "KIOWA") && !Named(n, "BO105");
    const Paint schemes[] = {{QColor(78, 88, 62)},
                             {QColor(120, 90, 60)},
                             {QColor(140, 146, 152)},
                             {QColor(56, 68, 100)},
                             {QColor(190, 168, 122), {QColor(150, 120, 84)}, 1, 10},
                             {QColor(44, 46, 44)},
                             {QColor(226, 228, 228)},
                             {QColor(124, 132, 92), {QColor(150, 146, 108), QColor(96, 100, 70)}, 2, 8}};
    // The 8 equals the number of schemes, which v.colour indexes.
    const Variant v = VariantOf(t, 8);
    Paint paint = schemes[v.colour];
    paint.base = Shaded(paint.base, v.shade);
    Face(p, v);
    // These named paints come after the shading and replace it, so such a type looks the same
    // whatever shade its variant has.
    if (Named(n, "Sea King")) paint = {QColor(96, 110, 124)};
    if (Named(n, "Rooivalk")) paint = schemes[4];
    Shadow(p, {14, 82, 74, 10});
    // The roof and floor of the cabin, from which nearly all other parts are placed: 26 high for
    // the utility types, 18 for the rest.
    const double top = utility ? 44 : 48, bottom = utility ? 70 : 66;
    // Tail boom, fin and rotor behind the cabin.
    Body(p,
         Path({{40, top + 4},
               {10, top + 8},
               {8, top + 2},
               {4, top - 10},
               {10, top - 10},
               {16, top + 4},
               {40, top + 13}}),
         paint, dice);
    // With two main rotors there is no tail rotor; a plain fin takes its place, and the second
    // rotor is added further down.
    if (coaxial) {
        Body(p, Box(6, top - 4, 3, 14, 1), paint.base.darker(120));
    } else {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30, 70));
        p.drawEllipse(QPointF(7, top - 3), 8, 8);
        p.restore();
        Line(p, {1, top - 9}, {13, top + 3}, QColor(30, 30, 30), 1.4);
    }
    // The cabin: a tandem cockpit for attack, a long hull for the utility types.
    QPainterPath cabin;
    // Both hulls start left of x = 40, where the tail boom ends, so the cabin covers the joint.
    if (utility) {
        cabin.moveTo(30, top);
        cabin.lineTo(76, top);
        cabin.cubicTo(88, top + 2, 94, top + 14, 92, bottom - 4);
        cabin.lineTo(30, bottom);
        cabin.closeSubpath();
    } else {
        cabin.moveTo(34, top - 2);
        cabin.cubicTo(50, top - 8, 74, top - 6, 86, top + 8);
        cabin.cubicTo(90, bottom - 2, 80, bottom, 66, bottom);
        cabin.lineTo(34, bottom - 2);
        cabin.closeSubpath();
    }
    Body(p, cabin, paint, dice);
    if (utility) {
        Glass(p, Path({{78, top + 2}, {86, top + 4}, {90, top + 12}, {78, top + 12}}));
        // Four windows, at x = 40, 48, 56 and 64.
        for (double x = 40; x < 70; x += 8) Glass(p, Box(x, top + 5, 5, 5, 1.5));
    } else {
        Glass(p, Path({{56, top - 4}, {72, top - 2}, {84, top + 8}, {58, top + 6}}));
        Line(p, {68, top - 3}, {66, top + 7}, QColor(40, 40, 40), 1);
    }
    // Engines and mast, then the blades spinning above.
    Body(p, Box(38, top - 9, 26, 8, 3), paint.base.darker(110));
    Metal(p, Box(50, top - 16, 3, 8), QColor(60, 60, 60));
    // A flat translucent ellipse gives the blur and one slightly tilted line the blade. The centre
    // at 51 and the radius of 48 reach from 3 to 99, almost the whole width.
    auto rotor = [&](double y) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20, 45));
        p.drawEllipse(QPointF(51, y), 48, 4);
        p.restore();
        Line(p, {8, y + 1}, {94, y - 1}, QColor(30, 30, 30), 1.8);
    };
    rotor(top - 17);
    // The upper rotor sits 7 above the first, on its own piece of mast.
    if (coaxial) Metal(p, Box(50, top - 24, 3, 8), QColor(60, 60, 60)), rotor(top - 24);
    // Stub wings with rockets and missiles on the attack types.
    if (attack) {
        Body(p, Box(40, bottom - 9, 18, 3, 1), paint.base.darker(120));
        Metal(p, Box(42, bottom - 6, 14, 5, 2), QColor(70, 74, 66));
        // Half of the attack types show three weapons under the pod, at x = 43, 47 and 51.
        if (dice.Below(2))
            for (double x = 43; x < 55; x += 4) Body(p, Box(x, bottom - 1, 2.5, 4), QColor(200, 200, 196));
    }
    if (Named(n, "Apache") || Named(n, "MI-28"))
        Metal(p, Box(76, bottom - 2, 10, 2, 1), QColor(50, 50, 50)); // chin gun
    // The skids rest at 78; the two main wheels, centred at 76 with radius 4, reach down to 80.
    if (skids) {
        Line(p, {36, bottom}, {34, 78}, QColor(40, 40, 40), 1.6);
        Line(p, {72, bottom}, {74, 78}, QColor(40, 40, 40), 1.6);
        Line(p, {26, 78}, {84, 78}, QColor(40, 40, 40), 2);
    } else {
        Wheel(p, {74, 76}, 4, QColor(80, 80, 80));
        Wheel(p, {40, 76}, 4, QColor(80, 80, 80));
        Wheel(p, {14, top + 12}, 2.5, QColor(80, 80, 80));
    }
}

// Cargo planes and business jets in profile: the wing high or low seen edge
// on, the engines under the wing or at the tail, propellers on the
// turboprops, the upswept cargo tail of the military, and a livery.
void Transport(QPainter& p, const Thing& t) {
    // The nose points right. No dice are passed in: shape and colours come from the name, the
    // index and the variant.
    const std::string& n = t.name;
    auto any = [&](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (Named(n, w)) return true;
        return false;
    };
    const bool military = any({"C-130", "C130", "C-17", "An-", "An1", "An2", "C-5", "AS400", "Ilustin"});
    const bool highWing =
        military || any({"Cessna 172", "Cessna Car", "ATR", "Bae", "Bombardier 100", "Bombardier 400"});
    const bool rearEngines =
        any({"GulfStream", "Learjet", "Cessna 550", "Cessna 600", "DC9", "Embraer", "Bombardier 700"});
    const bool props = any({"C-130", "C130", "An-12", "An-22", "An-26", "ATR", "Cessna 172", "Cessna Car",
                            "Beechcraft", "Bombardier 100", "Bombardier 400", "AS400"});
    const bool noseProp = any({"Cessna 172", "Cessna Car"});
    const bool small = any({"Cessna", "Beechcraft", "Learjet", "GulfStream", "Bombardier 700"});
    const bool jumbo = any({"747", "An124", "An225", "C-5", "An-22", "777", "767", "C-17"});
    const bool tTail = rearEngines || any({"C-17", "An-72", "An124", "C-5", "Bae"});
    // Excludes rear engines and nose propellers because the far engine is drawn early, and its
    // near partner appears only in the last branch of the engine choice below.
    const bool fourEngines = !rearEngines && !noseProp &&
                             (any({"747", "An124", "An225", "An-22", "An-12", "C-130", "C130", "C-5", "C-17",
                                   "Ilustin", "Bae", "AS400"}));
    // The first match decides, so small outranks jumbo, and jumbo outranks military.
    const double h = small ? 14 : (jumbo ? 20 : (military ? 18 : 15));
    const double nose = small ? 90 : 97, tail = small ? 10 : 3;
    // The fuselage is centred on y = 50. A military type of height 18 spans 41 to 59 and is 94
    // long, from 3 to 97.
    const double y0 = 50 - h / 2, y1 = y0 + h, length = nose - tail;
    const QColor civil[] = {{242, 242, 240}, {196, 200, 206}, {236, 228, 206}, {46, 58, 98}, {34, 74, 64}};
    // Civil types take their stripe from the index, with hues 67 degrees apart for neighbours:
    // index 7 gives hue 469 % 360 = 109 and brightness 150 + 203 % 70 = 213.
    QColor skin = civil[VariantOf(t, 5).colour], belly(178, 180, 186),
           band = QColor::fromHsv((t.index * 67) % 360, 170, 150 + (t.index * 29) % 70);
    if (military) {
        const QColor greys[] = {{128, 134, 138}, {84, 96, 66},    {180, 162, 120},
                                {66, 80, 104},   {204, 206, 208}, {50, 56, 50}};
        skin = Named(n, "AC130") ? QColor(58, 62, 68)
                                 : Shaded(greys[VariantOf(t, 6).colour], VariantOf(t, 6).shade);
        belly = skin.darker(112), band = skin.darker(125);
    }
    // Uses the same count as the colour choice above, 6 for military and 5 for civil.
    Face(p, VariantOf(t, military ? 6 : 5));
    Shadow(p, {8, 76, 88, 12});
    // Far engines first, half hidden by the fuselage.
    const double wingX = tail + length * (military ? 0.42 : 0.44), chord = length * (small ? 0.2 : 0.17);
    // A high wing lies along the top edge of the fuselage, a low one just inside the bottom edge.
    const double wingY = highWing ? y0 - 0.5 : y1 - 1.5;
    // x is a point about a third of the way along the nacelle, not its end: a propeller engine at
    // scale 1 runs from x - 5.25 to x + 9.75, with the hub just ahead at x + 10.2.
    auto engine = [&](double x, double y, double scale, QColor c) {
        const double len = (props ? 15 : 17) * scale, r = (props ? 3.2 : (jumbo ? 4.5 : 3.8)) * scale;
        Metal(p, Box(x - len * 0.35, y - r, len, 2 * r, r), c);
        if (props) {
            // The spinning blades: a dark blur with a bright rim where the tips catch the light.
            const QPointF hub(x + len * 0.68, y);
            QRadialGradient blur(hub, 11 * scale);
            blur.setColorAt(0, QColor(30, 30, 34, 60));
            blur.setColorAt(0.85, QColor(30, 30, 34, 120));
            blur.setColorAt(1, QColor(230, 230, 230, 150));
            p.save();
            // Moving to the hub, scaling and moving back squeezes the disc about its own centre,
            // gradient included. The radius of 11 becomes 2.42 across, as a propeller looks from
            // the side; without the move back it would land elsewhere.
            p.translate(hub);
            p.scale(0.22, 1);
            p.setPen(Qt::NoPen);
            p.setBrush(blur);
            p.translate(-hub);
            p.drawEllipse(hub, 11 * scale, 11 * scale);
            p.restore();
            Body(p, Oval(x + len * 0.62, y - 1.8 * scale, 4 * scale, 3.6 * scale), QColor(60, 60, 64));
        } else {
            Body(p, Oval(x + len * 0.6, y - r, 2.4 * scale, 2 * r), QColor(46, 48, 54));
        }
    };
    const double engineY = highWing ? wingY + 5 : wingY + 5;
    if (fourEngines) engine(wingX + chord * 0.1 + 4, engineY - 2, 0.85, skin.darker(135));
    // Fuselage; the military's tail sweeps up over a cargo ramp.
    QPainterPath body;
    // Runs from the nose along the roof to the tail and returns underneath.
    body.moveTo(nose, y0 + h * 0.55);
    body.cubicTo(nose, y0 + h * 0.05, nose - h * 0.7, y0, nose - h * 1.3, y0);
    body.lineTo(tail + length * 0.3, y0);
    body.cubicTo(tail + length * 0.12, y0, tail + 4, y0 - (military ? 2 : 1), tail, y0 - 1);
    body.lineTo(tail, y0 + h * 0.3);
    // The 0.5 pulls the underside up sooner than the 0.75 of the civil types, which makes the
    // steeper sweep at the rear.
    body.cubicTo(tail + length * 0.12, y0 + h * (military ? 0.5 : 0.75), tail + length * 0.2, y1,
                 tail + length * 0.32, y1);
    body.lineTo(nose - h, y1);
    body.cubicTo(nose - h * 0.3, y1, nose, y1 - h * 0.2, nose, y0 + h * 0.55);
    // Tail fin and tailplane behind and beside the fuselage.
    const double finH = h * (small ? 1.3 : 1.15);
    // Painted before the fuselage, which then covers the foot of the fin.
    Body(p,
         Path({{tail + 1, y0},
               {tail - 2, y0 - finH},
               {tail + length * 0.07, y0 - finH},
               {tail + length * 0.22, y0 + 1}}),
         military ? skin : band);
    if (military)
        Body(p, body, skin);
    else
        Gloss(p, body, skin);
    p.save();
    // The belly and stripes are plain rectangles across the whole picture, cut to the fuselage by
    // this clip. The restore below must lift it, or the tailplane, wing and engines would be cut
    // off as well.
    p.setClipPath(body);
    p.fillRect(QRectF(0, y0 + h * 0.6, 100, h), QColor(belly.red(), belly.green(), belly.blue(), 200));
    if (!military) {
        // The stripes follow the belly because the lighter one lies on top of it, from 60 to 65
        // percent of the height.
        p.fillRect(QRectF(0, y0 + h * 0.48, 100, h * 0.1), band);
        p.fillRect(QRectF(0, y0 + h * 0.6, 100, h * 0.05), band.lighter(140));
    }
    p.restore();
    // A T-tail carries the plane 2 below the top of the fin; otherwise it sits a quarter of the
    // way down the fuselage.
    const double planeY = tTail ? y0 - finH + 2 : y0 + h * 0.25;
    Body(p,
         Path({{tail - 1, planeY},
               {tail + length * 0.12, planeY + 0.5},
               {tail + length * 0.1, planeY + 3},
               {tail - 2, planeY + 3}}),
         skin.darker(118));
    // Windows, doors and cockpit.
    if (!military) {
        const double step = small ? 6 : 3.2, w = small ? 3.2 : 1.6;
        // The row begins where the roof becomes level and ends before the cockpit. A small type
        // runs from 34 to below 70.4 in steps of 6, which gives seven windows.
        for (double x = tail + length * 0.3; x < nose - h * 1.4; x += step)
            Body(p, Box(x, y0 + h * 0.28, w, small ? 3 : 2.2, 1), QColor(36, 46, 62));
        Line(p, {nose - h * 1.5, y0 + 2}, {nose - h * 1.5, y1 - 3}, QColor(0, 0, 0, 90));
    } else {
        Body(p, Box(nose - h * 1.8, y0 + 4, 2.5, 2.5, 1), QColor(36, 46, 62));
        // Reaches 6 beyond the wing at either end.
        Body(p, Box(wingX - 6, y1 - 3, chord + 12, 4, 2), skin.darker(112)); // the landing gear sponson
    }
    if (Named(n, "AC130"))
        Body(p, Oval(nose - h * 0.9, y0 + h * 0.15, h * 0.9, h * 0.7), QColor(30, 30, 32)); // radar nose
    if (Named(n, "AC130"))
        for (double x : {tail + length * 0.45, tail + length * 0.56})
            Metal(p, Box(x, y0 + h * 0.55, 3, 8), QColor(30, 30, 32));
    Glass(p,
          Path({{nose - h * 1.05, y0 + h * 0.14},
                {nose - h * 0.45, y0 + h * 0.2},
                {nose - h * 0.2, y0 + h * 0.4},
                {nose - h * 1.05, y0 + h * 0.4}}),
          QColor(40, 54, 74));
    // The wing seen edge on, and the near engines under or at the tail.
    QPainterPath wing;
    wing.moveTo(wingX, wingY);
    wing.cubicTo(wingX + chord * 0.1, wingY - 4.5, wingX + chord * 0.6, wingY - 4, wingX + chord, wingY);
    wing.cubicTo(wingX + chord * 0.6, wingY + 3, wingX + chord * 0.1, wingY + 3.5, wingX, wingY);
    Body(p, wing, skin.darker(150));
    // Exactly one engine layout is drawn: a nacelle on the tail, a propeller at the nose or an
    // engine under the wing.
    if (rearEngines) {
        Metal(p, Box(tail + length * 0.16, y0 - 2, length * 0.2, h * 0.55, h * 0.27), skin.darker(108));
        Body(p, Oval(tail + length * 0.16 + length * 0.2 - 1.5, y0 - 2, 2.5, h * 0.55), QColor(46, 48, 54));
    } else if (noseProp) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20, 70));
        p.drawEllipse(QPointF(nose + 1, y0 + h * 0.55), 2, 11);
        p.restore();
        Line(p, {wingX + chord * 0.4, wingY}, {wingX + chord * 0.2, y1 + 1}, skin.darker(140),
             1.3); // the strut
    } else {
        // With four engines the near one moves 4 further back and 2 lower, so the smaller far
        // engine remains visible ahead of it.
        engine(wingX - (fourEngines ? 6 : 2), engineY + (fourEngines ? 2 : 0), 1.0, skin.darker(110));
    }
    // Wheels down on the light aircraft.
    if (small && (props || noseProp)) {
        Line(p, {wingX + chord * 0.5, y1}, {wingX + chord * 0.5, y1 + 7}, QColor(40, 40, 40), 1.2);
        Wheel(p, {wingX + chord * 0.5, y1 + 8}, 2.5);
    }
}

} // namespace

// Sends 1 and 4 to the helicopters, 2 and 3 to the transports and the rest to the fighters.
// Fighter therefore never gets subcategory 1 from here; the mapping of 1 in DrawAircraftPlan
// matters to direct callers.
void PaintAircraft(QPainter& p, const Thing& t, Dice& dice) {
    switch (t.subcategory) {
    case 1:
    case 4: Helicopter(p, t, dice); break;
    case 2:
    case 3: Transport(p, t); break;
    default:
        // This type is a transport in shape whatever its subcategory, so it is caught before the
        // fighter plan.
        if (Named(t.name, "AC130")) return Transport(p, t);
        Fighter(p, t, dice);
        break;
    }
}
