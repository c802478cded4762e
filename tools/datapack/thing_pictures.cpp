#include "thing_pictures.h"

#include "core/unit_type.h"
#include "unit_shapes.h"

using namespace unit_shapes;

namespace {

void Gun(QPainter& p, int sub, QColor c) {
    const QColor metal(60, 60, 66);
    switch (sub) {
    case 1: // hand gun
        Fill(p, Rect(25, 35, 45, 12), metal);
        Fill(p, Poly({{30, 47}, {44, 47}, {40, 72}, {26, 72}}), c);
        break;
    case 7: // mortar
        Fill(p, Poly({{40, 75}, {50, 75}, {68, 25}, {60, 22}}), metal);
        Fill(p, Rect(28, 72, 40, 6), c);
        break;
    case 8: // rocket launcher
        Fill(p, Round(10, 38, 80, 12, 5), c);
        Fill(p, Rect(40, 50, 8, 18), metal);
        break;
    default: { // long guns: longer and heavier with the subcategory
        const double length = 55 + sub * 4;
        Fill(p, Rect(10, 40, length, 7), metal);
        Fill(p, Poly({{10, 40}, {30, 40}, {28, 58}, {8, 62}}), c);
        if (sub == 3) Fill(p, Round(35, 30, 22, 7, 3), metal);                                    // scope
        if (sub == 4 || sub == 5) Fill(p, Poly({{45, 47}, {52, 47}, {56, 65}, {49, 65}}), metal); // magazine
        if (sub == 6)
            Fill(p, Poly({{60, 47}, {62, 70}, {66, 70}, {64, 47}}), metal), Fill(p, Rect(40, 47, 10, 9), c);
        break;
    }
    }
}

void Vehicle(QPainter& p, int sub, QColor c) {
    const QColor track(50, 50, 50);
    switch (sub) {
    case 1: // surface to air
        Fill(p, Round(15, 60, 70, 14, 4), c);
        Fill(p, Poly({{40, 60}, {46, 60}, {80, 22}, {74, 18}}), QColor(220, 220, 220));
        break;
    case 2:
    case 3: // artillery
        Fill(p, Poly({{20, 70}, {50, 55}, {54, 62}, {26, 76}}), c);
        Fill(p, Rect(45, 50 - sub * 3, 45, 6 + sub), QColor(70, 70, 70));
        Fill(p, Ellipse(22, 62, 18, 18), track);
        break;
    default: // armoured vehicles and tanks
        Fill(p, Round(10, 58, 80, 16, 7), track);
        Fill(p, Poly({{14, 58}, {22, 44}, {78, 44}, {86, 58}}), c);
        if (sub >= 5) Fill(p, Round(34, 32, 30, 14, 5), c.darker(120));
        if (sub == 6) Fill(p, Rect(62, 36, 34, 5), QColor(60, 60, 60));
        if (sub == 4) Fill(p, Rect(50, 36, 24, 4), QColor(60, 60, 60));
        break;
    }
}

void Aircraft(QPainter& p, int sub, QColor c) {
    switch (sub) {
    case 1:
    case 4: // helicopters
        Fill(p, Ellipse(25, 40, 40, 24), c);
        Fill(p, Rect(60, 48, 30, 6), c.darker(130));
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.drawLine(10, 36, 80, 36);
        if (sub == 4) Fill(p, Rect(28, 64, 20, 4), QColor(60, 60, 60));
        break;
    case 2:
    case 3: // cargo plane, reconnaissance
        Fill(p, Round(10, 44, 80, 14, 7), c);
        Fill(p, Poly({{38, 50}, {58, 50}, {46, 18}, {40, 18}}), c.darker(120));
        Fill(p, Poly({{38, 52}, {58, 52}, {46, 84}, {40, 84}}), c.darker(120));
        break;
    default: { // fighter, attacker, bomber: wider wings with the subcategory
        const double span = 18 + (sub - 5) * 8;
        Fill(p, Poly({{88, 50}, {20, 44}, {12, 50}, {20, 56}}), c);
        Fill(p, Poly({{56, 48}, {36, 48 - span}, {30, 48 - span}, {40, 48}}), c.darker(120));
        Fill(p, Poly({{56, 52}, {36, 52 + span}, {30, 52 + span}, {40, 52}}), c.darker(120));
        break;
    }
    }
}

void Car(QPainter& p, int sub, QColor c) {
    Fill(p, Round(10, 50, 80, 18, 6), sub == 9 ? QColor(235, 235, 240) : c);
    Fill(p, Poly({{28, 50}, {36, 36}, {66, 36}, {74, 50}}),
         (sub == 9 ? QColor(235, 235, 240) : c).darker(115));
    Fill(p, Ellipse(18, 60, 16, 16), QColor(30, 30, 30));
    Fill(p, Ellipse(66, 60, 16, 16), QColor(30, 30, 30));
    if (sub == 9) Fill(p, Rect(46, 30, 10, 6), QColor(40, 90, 255));
}

void MassDestruction(QPainter& p, int sub, QColor c) {
    if (sub == 3) {
        Fill(p, Round(20, 38, 60, 26, 12), QColor(90, 100, 90));
        Fill(p, Poly({{80, 51}, {92, 40}, {92, 62}}), QColor(90, 100, 90));
        Fill(p, Ellipse(40, 41, 20, 20), QColor(250, 210, 0));
    } else {
        Fill(p, Round(30, 25, 40, 55, 6), c);
        Fill(p, Ellipse(38, 38, 24, 24), sub == 1 ? QColor(250, 120, 0) : QColor(240, 230, 40));
    }
}

void Document(QPainter& p, int sub, QColor c) {
    Fill(p, Poly({{26, 18}, {66, 18}, {76, 28}, {76, 82}, {26, 82}}), QColor(245, 240, 220));
    p.setPen(QPen(QColor(90, 90, 120), 2));
    for (int y = 34; y < 76; y += 7) p.drawLine(32, y, 70, y);
    Fill(p, Rect(30, 22, 22, 7), c);
    if (sub == 2) Fill(p, Ellipse(52, 56, 20, 20), QColor(200, 20, 20)); // seal
    if (sub == 5) Fill(p, Poly({{50, 70}, {58, 44}, {66, 70}}), QColor(120, 120, 140));
    if (sub == 6) Fill(p, Ellipse(50, 50, 18, 18), QColor(250, 210, 0));
}

} // namespace

void PaintThingPicture(QPainter& p, int number) {
    const UnitType& type = UnitCatalogue[number];
    const QColor own = TypeColour(number);
    const int category = type.Category, sub = type.Subcategory;
    Backdrop(p, TypeColour(category * 31, 60, 170), TypeColour(category * 31, 80, 80));
    switch (category) {
    case 1: Gun(p, sub, own); break;
    case 2: Vehicle(p, sub, own); break;
    case 3: Aircraft(p, sub, own); break;
    case 5: Car(p, sub, own); break;
    case 6: MassDestruction(p, sub, own); break;
    default: Document(p, sub, own); break;
    }
    // Tier stripes in the top corner.
    for (int t = 0; t <= type.Tier; ++t) p.fillRect(S - 8 - t * 6, 4, 4, 10, QColor(250, 220, 60));
}
