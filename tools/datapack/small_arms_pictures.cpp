// Small arms in profile, muzzle to the right: pistols, revolvers and machine
// pistols; rifles, assault rifles and bullpups; machine guns; the shoulder
// launcher. The outline tells the kind, the finish and furniture the type.
#include "thing_kinds.h"

using namespace thing_paint;

namespace {

// Indices 1 and 4 are the two browns in PickFinish's furniture table, 128, 74, 40 and 92, 54, 32.
// This test knows only positions, so reordering that table means changing these numbers too.
bool IsWoodIndex(int furniture) {
    return furniture == 1 || furniture == 4;
}

// One gun's two colours, chosen once by PickFinish. The painters derive their lighter and darker
// shades from these, so the parts of a gun stay matched.
struct Finish {
    QColor metal;     // receiver, slide, barrel
    QColor furniture; // stock, grip, handguard
};

// Each type of a subcategory takes its own pair of metal and furniture.
Finish PickFinish(const Thing& t, bool woodAllowed) {
    // The two tables hold 5 and 6 entries, the same counts that go to VariantOf below. Its results
    // index them with no bounds check, so a table and its count must change together.
    const QColor metals[] = {{40, 42, 48}, {180, 183, 190}, {104, 106, 100}, {150, 128, 92}, {78, 86, 60}};
    const QColor furnitures[] = {{34, 34, 38}, {128, 74, 40}, {168, 148, 108},
                                 {84, 92, 62}, {92, 54, 32},  {112, 112, 116}};
    const Variant v = VariantOf(t, 5, 6);
    int furniture = v.turn;
    // Where wood is ruled out, both browns become entry 5, the grey 112, 112, 116. Turns 1, 4 and
    // 5 therefore all end on the same furniture colour.
    if (!woodAllowed && IsWoodIndex(furniture)) furniture = 5;
    return {metals[v.colour], furnitures[furniture]};
}

// Judges wood by colour alone, so fixed browns passed in by a painter count as well. 128, 74, 40
// passes because 128 is above 104; the tan 168, 148, 108 fails because 168 is below 178. A new
// brown needs red more than 30 above green to get grain.
bool IsWood(QColor c) {
    return c.red() > c.green() + 30;
}

// Grip texture: checkering on polymer and rubber, grain on wood.
void Texture(QPainter& p, const QPainterPath& path, QColor c) {
    // The clip set next would cut off everything painted later, so the painter's state is saved
    // here and restored at the end.
    p.save();
    // The strokes below cover the whole bounding box; the clip trims them to the outline, holes
    // included.
    p.setClipPath(path);
    const QRectF b = path.boundingRect();
    if (IsWood(c)) {
        // Grain lines lie 3 units apart and drop 1.5 from left to right, so they don't look ruled.
        for (double y = b.top() + 2; y < b.bottom(); y += 3)
            Line(p, {b.left(), y}, {b.right(), y + 1.5}, QColor(40, 20, 10, 70), 0.7);
    } else {
        // Each line runs as far sideways as the box is high, so the loop starts one height left of
        // the box. For a grip 36 high it starts 36 units out; starting at the left edge would
        // leave the lower left corner bare.
        for (double x = b.left() - b.height(); x < b.right(); x += 2.5) {
            // Each step draws a dark diagonal and its pale mirror image, which together make the
            // checkering.
            Line(p, {x, b.top()}, {x + b.height(), b.bottom()}, QColor(0, 0, 0, 70), 0.5);
            Line(p, {x + b.height(), b.top()}, {x, b.bottom()}, QColor(255, 255, 255, 30), 0.5);
        }
    }
    p.restore();
}

// The body has to come first, since the texture is translucent and is meant to tint the colour
// beneath it.
void Furniture(QPainter& p, const QPainterPath& path, QColor c) {
    Body(p, path, c);
    Texture(p, path, c);
}

// x and y give the rear end of the guard on the gun's underside, w its width and h its depth. The
// trigger is drawn inside it, leaning forward at the top.
void TriggerGuard(QPainter& p, double x, double y, double w, double h, QColor metal) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metal.darker(130), 2.2));
    QPainterPath guard;
    guard.moveTo(x, y);
    // A cubic reaches only three quarters of the way to its control points, so they sit at 1.3
    // times h. With h at 6 they lie 7.8 down and the bow bottoms out at 5.85, close to the depth
    // asked for.
    guard.cubicTo(x, y + h * 1.3, x + w, y + h * 1.3, x + w, y);
    p.drawPath(guard);
    p.setPen(QPen(QColor(20, 20, 20), 1.4));
    p.drawLine(QPointF(x + w * 0.45, y), QPointF(x + w * 0.35, y + h * 0.7)); // the trigger
    p.restore();
}

