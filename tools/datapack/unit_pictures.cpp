#include "unit_pictures.h"

#include "core/unit_type.h"
#include "manifest.h"

#include <QPainter>
#include <QPainterPath>
#include <cstdint>

namespace {

constexpr int S = UnitPictureSize;

// A colour of its own for each type, the same on every run.
QColor TypeColour(int number, int saturation = 150, int value = 200) {
    const std::uint32_t mixed = static_cast<std::uint32_t>(number) * 2654435761u;
    return QColor::fromHsv(static_cast<int>((mixed >> 8) % 360), saturation, value);
}

void Backdrop(QPainter& p, QColor top, QColor bottom) {
    QLinearGradient sky(0, 0, 0, S);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(0, 0, S, S, sky);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int y = 8; y < S; y += 12) p.drawLine(0, y, S, y);
}

void Caption(QPainter& p, const QString& text) {
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.fillRect(0, S - 16, S, 16, QColor(0, 0, 0, 150));
    p.setPen(Qt::white);
    p.drawText(QRect(2, S - 16, S - 4, 16), Qt::AlignCenter, text);
}

void Fill(QPainter& p, const QPainterPath& path, QColor colour) {
    p.setPen(QPen(colour.darker(200), 2));
    p.setBrush(colour);
    p.drawPath(path);
}

QPainterPath Rect(double x, double y, double w, double h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}
QPainterPath Round(double x, double y, double w, double h, double r) {
    QPainterPath path;
    path.addRoundedRect(x, y, w, h, r, r);
    return path;
}
QPainterPath Ellipse(double x, double y, double w, double h) {
    QPainterPath path;
    path.addEllipse(x, y, w, h);
    return path;
}
QPainterPath Poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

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

void Person(QPainter& p, int category, int sub, QColor c, QColor skin, QColor hair) {
    // Head and shoulders; the clothes tell the trade.
    QColor coat = c;
    if (category == 5 && (sub == 3 || sub == 4)) coat = QColor(20, 50, 140);
    if (category == 5 && (sub == 5 || sub == 6)) coat = QColor(70, 90, 40);
    if (category == 4 && sub == 3) coat = QColor(40, 40, 50);
    Fill(p, Poly({{18, 84}, {26, 58}, {74, 58}, {82, 84}}), coat);
    Fill(p, Ellipse(36, 24, 28, 34), skin);
    Fill(p, Poly({{36, 36}, {40, 22}, {60, 22}, {64, 36}, {60, 28}, {40, 28}}), hair);
    if (category == 4 && sub <= 2)
        Fill(p, Round(30, 30, 8, 30, 4), hair), Fill(p, Round(62, 30, 8, 30, 4), hair);
    if (category == 5 && sub >= 4 && sub <= 6) Fill(p, Round(34, 18, 32, 12, 5), coat.darker(140)); // helmet
    if (category == 5 && sub == 7) Fill(p, Rect(38, 36, 24, 5), QColor(20, 20, 20));   // dark glasses
    if (category == 4 && sub == 3) Fill(p, Rect(64, 62, 16, 12), QColor(110, 70, 30)); // brief case
    if (category == 5 && sub == 2) Fill(p, Rect(40, 44, 20, 4), QColor(60, 60, 60));   // mask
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

QImage DrawUnitPicture(int number) {
    const UnitType& type = UnitCatalogue[number];
    QImage image(S, S, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor own = TypeColour(number);
    const int category = type.Category, sub = type.Subcategory;
    const bool character = number <= 13 || (number >= 21 && number <= 33);
    if (character) {
        Backdrop(p, QColor(60, 70, 90), QColor(20, 20, 30));
        const QColor skins[] = {{240, 200, 170}, {200, 150, 110}, {150, 100, 70}, {230, 180, 140}};
        const QColor hairs[] = {{40, 30, 20}, {200, 160, 60}, {120, 60, 20}, {20, 20, 20}, {150, 150, 150}};
        Person(p, category, sub, TypeColour(number * 7, 120, 150), skins[number % 4], hairs[number % 5]);
        if (number >= 21) Fill(p, Ellipse(6, 6, 14, 14), QColor(200, 20, 20)); // a wanted mark on targets
    } else {
        Backdrop(p, TypeColour(category * 31, 60, 170), TypeColour(category * 31, 80, 80));
        switch (category) {
        case 1: Gun(p, sub, own); break;
        case 2: Vehicle(p, sub, own); break;
        case 3: Aircraft(p, sub, own); break;
        case 4: Person(p, category, sub, own, QColor(230, 190, 160), TypeColour(number * 3, 90, 120)); break;
        case 5:
            if (sub >= 8)
                Car(p, sub, own);
            else
                Person(p, category, sub, own, QColor(220, 180, 150), TypeColour(number * 3, 90, 110));
            break;
        case 6: MassDestruction(p, sub, own); break;
        default: Document(p, sub, own); break;
        }
        // Tier stripes in the top corner.
        for (int t = 0; t <= type.Tier; ++t) p.fillRect(S - 8 - t * 6, 4, 4, 10, QColor(250, 220, 60));
    }
    Caption(p, QString::fromLatin1(type.Name.Data(), static_cast<int>(type.Name.View().size())));
    return image;
}

QImage DrawBlankPicture() {
    QImage image(S, S, QImage::Format_RGB32);
    QPainter p(&image);
    Backdrop(p, QColor(90, 90, 100), QColor(40, 40, 50));
    p.setPen(QPen(QColor(200, 200, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(30, 20, 40, 40);
    QFont font("Liberation Sans");
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(30, 20, 40, 40), Qt::AlignCenter, "?");
    return image;
}
