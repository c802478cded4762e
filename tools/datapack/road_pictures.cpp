// The criminals' cars and the police's vehicles in profile, facing right, on
// a showroom floor: saloons, coupes and four-by-fours in deep gloss paint,
// the police in their livery with the light bar, and the police motorcycle.
#include "thing_kinds.h"

#include <QRadialGradient>

using namespace thing_paint;

namespace {

// The y the tyres stand on. Car wheel centres are placed at Floor - wheelR, so a radius of 8 puts
// the centre at y 72 and the tyre's foot at 80 whatever the wheel's size.
constexpr double Floor = 80;

enum class Style { Saloon, Coupe, FourByFour, Estate, Compact };

// The name tests run in order and the first match wins. The dice are rolled only when no name
// matches, so a named vehicle leaves the later rolls of Car unmoved. Saloon stands twice among the
// four fallbacks, which gives it two of the four places.
Style StyleOf(const Thing& t, Dice& dice) {
    if (Named(t.name, "Jeep")) return Style::FourByFour;
    if (Named(t.name, "Ford") || Named(t.name, "ACX")) return Style::Coupe;
    if (Named(t.name, "FEG") || Named(t.name, "SDU")) return Style::Compact;
    if (Named(t.name, "Audi") || Named(t.name, "Benz") || Named(t.name, "MBW")) return Style::Saloon;
    const Style police[] = {Style::Saloon, Style::Estate, Style::FourByFour, Style::Saloon};
    return police[dice.Below(4)];
}

// The outlines and the anchors that Car hangs its details on: front, back and the wheel positions
// are x, while roof is y. ShapeOf fills the fields by position, so their order here must match its
// lists.
struct Shape {
    QPainterPath body, glass;
    double front, back, roof, wheelR, frontWheel, backWheel;
};

// Each style needs a case here, as the doubles in Shape have no initial values. front, back and
// roof repeat the extremes of the body outline, so moving its points means changing them too: the
// saloon's body runs from x 5 to 95 with its roof at y 38.
Shape ShapeOf(Style s) {
    Shape c;
    const double sill = Floor - 7;
    switch (s) {
    case Style::Saloon:
        c = {Path({{6, sill},
                   {5, 54},
                   {12, 51},
                   {28, 50},
                   {38, 38},
                   {66, 38},
                   {76, 50},
                   {92, 53},
                   {95, 60},
                   {94, sill}}),
             Path({{31, 50}, {40, 40.5}, {64, 40.5}, {72, 50}}),
             95,
             5,
             38,
             8,
             78,
             22};
        break;
    case Style::Coupe:
        c = {Path({{6, sill},
                   {6, 56},
                   {20, 52},
                   {34, 51},
                   {46, 40},
                   {66, 40},
                   {80, 52},
                   {94, 56},
                   {96, 62},
                   {95, sill}}),
             Path({{37, 51}, {48, 42.5}, {64, 42.5}, {75, 51}}),
             96,
             6,
             40,
             8,
             80,
             22};
        break;
    case Style::FourByFour:
        c = {Path({{6, sill + 1}, {6, 36}, {10, 34}, {66, 34}, {76, 46}, {92, 48}, {95, 56}, {94, sill + 1}}),
             Path({{12, 37}, {64, 37}, {72, 46}, {12, 46}}),
             95,
             6,
             34,
             9.5,
             76,
             24};
        break;
    case Style::Estate:
        c = {Path({{6, sill}, {6, 42}, {12, 38}, {64, 38}, {74, 50}, {92, 53}, {95, 60}, {94, sill}}),
             Path({{12, 41}, {62, 41}, {70, 50}, {12, 50}}),
             95,
             6,
             38,
             8,
             78,
             22};
        break;
    case Style::Compact:
        c = {Path({{10, sill},
                   {10, 48},
                   {22, 46},
                   {30, 38},
                   {60, 38},
                   {68, 48},
                   {88, 50},
                   {90, 58},
                   {89, sill}}),
             Path({{32, 46}, {36, 40.5}, {58, 40.5}, {64, 48}}),
             90,
             10,
             38,
             7.5,
             74,
             24};
        break;
    }
    return c;
}

// Paints from back to front, with the wheels last. The police livery takes a roll before the rims
// do, so adding or moving a roll changes the look of vehicles drawn from the same dice.
void Car(QPainter& p, Style style, QColor paint, bool police, Dice& dice) {
    const Shape c = ShapeOf(style);
    Shadow(p, {c.back - 4, Floor - 6, c.front - c.back + 8, 12}, 150);
    // Wheel arches cut dark behind the wheels, then the paint.
    Gloss(p, c.body, paint);
    // The arch shares the wheel's centre but is 1.6 wider, so a dark ring is left round the wheel
    // painted over it at the end.
    for (double x : {c.frontWheel, c.backWheel})
        Body(p, Disc({x, Floor - c.wheelR}, c.wheelR + 1.6), QColor(22, 22, 24));
    if (police) {
        // A livery band along the doors: chequers, a stripe, or a block colour.
        p.save();
        // The bands are drawn across the whole picture and cut to the body. The clip must be
        // lifted before the light bar, which stands above the roof and would be cut away.
        p.setClipPath(c.body);
        const int kind = dice.Below(3);
        const QColor blue(24, 56, 150), yellow(230, 210, 30);
        if (kind == 0) {
            // Two rows of chequers, the lower shifted by 3, half the step of 6; the gaps show the
            // car's own paint.
            for (double x = 0; x < 100; x += 6)
                p.fillRect(QRectF(x, 58, 3, 4), blue), p.fillRect(QRectF(x + 3, 62, 3, 4), blue);
        } else if (kind == 1) {
            p.fillRect(QRectF(0, 59, 100, 5), blue);
            p.fillRect(QRectF(0, 64, 100, 1.5), QColor(200, 30, 30));
        } else {
            for (double x = 0; x < 100; x += 10)
                p.fillRect(QRectF(x, 57, 5, 8), blue), p.fillRect(QRectF(x + 5, 57, 5, 8), yellow);
        }
        p.restore();
        // The light bar, red and blue, lit.
        const double mid = (c.front + c.back) / 2 - 4;
        // The bar's foot rests on the roof line. For the saloon mid is (95 + 5) / 2 - 4 = 46, so
        // the bar spans x 38 to 54 and y 34 to 38.
        Body(p, Box(mid - 8, c.roof - 4, 16, 4, 1.5), QColor(40, 40, 44));
        Body(p, Box(mid - 7, c.roof - 3.5, 6, 3, 1), QColor(230, 40, 40));
        Body(p, Box(mid + 1, c.roof - 3.5, 6, 3, 1), QColor(50, 90, 240));
        p.save();
        p.setPen(Qt::NoPen);
        // Centred on the blue lens, which spans mid + 1 to mid + 7. The glow reaches zero alpha at
        // radius 10, the ellipse's own radius, so it shows no rim.
        QRadialGradient glow(mid + 4, c.roof - 2, 10);
        glow.setColorAt(0, QColor(80, 120, 255, 120));
        glow.setColorAt(1, QColor(80, 120, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(mid + 4, c.roof - 2), 10, 10);
        p.restore();
    }
    Glass(p, c.glass, police ? QColor(60, 80, 100) : QColor(30, 34, 44));
    // Door lines, handle, lamps, bumpers and chrome.
    const double pillar = (c.frontWheel + c.backWheel) / 2 + 2;
    Line(p, {pillar, c.roof + 2}, {pillar, Floor - 9}, QColor(0, 0, 0, 110), 0.8);
    Line(p, {pillar + 3, 57}, {pillar + 7, 57}, QColor(230, 230, 230), 1.2);
    Body(p, Box(c.front - 4, 56, 3.5, 3, 1), QColor(250, 245, 210));
    Body(p, Box(c.back + 0.5, 56, 3, 3, 1), QColor(200, 30, 30));
    Metal(p, Box(c.front - 6, Floor - 11, 6, 3, 1.5), QColor(170, 172, 176));
    Metal(p, Box(c.back, Floor - 11, 6, 3, 1.5), QColor(170, 172, 176));
    if (style == Style::FourByFour) {
        Wheel(p, {c.back - 1, 52}, 6, QColor(120, 120, 120));        // spare wheel on the back door
        Metal(p, Box(14, c.roof - 2, 48, 2, 1), QColor(60, 60, 60)); // roof rails
    }
    // Rolled once, outside the loop, so both wheels get the same rim.
    const QColor rim = dice.Below(2) ? QColor(200, 202, 206) : QColor(70, 72, 76);
    for (double x : {c.frontWheel, c.backWheel}) Wheel(p, {x, Floor - c.wheelR}, c.wheelR, rim);
}

// The coordinates are fixed and do not follow Floor: the wheels reach down to 68 + 11 = 79. Later
// parts overlap earlier ones, so the fairing lies over the forks and the top of the engine.
void Motorcycle(QPainter& p, Dice& dice) {
    const QColor paint = dice.Below(2) ? QColor(240, 240, 240) : QColor(30, 60, 150);
    Shadow(p, {12, 74, 76, 10}, 150);
    Wheel(p, {24, 68}, 11, QColor(170, 170, 170));
    Wheel(p, {76, 68}, 11, QColor(170, 170, 170));
    Metal(p, Path({{24, 68}, {44, 54}, {48, 58}, {28, 70}}), QColor(70, 70, 74)); // swing arm
    Line(p, {76, 68}, {66, 40}, QColor(150, 150, 155), 2.4);                      // forks
    Metal(p, Box(40, 54, 22, 14, 3), QColor(90, 92, 96));                         // engine
    Gloss(p, Path({{30, 50}, {44, 44}, {62, 44}, {70, 38}, {76, 42}, {74, 56}, {62, 58}, {40, 56}}),
          paint); // tank and fairing
    Glass(p, Path({{68, 38}, {72, 28}, {76, 30}, {75, 42}}), QColor(120, 150, 170));
    Body(p, Box(18, 42, 24, 6, 2), QColor(36, 36, 40)); // seat
    Gloss(p, Box(10, 40, 14, 12, 2), paint);            // pannier
    p.save();
    // The same points as the tank and fairing above, so that the blue stripe ends at their edge;
    // change both lists together.
    p.setClipPath(Path({{30, 50}, {44, 44}, {62, 44}, {70, 38}, {76, 42}, {74, 56}, {62, 58}, {40, 56}}));
    p.fillRect(QRectF(30, 49, 50, 3), QColor(24, 56, 150));
    p.restore();
    Body(p, Box(60, 36, 4, 3, 1), QColor(50, 90, 240));
    Body(p, Box(74, 44, 3, 4, 1), QColor(250, 245, 210));
    Metal(p, Box(14, 60, 18, 3, 1.5), QColor(180, 182, 186)); // exhaust
}

} // namespace

void PaintRoadVehicle(QPainter& p, const Thing& t, Dice& dice) {
    // Subcategory 9 is the police branch. It returns before the variant and Face are reached, and
    // takes its paint from the index: 6 % 4 = 2 gives the third livery.
    if (t.subcategory == 9) {
        if (Named(t.name, "Motor")) return Motorcycle(p, dice);
        const QColor liveries[] = {{242, 242, 244}, {30, 40, 80}, {250, 250, 250}, {200, 210, 60}};
        return Car(p, StyleOf(t, dice), liveries[t.index % 4], true, dice);
    }
    // The criminals' paint: black, silver, deep red, midnight blue, gunmetal, white.
    const QColor paints[] = {{22, 22, 26},  {176, 180, 186}, {120, 16, 24}, {24, 34, 72},
                             {92, 96, 102}, {235, 235, 232}, {30, 92, 52}};
    // The 7 must match the number of paints, because v.colour is used as an index into them. A
    // Benz ignores both the colour and the shade drawn here.
    const Variant v = VariantOf(t, 7);
    Face(p, v);
    // The Benz comes in black, as such cars do.
    Car(p, StyleOf(t, dice), Named(t.name, "Benz") ? paints[0] : Shaded(paints[v.colour], v.shade), false,
        dice);
}