// Draws count upright grooves 2 units apart, starting at x. The pistol's 5 grooves thus span 8
// units.
void Serrations(QPainter& p, double x, double y, double h, int count) {
    for (int i = 0; i < count; ++i)
        Line(p, {x + i * 2.0, y}, {x + i * 2.0, y + h}, QColor(0, 0, 0, 120), 0.7);
}

// Lays out the pistol from x0, length and top, so the slide's fittings move with its length. Parts
// go down from back to front, each hiding the joint of the one before.
void Pistol(QPainter& p, const Thing& t) {
    const Finish f = PickFinish(t, true);
    // The length runs from 50 to 65. As 7 and 16 share no factor, 16 successive indices give 16
    // different lengths.
    const double x0 = 20, length = 50 + (t.index * 7) % 16, top = 34;
    // The two traits follow the index modulo 3 and modulo 2, so their pairing repeats every six
    // indices: 1 is two-tone without a rail, 4 has both.
    const bool twoTone = t.index % 3 == 1, rail = t.index % 2 == 0;
    const QColor frame = twoTone ? QColor(36, 36, 40) : f.metal;
    Shadow(p, {x0 - 8, 78, length + 12, 10});
    // Grip first, the slide over it.
    const double lean = 7 + (t.index * 3) % 8;
    // The rear of the grip's foot moves back by the full lean, the front by only 0.3 of it, so a
    // stronger lean also widens the foot. At lean 7 it runs from 15 to 35.9, at lean 14 from 8 to
    // 33.8.
    const QPainterPath grip =
        Path({{x0 + 2, 46}, {x0 + 20, 46}, {x0 + 18 - lean * 0.3, 82}, {x0 + 2 - lean, 82}, {x0 - 2, 60}});
    Furniture(p, grip, f.furniture);
    Body(p, Box(x0 - lean, 80, 20, 4, 1), frame.darker(120)); // magazine base
    const QPainterPath frameShape = Path({{x0 + 4, 44},
                                          {x0 + length - 4, 44},
                                          {x0 + length - 4, 52},
                                          {x0 + 34, 52},
                                          {x0 + 26, 56},
                                          {x0 + 18, 52},
                                          {x0 + 6, 52}});
    // The frame starts at 44 and the slide, painted later, reaches down to 45. That one unit of
    // overlap keeps a gap from showing between them.
    Metal(p, frameShape, frame);
    if (rail)
        for (double x = x0 + 38; x < x0 + length - 6; x += 3)
            Line(p, {x, 52}, {x, 54}, frame.darker(150), 1.2);
    TriggerGuard(p, x0 + 20, 52, 14, 6, frame);
    Metal(p,
          Path({{x0, top + 2}, {x0 + 2, top}, {x0 + length, top}, {x0 + length, top + 11}, {x0, top + 11}}),
          f.metal);
    Serrations(p, x0 + 3, top + 1, 9, 5);
    Body(p, Box(x0 + length * 0.45, top + 1.5, 9, 4, 1), QColor(20, 20, 22)); // ejection port
    Body(p, Box(x0 + length, top + 4, 3, 5), QColor(25, 25, 25));             // muzzle
    Body(p, Box(x0 + length - 5, top - 2.5, 3, 2.5), f.metal.darker(140));    // front sight
    Body(p, Box(x0 + 3, top - 2.5, 5, 2.5), f.metal.darker(140));             // rear sight
    Body(p, Path({{x0 - 1, top + 3}, {x0 - 6, top + 1}, {x0 - 5, top + 6}, {x0, top + 9}}),
         f.metal.darker(130)); // hammer
    if (Named(t.name, "Eagle")) Metal(p, Box(x0 + 8, top - 1, length - 8, 3, 1), f.metal.lighter(130));
}

