#include "thing_pictures.h"

#include "core/unit_type.h"
#include "thing_kinds.h"
#include "unit_shapes.h"

using namespace thing_paint;

namespace {

// The studio's tint for each kind, turned a little by the type so that
// neighbours in a market list do not blur into one.
QColor StudioTint(const Thing& t, Dice& dice) {
    int hue = 210, saturation = 30, value = 200;
    switch (t.category) {
    case 1: hue = 200, saturation = 18, value = 215; break; // small arms: a cool grey table
    case 2: hue = 40, saturation = 35, value = 200; break;  // the army: warm khaki
    case 3: hue = 205, saturation = 55, value = 225; break; // the air force: sky
    case 5: hue = 220, saturation = 20, value = 185; break; // cars: a showroom grey
    case 6: hue = 95, saturation = 35, value = 185; break;  // the laboratory
    case 7:
        hue = t.subcategory == 5 ? 230 : 35, saturation = t.subcategory == 5 ? 60 : 40;
        value = t.subcategory == 5 ? 120 : 200;
        break;
    }
    return QColor::fromHsv((hue + dice.Below(21) - 10 + 360) % 360, saturation, value);
}

} // namespace

Variant VariantOf(const Thing& t, int colours, int turns) {
    const int shades[] = {0, 40, -40, 80};
    return {t.rank % colours, (t.rank / colours) % turns, shades[(t.rank / (colours * turns)) % 4]};
}

void Face(QPainter& p, const Variant& variant) {
    if (variant.turn % 2 == 0) return;
    p.translate(unit_shapes::S, 0);
    p.scale(-1, 1);
}

void PaintThingPicture(QPainter& p, int number) {
    const UnitType& type = UnitCatalogue[number];
    Thing t;
    t.number = number;
    t.category = type.Category;
    t.subcategory = type.Subcategory;
    t.tier = type.Tier;
    t.origin = type.Origin;
    t.name = std::string(type.Name.View());
    for (int other = 1; other < number; ++other)
        if (UnitCatalogue[other].Category == t.category) {
            ++t.rank;
            if (UnitCatalogue[other].Subcategory == t.subcategory) ++t.index;
        }
    Dice dice(number);
    const QColor tint = StudioTint(t, dice);
    unit_shapes::Backdrop(p, tint.lighter(118), tint.darker(150));
    p.setRenderHint(QPainter::Antialiasing);
    p.save(); // the painters turn and mirror the painter; the caller gets it back as it gave it
    switch (t.category) {
    case 1: PaintSmallArm(p, t, dice); break;
    case 2: PaintArmyVehicle(p, t, dice); break;
    case 3: PaintAircraft(p, t, dice); break;
    case 5: PaintRoadVehicle(p, t, dice); break;
    case 6: PaintMassDestruction(p, t, dice); break;
    default: PaintDocument(p, t, dice); break;
    }
    p.restore();
}
