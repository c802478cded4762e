#include "people_pictures.h"

#include "character_looks.h"
#include "core/unit_type.h"
#include "person_looks.h"
#include "portrait_paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

using namespace portrait;

namespace {

// A soft studio backdrop: the role's colour, lit behind the head from the upper left.
void Studio(QPainter& p, const PortraitLook& look) {
    QLinearGradient wall(0, 0, 0, 100);
    wall.setColorAt(0, look.BackdropTop);
    wall.setColorAt(1, look.BackdropBottom);
    p.fillRect(0, 0, 100, 100, wall);
    QRadialGradient light(38, 30, 62);
    light.setColorAt(0, QColor(255, 255, 255, 70));
    light.setColorAt(0.6, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(0, 0, 100, 100, light);
    // The sitter's soft shadow on the wall, away from the light.
    QRadialGradient shadow(60, 66, 44);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(0, 0, 100, 100, shadow);
}

} // namespace

bool IsPersonPicture(int number) {
    if (IsCharacter(number)) return true;
    const UnitType& type = UnitCatalogue[number];
    return type.Category == 4 || (type.Category == 5 && type.Subcategory < 8);
}

void PaintPersonPicture(QPainter& p, int number) {
    const PortraitLook look = LookOfPerson(number);
    const Head head = HeadOf(look);
    p.setRenderHint(QPainter::Antialiasing);
    Studio(p, look);
    PaintBackHair(p, head, look);
    PaintBody(p, head, look);
    PaintFace(p, head, look);
    PaintHair(p, head, look);
    PaintHeadgear(p, head, look);
}