// Everything behind x 50 is fixed; only the barrel and the parts on it vary. The index adds 0 to
// 17 to the base of 24 and the dice a little more.
void Revolver(QPainter& p, const Thing& t, Dice& dice) {
    const Finish f = PickFinish(t, true);
    const double barrel = 24 + (t.index * 9) % 18 + dice.Range(0, 1);
    Shadow(p, {12, 78, 76, 10});
    const QPainterPath grip = Path({{20, 46}, {34, 46}, {32, 62}, {28, 82}, {14, 82}, {14, 64}});
    // Colours with red at 100 or less give way to a mid brown, which replaces the near-black, the
    // olive and also the dark wood, whose red is 92. The other three keep their picked colour.
    Furniture(p, grip, f.furniture.red() > 100 ? f.furniture : QColor(120, 70, 38));
    Metal(p, Path({{18, 38}, {46, 36}, {50, 46}, {40, 52}, {22, 50}}), f.metal); // frame
    TriggerGuard(p, 30, 50, 12, 6, f.metal);
    // Painted after the frame so that it stands out in front; its right edge at 50 is where the
    // barrel, rib and housing begin.
    Metal(p, Box(30, 35, 20, 15, 3), f.metal.lighter(110)); // cylinder
    // Three flutes, at y 38, 42 and 46.
    for (double y = 38; y < 50; y += 4) Line(p, {32, y}, {48, y}, QColor(0, 0, 0, 110), 1);
    Metal(p, Box(50, 37, barrel, 7, 1), f.metal);                                 // barrel
    Metal(p, Box(50, 34, barrel, 3), f.metal.darker(110));                        // rib
    Body(p, Box(48 + barrel, 31.5, 2.5, 3), f.metal.darker(150));                 // sight
    Metal(p, Box(50, 44, barrel * 0.7, 4, 1), f.metal.darker(115));               // ejector rod housing
    Body(p, Path({{20, 38}, {12, 32}, {14, 30}, {24, 36}}), f.metal.darker(140)); // hammer spur
}

// Uzi, Skorpion and their kin: a boxy receiver with the magazine in or before the grip.
void MachinePistol(QPainter& p, const Thing& t) {
    const Finish f = PickFinish(t, false);
    // These name tests steer the whole drawing: the first moves the magazine ahead of the grip,
    // the second shortens the receiver and barrel.
    const bool skorpion = Named(t.name, "Skorpion"),
               micro = Named(t.name, "MICRO") || Named(t.name, "PISTOL");
    const double length = micro ? 40 : 50, x0 = micro ? 28 : 24;
    Shadow(p, {x0 - 6, 80, length + 18, 10});
    // For the Skorpion the grip stands at 30 and the magazine at 48. Otherwise the magazine starts
    // one unit inside the grip, for example at 43 with the grip at 42 on a micro.
    const double gripX = skorpion ? x0 + 6 : x0 + 14;
    const double magX = skorpion ? x0 + 24 : gripX + 1;
    // The only names left without a stock are those that match PISTOL but not MICRO. A MICRO gets
    // the folded stock along the top, as the Skorpion does.
    if (!micro || Named(t.name, "MICRO")) { // folded wire stock over the receiver or held out behind
        p.save();
        p.setPen(QPen(f.metal.darker(110), 2));
        p.setBrush(Qt::NoBrush);
        if (skorpion || Named(t.name, "MICRO"))
            p.drawPolyline(QPolygonF({{x0 + 10, 34}, {x0 + 4, 30}, {x0 + length - 6, 30}}));
        else
            p.drawPolyline(QPolygonF({{x0 + 2, 40}, {x0 - 18, 42}, {x0 - 18, 54}, {x0 + 2, 48}}));
        p.restore();
    }
    // The magazine runs deep below the grip.
    const QPainterPath magazine = skorpion
                                      ? Path({{magX, 46}, {magX + 8, 46}, {magX + 16, 80}, {magX + 8, 82}})
                                      : Path({{magX, 46}, {magX + 9, 46}, {magX + 8, 90}, {magX - 1, 90}});
    // Magazine, grip and receiver are painted in this order so each covers the top of the last. A
    // magazine in the grip shows only from 74, where the grip ends, down to 90.
    Metal(p, magazine, f.metal.darker(115), true);
    const QPainterPath grip = Path({{gripX - 2, 46}, {gripX + 12, 46}, {gripX + 10, 74}, {gripX - 4, 74}});
    // The fixed brown bypasses the picked furniture, and since it passes IsWood it also gets wood
    // grain.
    Furniture(p, grip, skorpion ? QColor(110, 66, 38) : f.furniture);
    Metal(p, Box(x0, 33, length, 14, 2), f.metal);
    Body(p, Box(x0 + length * 0.55, 35, 9, 4, 1), QColor(20, 20, 22));
    TriggerGuard(p, gripX + 10, 47, 11, 6, f.metal);
    Metal(p, Box(x0 + length, 37, micro ? 6 : 9, 5), f.metal.darker(120)); // barrel
    Body(p, Box(x0 + 4, 30, 4, 3), f.metal.darker(150));
    Body(p, Box(x0 + length - 6, 30, 3, 3), f.metal.darker(150));
}

