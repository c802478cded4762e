// The army (category 2): light and heavy armoured vehicles, the tank and the
// surface-to-air weapons. Jeeps and vehicles of the fifties and sixties are
// tier 0, the service vehicles of the following decades tier 1, modern
// armour tier 2 and the newest systems tier 3; origins are the makers.
#include "core/catalogue_tables.h"

namespace {

// clang-format off
const CatalogueRow LightArmouredVehicles[] = {
    // name                tier origin   C  L  A  U Air  weight
    {"Wolf",                 2,  6, {0, 0, -1, -1, 0}, 1500},
    {"Eagle",                1, 20, {0, 0, 0, 0, 0}},
    {"MRAV",                 2, 152, {0, 0, 0, 0, 0}},
    {"DELGA",                1, 26, {0, 0, 0, 0, 0}},
    {"TYPE 93",              1, 88, {0, 0, 0, 0, 0}},
    {"TYPE 94",              1, 88, {0, 0, 0, 0, 0}},
    {"TYPE 95",              1, 83, {0, 0, 0, 0, 0}},
    {"Fennek",               2,  6, {0, 0, -1, 0, 0}},
    {"Jaguar 2",             2,  5, {0, 0, 0, 0, 0}},
    {"Hummer",               0, 29, {0, 0, -1, -1, 0}, 2500},
    {"Hummer HHV",           1, 29, {0, 0, 0, 0, 0}, 3500},
    {"Wiesel",               1,  6, {0, 0, 0, -1, 0}, 3000},
    {"Cobra 7",              1, 57, {0, 0, 0, 0, 0}},
    {"Cobra 8",              2, 57, {0, 0, 0, 0, 0}},
    {"Dingo",                2,  6, {0, 0, -1, 0, 0}},
    {"Jaracaca",             1, 159, {0, 0, 0, 0, 0}},
    {"Saxon",                0,  9, {0, 0, 0, 0, 0}},
    {"Hummer 3",             2, 29, {0, 0, 0, 0, 0}, 3500},
    {"PinzGauer",            1, 19, {0, 0, -1, -1, 0}, 2500},
    {"LandRover",            0,  9, {0, 0, -1, -1, 0}, 2000},
};

// Row order is significant. This range starts at 220 and the tanks follow at 254, exactly the 34
// rows here, so the third row, Centauro, stands at 222. A row put in or taken out moves those
// behind it and the starts of the ranges that follow. The columns are positional: BTR-40 has to
// write a weight of 0 before its percent of 80. A shared name prefix does not mean a shared maker,
// since BTR-3 has origin 21 and the other BTR rows 26.
const CatalogueRow HeavyArmouredVehicles[] = {
    {"Luchspanzer",          2,  6, {0, 0, 0, 0, 0}, 8000},
    {"Patria GVV",           1, 154, {0, 0, 0, 0, 0}},
    {"Centauro",             1, 13, {0, 0, 1, 0, 0}},
    {"Centauro 2",           2, 13, {0, 0, 1, 0, 0}},
    {"Piranha",              1, 20, {0, 0, 0, 0, 0}},
    {"Bofors",               1, 154, {0, 0, 0, 0, 0}},
    {"BTR-1",                0, 26, {0, 0, 0, 0, 0}},
    {"BTR-40",               0, 26, {0, 0, -1, -1, 0}, 0,  80},
    {"BTR-60",               0, 26, {0, 0, 0, 0, 0}},
    {"BTR-80",               2, 26, {0, 0, 0, 0, 0}},
    {"BTR-3",                2, 21, {0, 0, 0, 0, 0}},
    {"ATM GC",               0,  5, {0, 0, 0, 0, 0}},
    {"M113 A1",              0, 29, {0, 0, 0, 0, 0}},
    {"M113 A2",              1, 29, {0, 0, 0, 0, 0}},
    {"Bradley M2",           2, 29, {0, 0, 1, 0, 0}},
    {"Bradley M3",           3, 29, {0, 0, 1, 0, 0}, 0, 130},
    {"LAV 25F",              1, 29, {0, 0, 0, 0, 0}},
    {"LAV 25G",              2, 29, {0, 0, 0, 0, 0}},
    {"LAV 25",               1, 157, {0, 0, 0, 0, 0}},
    {"LAV 300",              1, 29, {0, 0, 0, 0, 0}},
    {"PT-76",                0, 26, {0, 0, 0, 0, 0}},
    {"Pandur",               1, 19, {0, 0, 0, 0, 0}},
    {"Dardo",                2, 13, {0, 0, 0, 0, 0}},
    {"Cougar",               1, 157, {0, 0, 0, 0, 0}},
    {"Warrior",              2,  9, {0, 0, 1, 0, 0}},
    {"Scorpion",             1,  9, {0, 0, 0, 0, 0}},
    {"Spartan",              0,  9, {0, 0, 0, 0, 0}},
    {"Husky",                1, 157, {0, 0, 0, 0, 0}},
    {"VCC-1(M113)",          1, 13, {0, 0, 0, 0, 0}},
    {"AMOS A",               2, 154, {0, 0, 1, -1, 0}},
    {"AMOS B",               2, 154, {0, 0, 1, -1, 0}},
    {"Grizzly ",             1, 157, {0, 0, 0, 0, 0}},
    {"Hagglunds",            1, 154, {0, 0, 0, 0, 0}},
    {"VEC-635 ",             1, 11, {0, 0, 0, 0, 0}},
};

// The single row fills number 254, and the surface-to-air weapons start at 255. A second tank
// would push that start, and those of the hired forces from 266 on, up by one.
const CatalogueRow Tanks[] = {
    {"Abrams M1A1",          3, 29, {0, 0, 1, 1, 0}, 43000, 120},
};

// Eleven rows run from 255 to 265, right up against the bodyguards at 266, so nothing can be
// appended without renumbering. The Air column is 1 for Patriot and P-300 and -1 for Fliegerfaust;
// the other eight rows rest on their tier alone.
const CatalogueRow SurfaceToAir[] = {
    {"40-L-70",              1,  8, {0, 0, 0, 0, 0}},
    {"Croatal",              0,  5, {0, 0, 0, 0, 0}},
    {"Patriot",              3, 29, {0, 0, 0, 0, 1}, 0, 130},
    {"P-300  ",              2, 26, {0, 0, 0, 0, 1}},
    {"SAM-2",                0, 26, {0, 0, 0, 0, 0}},
    {"SAM-3",                0, 26, {0, 0, 0, 0, 0}},
    {"SAM-6",                1, 26, {0, 0, 0, 0, 0}},
    {"Calcutta",             1, 75, {0, 0, 0, 0, 0}},
    {"Fliegerfaust",         1,  6, {0, 0, 0, 0, -1}, 200},
    {"Gepard",               2,  6, {0, 0, 0, 0, 0}},
    {"ROLAND 2",             2,  5, {0, 0, 0, 0, 0}},
};
// clang-format on

const CatalogueRange Ranges[] = {
    {200, 2, 4, "92", "LV", 0, 0, LightArmouredVehicles},
    {220, 2, 5, "92", "HV", 0, 0, HeavyArmouredVehicles},
    {254, 2, 6, "92", "TK", 0, 0, Tanks},
    {255, 2, 1, "93", "SM", 0, 0, SurfaceToAir},
};

} // namespace

// The unnamed namespace keeps this Ranges apart from the arrays of the same name in the other
// categories, so this function is how callers reach the army tables. Subcategories come in the
// order 4, 5, 6, 1, so a position in the span is not a subcategory number.
std::span<const CatalogueRange> ArmyRanges() {
    // The span takes its length from the array type, so a new range needs no count changed. It
    // owns nothing and stays valid because Ranges has static storage.
    return Ranges;
}
