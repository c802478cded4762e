/*
 * Decides which catalogue types show a person and paints their portraits. The look is worked out
 * once per picture and passed, with the head derived from it, through a fixed series of layers
 * from the backdrop to the headgear.
 */
#include "people_pictures.h"

#include "character_looks.h"
#include "core/unit_type.h"
#include "person_looks.h"
#include "portrait_paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

using namespace portrait;

namespace {

// The studio sweep the machines stand in too: a gradient, a light from the
// upper left, corners falling off into shade, and the sitter's soft shadow.
void Studio(QPainter& p, const PortraitLook& look) {
    // Coordinates run from 0 to 100, so the painter must already be scaled to the picture.
    QLinearGradient wall(0, 0, 0, 100);
    wall.setColorAt(0, look.BackdropTop);
    wall.setColorAt(1, look.BackdropBottom);
    p.fillRect(0, 0, 100, 100, wall);
    QRadialGradient light(35, 30, 80);
    light.setColorAt(0, QColor(255, 255, 255, 70));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(0, 0, 100, 100, light);
    QRadialGradient fall(50, 45, 75);
    // Stays clear up to 0.55 of the radius, about 41 units from the centre, then darkens towards
    // the corners.
    fall.setColorAt(0.55, QColor(0, 0, 0, 0));
    fall.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(0, 0, 100, 100, fall);
    QRadialGradient shadow(60, 66, 44);
    shadow.setColorAt(0, QColor(0, 0, 0, 60));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(0, 0, 100, 100, shadow);
}

} // namespace

bool IsPersonPicture(int number) {
    // Characters count whatever their category, so they are tested before the catalogue.
    if (IsCharacter(number)) return true;
    const UnitType& type = UnitCatalogue[number];
    return type.Category == 4 || (type.Category == 5 && type.Subcategory < 8);
}

void PaintPersonPicture(QPainter& p, int number) {
    const PortraitLook look = LookOfPerson(number);
    const Head head = HeadOf(look);
    p.setRenderHint(QPainter::Antialiasing);
    Studio(p, look);
    // Later layers cover earlier ones: this hair must lie behind the body, and the headgear over
    // the front hair.
    PaintBackHair(p, head, look);
    PaintBody(p, head, look);
    PaintFace(p, head, look);
    PaintHair(p, head, look);
    PaintHeadgear(p, head, look);
}