void Broomhandle(QPainter& p, const Thing& t, Dice&) {
    const Finish f = PickFinish(t, false);
    Shadow(p, {10, 78, 84, 10});
    QPainterPath grip;
    grip.moveTo(18, 46);
    grip.lineTo(30, 46);
    grip.lineTo(28, 74);
    grip.cubicTo(26, 86, 8, 86, 10, 74);
    grip.closeSubpath();
    // The grip is this brown whatever PickFinish returned, so the finish supplies only the metal
    // here.
    Furniture(p, grip, QColor(118, 66, 34));
    Metal(p, Box(38, 46, 12, 18, 1), f.metal.darker(110), true); // magazine ahead of the trigger
    Metal(p, Box(16, 36, 40, 11, 2), f.metal);
    Metal(p, Box(56, 38, 34, 5, 1), f.metal);
    TriggerGuard(p, 28, 47, 10, 7, f.metal);
    p.save();
    p.setPen(QPen(f.metal.darker(140), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(14, 37), 3, 3); // ring hammer
    p.restore();
    Body(p, Box(86, 35, 2.5, 3), f.metal.darker(150));
}

enum class Stock { Wood, Polymer, Skeleton, Wire, Bullpup, Spade };
enum class Magazine { Curved, Straight, Box, Drum, Top, Belt };
enum class Sight { Iron, CarryHandle, Scope, Optic };

// A description of the gun, filled in by Rifle and drawn by DrawLongGun. The defaults make a plain
// rifle, so a branch sets only what differs.
struct LongGun {
    Stock stock = Stock::Polymer;
    Magazine magazine = Magazine::Straight;
    Sight sight = Sight::Iron;
    double barrel = 16;   // beyond the handguard
    double receiver = 30; // receiver length
    bool woodHandguard = false, bipod = false, tripod = false, jacket = false, heavy = false;
};

// Composes a long gun from its parts; the receiver starts at x0.
void DrawLongGun(QPainter& p, const LongGun& g, Finish f) {
    // The underside comes to 54 on a heavy gun and 53 on others.
    const double y = g.heavy ? 42 : 44, h = g.heavy ? 12 : 9; // receiver top and height
    // The start leaves room for what lies behind the receiver: a shoulder stock back to about x 3,
    // or spade grips reaching 14 units back. A bullpup's body surrounds its receiver, so it can
    // start at 10.
    const double x0 = g.stock == Stock::Bullpup ? 10 : (g.stock == Stock::Spade ? 22 : 28);
    const double rx1 = x0 + g.receiver, guard = g.jacket ? 24 : 18;
    // The cap keeps long barrels inside the picture. A barrel of 36 on a default receiver would
    // end at 28 + 30 + 18 + 36 = 112 and is cut to 97. Receiver and guard together must end before
    // 97, or the barrel's width turns negative.
    const double muzzle = std::min(97.0, rx1 + guard + g.barrel);
    Shadow(p, {6, 80, 90, 10});
    // A part that must be wood uses the picked furniture if that is a brown, otherwise this fixed
    // one, so a wooden stock never comes out grey or olive.
    const QColor wood = IsWood(f.furniture) ? f.furniture : QColor(128, 74, 40);
    const QColor furniture = g.woodHandguard ? wood : f.furniture;
    // Supports under everything else.
    if (g.tripod) {
        Line(p, {rx1 - 4, y + h}, {rx1 - 16, 86}, QColor(50, 54, 46), 2.5);
        Line(p, {rx1 - 4, y + h}, {rx1 + 10, 86}, QColor(50, 54, 46), 2.5);
        Line(p, {rx1 - 4, y + h}, {x0 - 6, 84}, QColor(60, 64, 56), 2.5);
    }
    if (g.bipod) {
        // The legs hang from the capped muzzle, not from the nominal barrel length; with the
        // muzzle at 97 they start at 83 and stand at 75 and 89.
        Line(p, {muzzle - 14, y + h - 1}, {muzzle - 22, 80}, f.metal.darker(110), 1.8);
        Line(p, {muzzle - 14, y + h - 1}, {muzzle - 8, 80}, f.metal.darker(130), 1.8);
    }
    // Stock.
    const double gripX = g.stock == Stock::Bullpup ? x0 + 40 : x0 + 8;
    switch (g.stock) {
    case Stock::Wood:
    case Stock::Polymer: {
        // The butt end has fixed coordinates while the front follows x0, so moving x0 stretches or
        // squeezes the stock.
        const QPainterPath stock = Path(
            {{x0, y}, {x0 + 2, y + h}, {x0 - 8, y + h + 4}, {5, y + h + 10}, {4, y + 1}, {x0 - 10, y + 2}});
        Furniture(p, stock, g.stock == Stock::Wood ? wood : f.furniture);
        Body(p, Box(3, y, 3, h + 10, 1), QColor(30, 30, 30)); // butt plate
        break;
    }
    case Stock::Skeleton: {
        QPainterPath stock = Path({{x0, y}, {x0, y + h}, {6, y + h + 9}, {5, y + 1}});
        stock.addPath(Path({{x0 - 6, y + 3.5}, {12, y + 3.5}, {11, y + h + 3}, {x0 - 6, y + h - 1}}));
        // Under odd-even fill the inner outline becomes a hole, and because Texture clips to the
        // same path, the pattern stays out of it too.
        stock.setFillRule(Qt::OddEvenFill);
        Furniture(p, stock, f.furniture);
        break;
    }
    case Stock::Wire:
        p.save();
        p.setPen(QPen(f.metal.lighter(120), 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{x0, y + 2}, {8, y + 3}, {8, y + h + 8}, {x0, y + h}}));
        p.restore();
        break;
    case Stock::Bullpup: {
        // The body reaches 44 units forward, past the default receiver's 30 and under the
        // handguard. It also extends above and below the receiver, so it still frames the metal
        // painted over it.
        QPainterPath body;
        body.moveTo(x0 + 44, y - 1);
        body.lineTo(x0 + 2, y - 1);
        body.quadTo(x0 - 4, y + 6, x0, y + h + 10);
        body.lineTo(x0 + 36, y + h + 4);
        body.lineTo(x0 + 44, y + h);
        body.closeSubpath();
        Furniture(p, body, f.furniture);
        break;
    }
    case Stock::Spade:
        Line(p, {x0, y + 2}, {x0 - 10, y - 2}, f.metal.darker(120), 2.5);
        Line(p, {x0, y + h - 2}, {x0 - 10, y + h + 2}, f.metal.darker(120), 2.5);
        Body(p, Box(x0 - 14, y - 4, 5, 8, 2), QColor(40, 40, 40));
        Body(p, Box(x0 - 14, y + h - 2, 5, 8, 2), QColor(40, 40, 40));
        break;
    }
    // Magazine: where and what shape tells the kind.
    const double magX = g.stock == Stock::Bullpup ? x0 + 18 : x0 + g.receiver * 0.55;
    const QColor magColour = f.metal.darker(110);
    // On a bullpup the magazine sits at x0 + 18, behind the grip at x0 + 40. Elsewhere it hangs at
    // 0.55 of the receiver, ahead of the grip: 44.5 against 36 for a default gun.
    switch (g.magazine) {
    case Magazine::Curved: {
        QPainterPath mag;
        mag.moveTo(magX, y + h);
        mag.lineTo(magX + 9, y + h);
        mag.quadTo(magX + 12, y + h + 14, magX + 20, y + h + 24);
        mag.lineTo(magX + 12, y + h + 28);
        mag.quadTo(magX + 3, y + h + 16, magX, y + h);
        Metal(p, mag, magColour, true);
        break;
    }
    case Magazine::Straight:
        Metal(p, Path({{magX, y + h}, {magX + 8, y + h}, {magX + 10, y + h + 22}, {magX + 2, y + h + 23}}),
              magColour, true);
        break;
    case Magazine::Box: Body(p, Box(magX - 4, y + h, 16, 14, 2), QColor(70, 78, 52)); break;
    case Magazine::Drum: Metal(p, Oval(magX - 4, y + h - 2, 18, 18), magColour); break;
    // The one magazine that rises from the receiver's top edge y instead of hanging from its
    // underside.
    case Magazine::Top: {
        QPainterPath mag;
        mag.moveTo(magX, y);
        mag.quadTo(magX + 4, y - 14, magX + 14, y - 22);
        mag.lineTo(magX + 20, y - 18);
        mag.quadTo(magX + 12, y - 10, magX + 10, y);
        Metal(p, mag, magColour, true);
        break;
    }
    case Magazine::Belt:
        Body(p, Box(magX - 14, y + h + 2, 16, 14, 1), QColor(76, 84, 56)); // ammunition can
        // Four rounds, each starting 2 units above the underside. The receiver painted later hides
        // that part, so the belt seems to come out of it.
        for (double x = magX - 2; x < magX + 8; x += 2.5)
            Body(p, Box(x, y + h - 2, 1.8, 5), QColor(200, 160, 60));
        break;
    }
    // Pistol grip and trigger guard.
    if (g.stock != Stock::Spade) {
        Furniture(
            p, Path({{gripX, y + h}, {gripX + 7, y + h}, {gripX + 4, y + h + 16}, {gripX - 4, y + h + 15}}),
            f.furniture);
        TriggerGuard(p, gripX + 7, y + h, 10, 5, f.metal);
    }
    // Receiver, handguard, barrel.
    Metal(p, Box(x0, y, g.receiver, h, 1.5), f.metal);
    Body(p, Box(x0 + g.receiver * 0.35, y + 1.5, 8, 3, 0.5), QColor(20, 20, 22));
    // A jacket replaces the handguard, so woodHandguard has no effect with it. Its length of 24
    // takes five holes, where the plain guard of 18 takes four slots.
    if (g.jacket) {
        Metal(p, Box(rx1, y + 1, guard, h - 2, 1), f.metal.darker(105));
        for (double x = rx1 + 3; x < rx1 + guard - 2; x += 4)
            Body(p, Oval(x, y + h / 2 - 1.5, 2.5, 3), QColor(15, 15, 15));
    } else {
        const QPainterPath hand =
            Path({{rx1, y}, {rx1 + guard, y + 1.5}, {rx1 + guard, y + h - 1}, {rx1, y + h}});
        Furniture(p, hand, furniture);
        if (!g.woodHandguard)
            for (double x = rx1 + 3; x < rx1 + guard - 2; x += 4)
                Body(p, Box(x, y + 2.5, 2, h - 5, 0.8), QColor(20, 20, 22));
    }
    const double bore = g.heavy ? 4 : 3;
    // Barrel and flash hider are centred on the receiver's mid-height. With a barrel of 0 this box
    // has no width and the hider lies over the last 5 units of the guard.
    Metal(p, Box(rx1 + guard, y + h / 2 - bore / 2, muzzle - rx1 - guard, bore), f.metal.darker(110));
    Metal(p, Box(muzzle - 5, y + h / 2 - bore / 2 - 0.8, 5, bore + 1.6, 0.5),
          f.metal.darker(140)); // flash hider
    if (g.stock != Stock::Bullpup)
        Line(p, {rx1 + guard, y + 1}, {rx1 + guard + 8, y + 1}, f.metal.darker(120), 1.5); // gas tube
    // Sights.
    switch (g.sight) {
    case Sight::Iron:
        Body(p, Box(rx1 + guard + 4, y - 4, 2, 5), f.metal.darker(140));
        Body(p, Box(x0 + 4, y - 3, 5, 3), f.metal.darker(140));
        break;
    case Sight::CarryHandle:
        p.save();
        p.setPen(QPen(f.metal.darker(110), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF(
            {{x0 + 4, y}, {x0 + 6, y - 7}, {x0 + g.receiver - 4, y - 7}, {x0 + g.receiver - 2, y}}));
        p.restore();
        Body(p,
             Path({{rx1 + guard + 1, y},
                   {rx1 + guard + 4, y - 8},
                   {rx1 + guard + 6, y - 8},
                   {rx1 + guard + 7, y}}),
             f.metal.darker(120));
        break;
    case Sight::Scope: {
        // A bullpup's scope sits further forward on the gun, at x 26 to 56, against 30 to 60 on a
        // gun with a stock.
        const double sx = g.stock == Stock::Bullpup ? x0 + 16 : x0 + 2, sw = 30;
        Body(p, Box(sx + 10, y - 4, 3, 4), QColor(30, 30, 30));
        Body(p, Box(sx + sw - 12, y - 4, 3, 4), QColor(30, 30, 30));
        Metal(p,
              Path({{sx, y - 12},
                    {sx + 6, y - 10},
                    {sx + sw - 6, y - 10},
                    {sx + sw, y - 12.5},
                    {sx + sw, y - 3.5},
                    {sx + sw - 6, y - 6},
                    {sx + 6, y - 6},
                    {sx, y - 4}}),
              QColor(40, 40, 44));
        Glass(p, Oval(sx + sw - 1.5, y - 12, 2.5, 8), QColor(80, 130, 160));
        break;
    }
    case Sight::Optic:
        Metal(p, Box(x0 + 6, y - 8, 16, 8, 2), QColor(40, 40, 44));
        Glass(p, Box(x0 + 20, y - 7, 2, 6), QColor(160, 60, 60));
        break;
    }
}

// Turns the name into a LongGun. The first matching test wins, so a name that fits two branches
// takes the upper one, and moving a branch can change pictures.
void Rifle(QPainter& p, const Thing& t, Dice& dice) {
    const std::string& n = t.name;
    const Finish f = PickFinish(t, true);
    LongGun g;
    // Rolled before the name tests, so branches that set no barrel, such as AK, keep this length.
    // The bullpup branch with AUG rolls a second time.
    g.barrel = dice.Range(12, 20);
    if (Named(n, "AK")) {
        g.stock = Named(n, "104") ? Stock::Polymer : Stock::Wood;
        g.magazine = Magazine::Curved;
        g.woodHandguard = !Named(n, "104");
    } else if (Named(n, "M-70")) {
        g.stock = Stock::Wire, g.magazine = Magazine::Curved, g.woodHandguard = true;
    } else if (Named(n, "M-16")) {
        g.stock = Stock::Polymer, g.sight = Sight::CarryHandle, g.barrel = 20;
    } else if (Named(n, "G36")) {
        g.stock = Stock::Skeleton, g.sight = Sight::CarryHandle, g.barrel = 8;
    } else if (Named(n, "UMP") || Named(n, "UZI")) {
        // UZI names arrive here only outside subcategory 1, where PaintSmallArm sends them to
        // MachinePistol.
        g.stock = Named(n, "UZI") ? Stock::Wood : Stock::Skeleton, g.receiver = 26, g.barrel = 4;
        g.magazine = Magazine::Straight;
    } else if (Named(n, "53")) {
        g.stock = Stock::Wire, g.magazine = Magazine::Curved, g.sight = Sight::Optic, g.barrel = 6;
    } else if (Named(n, "AUG") || Named(n, "SA80") || Named(n, "Type 95") || Named(n, "Valmet")) {
        g.stock = Stock::Bullpup;
        g.sight = Named(n, "AUG") ? Sight::Scope : (Named(n, "SA80") ? Sight::Optic : Sight::CarryHandle);
        g.magazine = Named(n, "Type 95") ? Magazine::Curved : Magazine::Straight;
        g.barrel = dice.Range(22, 30);
    } else if (Named(n, "AS ")) {
        // With no barrel beyond the jacket, the gun ends at 28 + 30 + 24 = 82.
        g.stock = Stock::Skeleton, g.jacket = true, g.barrel = 0, g.sight = Sight::Optic;
    } else if (Named(n, "Sako") || Named(n, "TIGR")) {
        g.stock = Named(n, "TIGR") ? Stock::Skeleton : Stock::Polymer;
        g.sight = Sight::Scope, g.barrel = 36, g.bipod = Named(n, "Sako"), g.magazine = Magazine::Straight;
        g.woodHandguard = Named(n, "TIGR");
    } else if (Named(n, "Vektor")) {
        g.stock = Stock::Wire, g.magazine = Magazine::Curved, g.sight = Sight::CarryHandle;
    } else if (Named(n, "Browning")) {
        // The spade stock starts the receiver at 22, so the muzzle would fall at 22 + 30 + 24 + 22
        // = 98 and is capped to 97.
        g.stock = Stock::Spade, g.magazine = Magazine::Belt, g.tripod = true, g.jacket = true, g.heavy = true;
        g.barrel = 22;
    } else if (Named(n, "QBB")) {
        g.stock = Stock::Bullpup, g.magazine = Magazine::Drum, g.bipod = true, g.barrel = 30,
        g.sight = Sight::CarryHandle;
    } else if (Named(n, "249")) {
        g.stock = Stock::Polymer, g.magazine = Magazine::Box, g.bipod = true, g.heavy = true, g.barrel = 18;
    } else if (Named(n, "Fedorov")) {
        g.stock = Stock::Wood, g.magazine = Magazine::Curved, g.woodHandguard = true, g.bipod = true;
    } else if (Named(n, "Bombay")) {
        g.stock = Stock::Wood, g.magazine = Magazine::Top, g.bipod = true, g.barrel = 22, g.heavy = true;
    } else {
        // Unlisted names go by subcategory: from 6 up a wooden stock, box magazine and bipod,
        // below that polymer and a curved magazine, with a scope for 3 alone.
        g.stock = t.subcategory >= 6 ? Stock::Wood : Stock::Polymer;
        g.magazine = t.subcategory >= 6 ? Magazine::Box : Magazine::Curved;
        g.bipod = t.subcategory >= 6;
        g.sight = t.subcategory == 3 ? Sight::Scope : Sight::Iron;
    }
    DrawLongGun(p, g, f);
}

} // namespace

