// Weapons of mass destruction (category 6). Most come from the weapons
// programmes of a country group, whose first members produce them; the
// tier of such a weapon is one every producer's level may trade. The most
// dangerous agents come from the great powers' own laboratories, tier 2 or 3.
#include "core/catalogue_tables.h"

namespace {

// clang-format off
const CatalogueRow BiologicalWeapons[] = {
    // name                tier origin   C  L  A  U Air
    {"Dysentery",            1, 155, {0, 0, 0, 0, 0}},
    {"Ebola",                1, 161, {0, 0, 0, 1, 0}},
    {"Cholera",              0, 162, {0, 0, 0, 0, 0}},
    {"Smallpox",             3,  26, {0, 0, 0, 0, 0}},
    {"Plague",               1, 160, {0, 0, 0, 0, 0}},
    {"Gas Gangrene",         1, 151, {0, 0, 0, 0, 0}},
    {"Congo Fever",          1, 161, {0, 0, 0, 0, 0}},
    {"Typhus",               1, 156, {0, 0, 0, 0, 0}},
    {"Yellow Fever",         1, 159, {0, 0, 0, 0, 0}},
    {"Tularemia",            2,  29, {0, 0, 0, 0, 0}},
};

const CatalogueRow ChemicalWeapons[] = {
    {"CG Phosgene",          1, 160, {0, 0, 0, 0, 0}},
    {"Diphosgene",           1, 151, {0, 0, 0, 0, 0}},
    {"Cl Chlorine",          0, 162, {0, 0, -1, 0, 0}},
    {"Chloropicrin",         1, 155, {0, 0, 0, 0, 0}},
    {"Cyanide",              1, 158, {0, 0, 0, 0, 0}},
    {"Anthrax",              2, 163, {0, 0, 0, 1, 0}},
    {"GA-Tabun",             2,   6, {0, 0, 0, 0, 0}},
    {"GB-Sarin",             2,  61, {0, 0, 0, 0, 0}},
    {"GD-Soman",             3,  26, {0, 0, 0, 0, 0}},
    {"Yperite",              1, 152, {0, 0, 0, 0, 0}},
};
// clang-format on

const CatalogueRange Ranges[] = {
    {550, 6, 1, "9n", "BW", 0, 0, BiologicalWeapons},
    {560, 6, 2, "9n", "CW", 0, 0, ChemicalWeapons},
};

} // namespace

std::span<const CatalogueRange> MassDestructionRanges() {
    return Ranges;
}
