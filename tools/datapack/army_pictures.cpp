// The army's vehicles in profile, facing right, on the studio floor: wheeled
// jeeps and armoured cars, tracked carriers, the tank, and the air defence
// with its missiles, guns and radars. Camouflage and the weapon on top vary
// the types of one subcategory.
#include "thing_kinds.h"

using namespace thing_paint;

namespace {

// Qt's y axis grows downward, so smaller numbers are higher on the picture. Wheels and Tracks take
// their bottom edge from Ground, but their callers pass track tops such as 70 and belly heights
// such as 72 as plain numbers, so moving Ground alone would stretch the tracks and pull wheels
// away from hulls.
constexpr double Ground = 84;

// Mount switches over these values without a default, so a new weapon draws nothing until it gets
// its own case there.
enum class Weapon {
    None,
    MachineGun,
    Cannon,
    Gun,
    ShortGun,
    Mortar,
    MissileBox,
    MissileRail,
    Tubes,
    TwinAA,
    Missiles3
};

// Fills the band from top down to Ground. The corner radius is half the height, which makes both
// ends half circles, and r leaves one unit between a wheel and the band's edge. With top 70 the
// band is 14 high, r is 6 and the wheel centres lie at y 77.
void Tracks(QPainter& p, double x0, double x1, double top, int wheels) {
    const double bottom = Ground, r = (bottom - top) / 2 - 1;
    Body(p, Box(x0, top, x1 - x0, bottom - top, (bottom - top) / 2), QColor(46, 44, 40));
    for (double x = x0 + 4; x < x1 - 3; x += 3.2)
        Line(p, {x, bottom - 1.2}, {x + 1.4, bottom - 1.2}, QColor(110, 108, 100), 1.4);
    // Spreads the centres evenly from x0 + r + 1 to x1 - r - 1. For x0 18, x1 72, r 6 and four
    // wheels the step is 40 / 3, giving 25, 38.3, 51.7 and 65. The max keeps a single wheel from
    // dividing by zero.
    const double step = (x1 - x0 - 2 * r - 2) / std::max(1, wheels - 1);
    for (int i = 0; i < wheels; ++i)
        Wheel(p, {x0 + r + 1 + i * step, top + r + 1}, r * (i == 0 || i == wheels - 1 ? 0.8 : 0.95),
              QColor(90, 96, 80));
}

// Here x0 and x1 are the centres of the first and last axle, not outer edges as in Tracks. One
// axle gets step 0 and sits at x0. Centring at Ground - r makes a tyre of any radius just touch
// the ground.
void Wheels(QPainter& p, double x0, double x1, int axles, double r) {
    const double step = axles > 1 ? (x1 - x0) / (axles - 1) : 0;
    for (int i = 0; i < axles; ++i) Wheel(p, {x0 + i * step, Ground - r}, r, QColor(100, 104, 92));
}

// A weapon on the roof at (x, roof).
void Mount(QPainter& p, Weapon w, double x, double roof, const Paint& paint, Dice& dice) {
    // Heights below are written as roof minus something, which means above the roof, and barrels
    // point right, towards the vehicle's front.
    const QColor gun(52, 54, 50);
    switch (w) {
    case Weapon::None: break;
    case Weapon::MachineGun:
        Body(p, Box(x - 4, roof - 5, 9, 5, 1.5), paint.base.darker(120));
        Metal(p, Box(x + 2, roof - 5, 16, 2), gun);
        Body(p, Box(x - 2, roof - 9, 4, 4), gun);
        break;
    case Weapon::Cannon:
        Body(p, Path({{x - 12, roof}, {x - 10, roof - 9}, {x + 10, roof - 9}, {x + 14, roof}}), paint, dice);
        Metal(p, Box(x + 13, roof - 6, 24, 2.2), gun);
        break;
    case Weapon::Gun:
    case Weapon::ShortGun: {
        const bool shortGun = w == Weapon::ShortGun;
        Body(p,
             Path({{x - 18, roof},
                   {x - 16, roof - 11},
                   {x + 10, roof - 12},
                   {x + 20, roof - 5},
                   {x + 18, roof}}),
             paint, dice);
        // The short gun shares this turret and differs only in its barrel, whose tip reaches x +
        // 40 instead of x + 58. The extractor starts 45% along whichever length is chosen, and is
        // 2 thicker and starts 1 higher, so it stays centred on the barrel.
        const double length = shortGun ? 22 : 40;
        Metal(p, Box(x + 18, roof - 8, length, shortGun ? 4 : 3.2), gun);
        Metal(p, Box(x + 18 + length * 0.45, roof - 9, 7, shortGun ? 6 : 5.2, 2), gun); // fume extractor
        Body(p, Box(x - 8, roof - 15, 8, 3, 1), paint.base.darker(130));                // cupola
        break;
    }
    case Weapon::Mortar:
        Body(p, Box(x - 12, roof - 12, 26, 12, 2), paint, dice);
        Metal(p, Path({{x + 6, roof - 10}, {x + 24, roof - 24}, {x + 27, roof - 21}, {x + 10, roof - 6}}),
              gun);
        // The second barrel is the first one's outline moved 2 back and 4 down. Being drawn later,
        // it overlaps the first and reads as the nearer of the pair.
        Metal(p, Path({{x + 4, roof - 6}, {x + 22, roof - 20}, {x + 25, roof - 17}, {x + 8, roof - 2}}), gun);
        break;
    case Weapon::MissileBox: {
        Line(p, {x - 8, roof}, {x + 2, roof - 10}, gun, 3);
        // Moves the origin to the box's lower rear corner, then turns about it. Positive angles
        // turn clockwise in Qt, so -30 lifts the front end by 20 over the box's length of 40.
        // Without the restore, everything drawn afterwards would be tilted too.
        p.save();
        p.translate(x - 14, roof - 6);
        p.rotate(-30);
        Body(p, Box(0, -16, 40, 16, 1), paint.base.darker(110));
        // Tube mouths at y -13, -9.4, -5.8 and -2.2, all within the box's height of 16.
        for (int i = 0; i < 4; ++i) Body(p, Disc({39, -13.0 + i * 3.6}, 1.4), QColor(30, 30, 30));
        Line(p, {0, -8}, {40, -8}, QColor(0, 0, 0, 90));
        p.restore();
        break;
    }
    case Weapon::MissileRail: {
        Line(p, {x - 10, roof}, {x, roof - 8}, gun, 3);
        p.save();
        p.translate(x - 6, roof - 8);
        p.rotate(-35);
        Metal(p, Box(-4, 0, 40, 3), gun);
        QPainterPath missile;
        missile.moveTo(-8, -4);
        missile.lineTo(34, -4);
        // The control point is not on the curve: the nose ends halfway towards it, at x 39 rather
        // than 44.
        missile.quadTo(44, -2.5, 34, -1);
        missile.lineTo(-8, -1);
        missile.closeSubpath();
        Metal(p, missile, QColor(210, 212, 205));
        Body(p, Path({{-8, -4}, {-14, -9}, {-2, -4}}), QColor(190, 190, 184));
        Body(p, Path({{14, -4}, {10, -8}, {20, -4}}), QColor(190, 190, 184));
        // The band has exactly the body's height, -4 to -1, and ends at x 34 where the nose starts
        // to curve, so it doesn't stick out past the outline.
        Body(p, Box(30, -4, 4, 3), QColor(200, 50, 40));
        p.restore();
        break;
    }
    case Weapon::Tubes:
        // Tubes 8 wide at a pitch of 9 leave a gap of 1. Each is a step darker than the one behind
        // it, 105, 113 and 121, which keeps them apart to the eye.
        for (int i = 0; i < 3; ++i)
            Metal(p, Box(x - 12 + i * 9, roof - 34, 8, 34, 2), paint.base.darker(105 + i * 8), true);
        break;
    case Weapon::TwinAA:
        Body(p, Box(x - 14, roof - 14, 28, 14, 3), paint, dice);
        Metal(p, Box(x + 12, roof - 12, 34, 2.2), gun);
        Metal(p, Box(x + 12, roof - 7, 34, 2.2), gun);
        Line(p, {x - 6, roof - 14}, {x - 6, roof - 22}, gun, 1.8);
        // The dish reaches down to roof - 21 and the mast up to roof - 22, so they overlap by 1
        // and show no gap.
        Metal(p, Oval(x - 16, roof - 30, 20, 9), QColor(170, 172, 168)); // search radar
        break;
    case Weapon::Missiles3:
        for (int i = 0; i < 3; ++i) {
            // Saving and restoring inside the loop starts each missile from the untilted frame;
            // otherwise the turns and offsets would add up. Each one sits 8 further forward and 3
            // higher than the last.
            p.save();
            p.translate(x - 12 + i * 8, roof - 4 - i * 3);
            p.rotate(-28);
            QPainterPath missile;
            missile.moveTo(0, -3);
            missile.lineTo(28, -3);
            missile.quadTo(34, 0, 28, 3);
            missile.lineTo(0, 3);
            missile.closeSubpath();
            Metal(p, missile, QColor(205, 208, 200));
            Body(p, Path({{0, -3}, {-4, -7}, {4, -3}}), QColor(180, 184, 176));
            p.restore();
        }
        break;
    }
}

// A hull over wheels: boat nose, flat roof, glass for the lighter ones.
void WheeledHull(QPainter& p, double x0, double x1, double roof, double belly, double nose, bool windows,
                 const Paint& paint, Dice& dice) {
    // nose is the length of the sloping front, so the flat roof ends at x1 - nose. The tip lies
    // 45% of the hull height above the belly: roof 46 and belly 72 put it at y 60.3.
    const QPainterPath hull = Path({{x0, belly},
                                    {x0, roof + 4},
                                    {x0 + 3, roof},
                                    {x1 - nose, roof},
                                    {x1, belly - (belly - roof) * 0.45},
                                    {x1 - 3, belly}});
    Body(p, hull, paint, dice);
    Line(p, {x0 + 2, belly - 3}, {x1 - 4, belly - 3}, QColor(0, 0, 0, 70));
    // The pane must stay behind the sloping front. At its lower edge, 40% down the hull, the slope
    // has reached x1 - 0.27 * nose, while the glass stops at x1 - 0.35 * nose. With x1 94 and nose
    // 22 that is 86.3 against 88.
    if (windows)
        Glass(p, Path({{x1 - nose - 14, roof + 2},
                       {x1 - nose - 1, roof + 2},
                       {x1 - nose * 0.35, roof + (belly - roof) * 0.4},
                       {x1 - nose - 14, roof + (belly - roof) * 0.4}}));
    // Hatches and a door line.
    Line(p, {x0 + (x1 - x0) * 0.4, roof + 3}, {x0 + (x1 - x0) * 0.4, belly - 5}, QColor(0, 0, 0, 80));
    Body(p, Box(x0 + 6, roof + 4, 6, 5, 1), paint.base.darker(125));
}

// Call this after Tracks with the same track top. Hull and skirt reach 4 and 5 below that line and
// have to cover the upper edge of the band. The boxy form keeps its roof flat to 16 from the
// front; the other starts sloping 26 from it.
void TrackedHull(QPainter& p, double x0, double x1, double roof, double trackTop, const Paint& paint,
                 Dice& dice, bool boxy) {
    const QPainterPath hull = boxy ? Path({{x0, trackTop + 4},
                                           {x0, roof},
                                           {x1 - 16, roof},
                                           {x1, trackTop - 2},
                                           {x1 - 2, trackTop + 4}})
                                   : Path({{x0, trackTop + 4},
                                           {x0 + 2, roof + 2},
                                           {x1 - 26, roof},
                                           {x1, trackTop - 1},
                                           {x1 - 2, trackTop + 4}});
    Body(p, hull, paint, dice);
    Body(p, Box(x0 + 2, trackTop - 1, x1 - x0 - 6, 6, 1), paint.base.darker(118)); // side skirt
}

void Light(QPainter& p, const Thing& t, Dice& dice, Paint paint) {
    const std::string& n = t.name;
    // The one tracked vehicle in this group, so it is finished here before the wheeled
    // measurements are worked out.
    if (Named(n, "Wiesel")) {
        Shadow(p, {14, 78, 72, 12});
        Tracks(p, 18, 72, 70, 4);
        TrackedHull(p, 16, 78, 56, 70, paint, dice, false);
        Mount(p, Weapon::Cannon, 44, 56, paint, dice);
        return;
    }
    const bool open =
        Named(n, "LandRover") || Named(n, "PinzGauer") || Named(n, "Wolf") || Named(n, "Hummer");
    const bool tall =
        Named(n, "Dingo") || Named(n, "Saxon") || Named(n, "Eagle") || Named(n, "MRAV") || Named(n, "Cobra");
    // A lower number is a higher roof: the hull is 32 high for the tall ones, 24 for the open ones
    // and 20 for the rest.
    const double roof = tall ? 40 : (open ? 46 : 50), belly = tall ? 72 : 70;
    const int axles = Named(n, "PinzGauer") || Named(n, "MRAV") ? 3 : 2;
    const double r = tall ? 9 : 8.5;
    Shadow(p, {8, 78, 86, 12});
    if (open) {
        // Bonnet, cab with glass and a canvas or hard top.
        Body(p,
             Path({{10, belly}, {10, roof + 2}, {56, roof}, {62, roof + 10}, {90, roof + 12}, {92, belly}}),
             paint, dice);
        Glass(p, Path({{44, roof + 2}, {55, roof + 1.5}, {60, roof + 10}, {44, roof + 10}}));
        Glass(p, Path({{28, roof + 2}, {41, roof + 2}, {41, roof + 10}, {28, roof + 10}}));
        Body(p, Box(86, roof + 13, 6, 5, 1), QColor(60, 60, 60));                   // grille
        // Lies inside the grille's box and must be drawn after it to be seen.
        Body(p, Box(88, roof + 13, 3, 3, 1), QColor(240, 230, 180));                // lamp
        if (Named(n, "LandRover")) Wheel(p, {80, roof + 8}, 5, QColor(90, 90, 80)); // spare on the bonnet
        if (Named(n, "HHV") || Named(n, "Hummer 3")) Mount(p, Weapon::MachineGun, 34, roof, paint, dice);
    } else {
        WheeledHull(p, 10, 92, roof, belly, tall ? 18 : 26, true, paint, dice);
        if (Named(n, "Fennek")) {
            Line(p, {40, roof}, {40, roof - 18}, QColor(60, 60, 60), 2);
            Metal(p, Box(34, roof - 26, 12, 8, 2), QColor(80, 84, 80)); // sensor head
        } else if (dice.Below(3) > 0) {
            // The roll shifts the gun along the roof. The same dice is passed on by reference, so
            // adding or removing a roll here can change the antenna's length below.
            Mount(p, Weapon::MachineGun, 36 + dice.Below(12), roof, paint, dice);
        }
    }
    Wheels(p, 26, 76, axles, r);
    if (axles == 3) Wheel(p, {44, Ground - r}, r, QColor(100, 104, 92));
    // Starts 2 below the roof line so that its foot meets the hull.
    Line(p, {14, roof + 2}, {14, roof - 14 - dice.Below(10)}, QColor(40, 40, 40), 1); // whip antenna
}

void Heavy(QPainter& p, const Thing& t, Dice& dice, Paint paint) {
    const std::string& n = t.name;
    const bool tracked = Named(n, "M113") || Named(n, "VCC") || Named(n, "Bradley") || Named(n, "Warrior") ||
                         Named(n, "Scorpion") || Named(n, "Spartan") || Named(n, "Dardo") ||
                         Named(n, "PT-76") || Named(n, "Hagglunds") || Named(n, "AMOS B") || Named(n, "ATM");
    // Only a default: the tests below overwrite it in turn and the last match wins. A name
    // matching both "Bradley" and "Bradley M3" goes from Cannon to MissileBox, so the narrower
    // test must stay later. Rolling before any name is looked at keeps the number of rolls here
    // the same for every name.
    Weapon w = dice.Below(2) ? Weapon::Cannon : Weapon::MachineGun;
    if (Named(n, "Centauro")) w = Weapon::Gun;
    if (Named(n, "Scorpion") || Named(n, "PT-76")) w = Weapon::ShortGun;
    if (Named(n, "Bradley") || Named(n, "Warrior") || Named(n, "Dardo") || Named(n, "LAV 25") ||
        Named(n, "BTR-80") || Named(n, "BTR-3"))
        w = Weapon::Cannon;
    if (Named(n, "M113") || Named(n, "Spartan") || Named(n, "VCC") || Named(n, "BTR-40"))
        w = Weapon::MachineGun;
    if (Named(n, "AMOS")) w = Weapon::Mortar;
    if (Named(n, "Bradley M3")) w = Weapon::MissileBox;
    Shadow(p, {6, 78, 90, 12});
    // Leaves before the general tracked branch, which its name would also match, and carries no
    // weapon, so w goes unused. The line at y 66 bridges the gap from 44 to 52 between the two
    // cars.
    if (Named(n, "Hagglunds")) { // two articulated tracked cars
        Tracks(p, 6, 44, 72, 3);
        Tracks(p, 52, 92, 72, 3);
        Body(p, Box(6, 52, 38, 20, 3), paint, dice);
        Body(p, Path({{52, 72}, {52, 50}, {80, 50}, {92, 62}, {92, 72}}), paint, dice);
        Glass(p, Path({{80, 52}, {84, 52}, {90, 61}, {80, 61}}));
        Line(p, {44, 66}, {52, 66}, QColor(40, 40, 40), 2.5);
        return;
    }
    if (tracked) {
        const bool small = Named(n, "Scorpion") || Named(n, "Spartan");
        const double x0 = small ? 14 : 8, x1 = small ? 84 : 90,
                     roof = Named(n, "M113") || Named(n, "VCC") ? 44 : 52;
        Tracks(p, x0 + 2, x1 - 4, 70, small ? 5 : 6);
        TrackedHull(p, x0, x1, roof, 70, paint, dice, Named(n, "M113") || Named(n, "VCC"));
        // The weapon sits 42% of the way from rear to front, so it follows the hull's size: x 43.4
        // on the small hull and about 42.4 on the larger.
        Mount(p, w, x0 + (x1 - x0) * 0.42, roof, paint, dice);
        return;
    }
    const bool old = Named(n, "BTR-40") || Named(n, "BTR-1");
    // The old types are tested first, then the three-axle names, and whatever is left gets four.
    // Over the span from 18 to 80 four axles are 20.7 apart, which leaves room between tyres 15
    // across.
    const int axles = old ? 2
                          : (Named(n, "Pandur") || Named(n, "300") || Named(n, "Cougar") ||
                                     Named(n, "Grizzly") || Named(n, "Husky") || Named(n, "Bofors")
                                 ? 3
                                 : 4);
    WheeledHull(p, 6, 94, old ? 50 : 46, 72, 22, old, paint, dice);
    // Comes after the hull because the tyres reach up to y 69, 3 above the belly, and would
    // otherwise be partly covered.
    Wheels(p, 18, 80, axles, 7.5);
    Mount(p, w, 42, old ? 50 : 46, paint, dice);
    Line(p, {10, 46}, {8, 26.0 + dice.Below(8)}, QColor(40, 40, 40), 1);
}

// The thing itself is not used: all tanks share one outline and differ through the paint and the
// dice.
void Tank(QPainter& p, const Thing&, Dice& dice, Paint paint) {
    Shadow(p, {4, 78, 92, 12});
    Tracks(p, 6, 84, 66, 7);
    // Hull with its glacis, side skirts over the upper road wheels.
    Body(p, Path({{4, 68}, {6, 54}, {70, 54}, {90, 62}, {84, 68}}), paint, dice);
    // The band's top is at 66 and its inner wheels start at about 67.4, so a skirt from 64 to 72
    // hides the tops of both. It must therefore follow Tracks.
    Body(p, Box(8, 64, 74, 8, 1.5), paint.base.darker(112));
    for (double x = 18; x < 80; x += 12) Line(p, {x, 64.5}, {x, 71.5}, QColor(0, 0, 0, 70));
    Mount(p, Weapon::Gun, 38, 54, paint, dice);
    Metal(p, Box(18, 36, 8, 3), QColor(50, 50, 50)); // commander's gun
    Line(p, {14, 44}, {10, 18}, QColor(40, 40, 40), 1);
}

// Picks one of three carriers by name: the towed gun, a tracked hull, or a truck for everything
// else. The first two return early, so the truck code needs no test of its own.
void AirDefence(QPainter& p, const Thing& t, Dice& dice, Paint paint) {
    const std::string& n = t.name;
    Shadow(p, {4, 78, 92, 12});
    if (Named(n, "40-L")) { // a towed gun: carriage, shield and the long barrel raised
        Body(p, Box(14, 64, 70, 8, 2), paint, dice);
        Wheels(p, 22, 74, 2, 8);
        Body(p, Path({{34, 64}, {38, 46}, {60, 46}, {64, 64}}), paint, dice);
        // The barrel is drawn level and turned 40 degrees upward about (52, 50), a point on the
        // shield. The muzzle piece runs from 46 to 54, 2 past the barrel's end.
        p.save();
        p.translate(52, 50);
        p.rotate(-40);
        Metal(p, Box(0, -2, 52, 4), QColor(54, 56, 52));
        Body(p, Box(46, -3.5, 8, 7, 1), QColor(40, 40, 40));
        p.restore();
        return;
    }
    if (Named(n, "Gepard") || Named(n, "ROLAND") || Named(n, "SAM-6") || Named(n, "Croatal")) {
        Tracks(p, 8, 86, 70, 6);
        TrackedHull(p, 6, 90, 54, 70, paint, dice, false);
        // Names that reach the last choice are ROLAND and Croatal, the same two that get the radar
        // dish below.
        const Weapon w = Named(n, "Gepard") ? Weapon::TwinAA
                                            : (Named(n, "SAM-6") ? Weapon::Missiles3 : Weapon::MissileBox);
        Mount(p, w, 44, 54, paint, dice);
        if (Named(n, "ROLAND") || Named(n, "Croatal")) Metal(p, Oval(20, 34, 16, 8), QColor(170, 172, 168));
        return;
    }
    // The rest ride on a truck: cab ahead, the launcher on the bed.
    Body(p, Box(8, 58, 62, 12, 1), paint, dice);
    Body(p, Path({{70, 70}, {70, 46}, {84, 46}, {92, 58}, {92, 70}}), paint, dice);
    Glass(p, Path({{80, 48}, {84, 48}, {90, 57}, {80, 57}}));
    Wheels(p, 18, 82, 3, 8);
    // Wheels puts three axles at 18, 50 and 82; this one fills the middle of the rear gap, so the
    // bed rides on three wheels and the cab on one.
    Wheel(p, {34, Ground - 8}, 8, QColor(100, 104, 92));
    // The box launcher is the fallback for names not listed, and a later match replaces an earlier
    // one. The 58 passed to Mount is the top of the truck bed and must change with it.
    Weapon w = Weapon::MissileBox;
    if (Named(n, "SAM-2") || Named(n, "SAM-3")) w = Weapon::MissileRail;
    if (Named(n, "P-300")) w = Weapon::Tubes;
    if (Named(n, "Calcutta")) w = Weapon::Missiles3;
    Mount(p, w, 36, 58, paint, dice);
}

} // namespace

void PaintArmyVehicle(QPainter& p, const Thing& t, Dice& dice) {
    // Neighbours in the army take different schemes, facings and shades.
    const Variant v = VariantOf(t, 7);
    // The shade is applied to the scheme's base colour, so the scheme has to be chosen first.
    // Parts drawn with paint.base.darker then follow the shade as well.
    Paint paint = ArmyScheme(v.colour);
    paint.base = Shaded(paint.base, v.shade);
    // Has to come before any drawing, since a change to the painter affects only what is drawn
    // after it.
    Face(p, v);
    // Taken out before the switch because subcategory 1 would otherwise draw it as a vehicle. It
    // still gets the painter after Face, but not the paint prepared above.
    if (t.subcategory == 1 && Named(t.name, "Fliegerfaust")) return PaintLauncher(p, t, dice);
    switch (t.subcategory) {
    case 1: AirDefence(p, t, dice, paint); break;
    case 4: Light(p, t, dice, paint); break;
    case 6: Tank(p, t, dice, paint); break;
    // Any subcategory number not listed lands here, so a new one is drawn as a heavy vehicle until
    // it gets a case.
    default: Heavy(p, t, dice, paint); break;
    }
}