// Subcategory 1 is split by name, with Pistol as the fallback; all other guns except the launcher
// go to Rifle.
void PaintSmallArm(QPainter& p, const Thing& t, Dice& dice) {
    if (t.subcategory == 1) {
        if (Named(t.name, "S&W")) return Revolver(p, t, dice);
        if (Named(t.name, "UZI") || Named(t.name, "Skorpion")) return MachinePistol(p, t);
        if (Named(t.name, "Mauser")) return Broomhandle(p, t, dice);
        return Pistol(p, t);
    }
    // This must come before Rifle, whose fallback would draw an unlisted name in subcategory 8 as
    // a wooden-stocked gun on a bipod.
    if (t.subcategory == 8) return PaintLauncher(p, t, dice);
    Rifle(p, t, dice);
}

// The thing itself is ignored: the shape is fixed and only the dice choose between two tube
// colours.
void PaintLauncher(QPainter& p, const Thing&, Dice& dice) {
    const QColor tube = dice.Below(2) ? QColor(84, 94, 60) : QColor(110, 112, 96);
    Shadow(p, {6, 78, 90, 10});
    Body(p, Box(38, 50, 8, 18, 2), QColor(40, 40, 40));  // grip
    Body(p, Box(58, 50, 12, 10, 2), QColor(60, 60, 56)); // battery unit
    TriggerGuard(p, 44, 50, 9, 6, QColor(60, 60, 60));
    // The tube's underside is at 51 and covers the top unit of the grip and battery unit, which
    // start at 50, so they look attached.
    Body(p, Box(8, 38, 80, 13, 5), tube);
    Body(p, Path({{82, 36}, {94, 33}, {94, 56}, {82, 53}}), tube.darker(115)); // flared mouth
    Body(p, Box(4, 37, 8, 15, 2), tube.darker(130));
    // Three bands, at x 22, 42 and 62; the next would be 82, under the flared mouth.
    for (double x = 22; x < 80; x += 20) Line(p, {x, 38.5}, {x, 50.5}, QColor(230, 200, 60, 200), 1.2);
    Metal(p, Box(46, 28, 14, 8, 2), QColor(50, 50, 54)); // sight
    Glass(p, Box(58, 29, 2, 6), QColor(90, 140, 170));
    // Bridges the gap between the sight's base at 36 and the tube's top at 38, so the sight
    // doesn't float.
    Line(p, {48, 36}, {48, 38}, QColor(40, 40, 40), 2);
}
