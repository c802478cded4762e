#include "people_pictures.h"

#include "core/unit_type.h"
#include "unit_shapes.h"

using namespace unit_shapes;

namespace {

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

} // namespace

bool IsPersonPicture(int number) {
    if (number <= 13 || (number >= 21 && number <= 33)) return true;
    const UnitType& type = UnitCatalogue[number];
    return type.Category == 4 || (type.Category == 5 && type.Subcategory < 8);
}

void PaintPersonPicture(QPainter& p, int number) {
    const UnitType& type = UnitCatalogue[number];
    const int category = type.Category, sub = type.Subcategory;
    const bool character = number <= 13 || (number >= 21 && number <= 33);
    if (character) {
        Backdrop(p, QColor(60, 70, 90), QColor(20, 20, 30));
        const QColor skins[] = {{240, 200, 170}, {200, 150, 110}, {150, 100, 70}, {230, 180, 140}};
        const QColor hairs[] = {{40, 30, 20}, {200, 160, 60}, {120, 60, 20}, {20, 20, 20}, {150, 150, 150}};
        Person(p, category, sub, TypeColour(number * 7, 120, 150), skins[number % 4], hairs[number % 5]);
        if (number >= 21) Fill(p, Ellipse(6, 6, 14, 14), QColor(200, 20, 20)); // a wanted mark on targets
        return;
    }
    Backdrop(p, TypeColour(category * 31, 60, 170), TypeColour(category * 31, 80, 80));
    const QColor own = TypeColour(number);
    if (category == 4)
        Person(p, category, sub, own, QColor(230, 190, 160), TypeColour(number * 3, 90, 120));
    else
        Person(p, category, sub, own, QColor(220, 180, 150), TypeColour(number * 3, 90, 110));
}
