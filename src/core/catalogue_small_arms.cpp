// Small arms (category 1). Their pictures lie directly in the unit picture
// folder. Every tier of a hand weapon is equally strong, so the tier sets
// the price and the markets: cheap old designs are tier 0, service weapons
// tier 1, modern ones tier 2, and only a few special pieces tier 3. Origins
// are the countries that make them.
#include "core/catalogue_tables.h"

namespace {

// clang-format off
const CatalogueRow HandGuns[] = {
    // name                tier origin   C  L  A  U Air
    {"Beretta M85",          1, 13, {0, 0, 0, 0, 0}},
    {"CZ 75b",               1, 27, {0, 0, 0, 0, 0}},
    {"CZ 97b cal.45",        2, 27, {0, 0, 0, 0, 0}},
    {"Mk7 DesertEagle",      2, 59, {0, 0, 0, 1, 0}},
    {"ParaOrdnance 45",      1, 39, {0, 0, 0, 0, 0}},
    {"Bundeswer P8",         1,  6, {0, 0, 0, 0, 0}},
    {"ParaOrdnance",         1, 39, {0, 0, 0, 0, 0}},
    {"S&W cs38",             0, 29, {0, 0, 0, 0, 0}},
    {"S&W386 PD357",         1, 29, {0, 0, 0, 0, 0}},
    {"Springf. 1911",        0, 29, {0, 0, 0, 0, 0}},
    {"MICRO UZI",            1, 59, {0, 0, 0, 0, 0}},
    {"MINI UZI",             1, 59, {0, 0, 1, 0, 0}},
    {"UZI PISTOL",           1, 59, {0, 0, 0, 0, 0}},
    {"Beretta M-9",          1, 29, {0, 0, 0, 0, 0}},
    {"Skorpion M84",         1, 15, {0, 0, 1, 0, 0}},
    {"SR-1 Gjurza",          2, 26, {0, 0, 0, 1, 0}},
    {"Mauser 712",           1,  6, {0, 0, 0, 0, 0}},
    {"Steyr M-A1",           1, 19, {0, 0, 0, 0, 0}},
    {"ParaOrdnance LDA",     2, 39, {0, 0, 0, 0, 0}},
    {"ParaOrdnance 1445",    2, 39, {0, 0, 0, 0, 0}},
    {"Daewoo DP-51",         1, 158, {0, 0, 0, 0, 0}},
};

const CatalogueRow Rifles[] = {
    {"UZI SMG",              3, 59, {0, 0, 0, 0, 0}},
    {"Sako TRG-21",          2, 154, {0, 0, 0, 1, 0}},
    {"TIGR",                 1, 26, {0, 0, 0, 0, 0}},
};

const CatalogueRow AssaultRifles[] = {
    {"AK-104",               1, 26, {0, 0, 0, 0, 0}},
    {"AK-74 MR",             0, 26, {0, 0, 0, 0, 0}},
    {"AS 1s",                2, 26, {0, 0, 0, 1, 0}},
    {"Heckler G36k",         2,  6, {0, 0, 0, 1, 0}},
    {"Heckler UMP",          1,  6, {0, 0, 0, 0, 0}},
    {"Heckler 53",           1,  6, {0, 0, 0, 0, 0}},
    {"M-16",                 0, 29, {0, 0, 0, 0, 0}},
    {"M-70 AP",              1, 15, {0, 0, 0, 0, 0}},
    {"Type 95",              1, 162, {0, 0, 0, 0, 0}},
    {"LIW Vektor R5",        1,116, {0, 0, 0, 0, 0}},
    {"Steyr AUG-A3",         2, 19, {0, 0, 1, 0, 0}},
    {"Valmet M83",           1, 154, {0, 0, 0, 0, 0}},
    {"Enfield SA80",         1,  9, {0, 0, 0, 0, 0}},
};

const CatalogueRow MachineGuns[] = {
    {"Browning M2",          2, 29, {0, 0, 0, 0, 0}},
    {"QBB 95N",              1, 162, {0, 0, 0, 0, 0}},
    {"M-249 SAW",            1, 29, {0, 0, 0, 0, 0}},
    {"Fedorov 6.5mm",        0, 26, {0, 0, -1, 0, 0}},
    {"A-1 Bombay",           1, 75, {0, 0, 0, 0, 0}},
};
// clang-format on

const CatalogueRange Ranges[] = {
    {41, 1, 1, "", "SA", 0, 0, HandGuns},
    {62, 1, 2, "", "SA", 0, 0, Rifles},
    {65, 1, 4, "", "SA", 0, 0, AssaultRifles},
    {78, 1, 6, "", "SA", 0, 0, MachineGuns},
};

} // namespace

std::span<const CatalogueRange> SmallArmsRanges() {
    return Ranges;
}
