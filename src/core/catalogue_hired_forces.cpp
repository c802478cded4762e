// Hired forces (category 5): bodyguards, criminals and their cars, police
// and their cars, soldiers, special soldiers and the agents. Ranks set the
// tiers: beginners are tier 0, ordinary ranks tier 1, seasoned ones tier 2
// and the elite tier 3. Police, soldiers and bodyguards serve anywhere
// (origin 0); criminals belong to the region their names come from, so
// every region has its own gangs. Agents are unique: each is placed at a
// new game in a country of the region or beside the country of his name.
#include "core/catalogue_tables.h"

namespace {

// clang-format off
const CatalogueRow Bodyguards[] = {
    // name                tier origin   C  L  A  U Air  weight percent
    {"Amateur",              0,  0, {0, 0, 0, 0, 0}},
    {"Semi-Pro",             1,  0, {0, 0, 0, 0, 0}},
    {"B-Professional",       2,  0, {0, 0, 0, 0, 0}},
    {"Expert",               3,  0, {0, 0, 0, 1, 0}},
    {"Guards",               2,  0, {0, 0, 1, 1, 0}, 300, 150},
};

const CatalogueRow CriminalVehicles[] = {
    {"ACX",                  1,  0, {0, 0, 0, 0, 0}},
    {"MBW",                  1,  0, {0, 0, 0, 0, 0}},
    {"SDU",                  0,  0, {0, 0, 0, 0, 0}},
    {"FEG",                  0,  0, {0, 0, 0, 0, 0}},
    {"Ford",                 1,  0, {0, 0, 0, 0, 0}},
    {"Benz",                 2,  0, {0, 0, 0, 0, 0}},
    {"Jeep",                 1,  0, {0, 0, 1, 0, 0}},
    {"Audi A6",              2,  0, {0, 0, 0, 0, 0}},
    {"Audi A6",              2,  0, {0, 0, 0, 1, 0}},
    {"Jeep I",               2,  0, {0, 0, 1, 0, 0}},
};

// The 43 rows fill 281 to 323. Each origin is a region from 201 to 206 and none is 0, so a region
// without a row here would have no criminals of its own. They are spread unevenly: 201 has
// fourteen, 205 nine, 204 eight, 206 five, 202 four and 203 only three (Moreno Munoz, Jimenez and
// Vazquez), none of them a beginner. Check the count of a region before changing an origin or
// removing a row. Morel Bros. is the one row with its own weight, 160, and has 1 in both the A and
// U columns.
const CatalogueRow Criminals[] = {
    {"Mihaylov",             1, 201, {0, 0, 0, 0, 0}},
    {"Rousseau",             1, 201, {0, 0, 0, 0, 0}},
    {"Lambert",              0, 201, {0, 0, 0, 0, 0}},
    {"Clemento",             2, 201, {0, 0, 0, 0, 0}},
    {"Todorov ",             1, 201, {0, 0, 0, 0, 0}},
    {"Morel Bros.",          2, 201, {0, 0, 1, 1, 0}, 160},
    {"Girard",               0, 201, {0, 0, 0, 0, 0}},
    {"Fournier",             1, 201, {0, 0, 0, 0, 0}},
    {"Moreno Munoz",         2, 203, {0, 0, 0, 0, 0}},
    {"Bertrand",             1, 201, {0, 0, 0, 0, 0}},
    {"Lefebvre",             3, 201, {0, 0, 0, 0, 0}},
    {"Abdul-Wahhab",         2, 204, {0, 0, 0, 0, 0}},
    {"Fahmiyy",              1, 206, {0, 0, 0, 0, 0}},
    {"Muzzammil",            1, 204, {0, 0, 0, 0, 0}},
    {"Abdul-Hadi",           0, 204, {0, 0, 0, 0, 0}},
    {"Adil-Abbas",           1, 204, {0, 0, 0, 0, 0}},
    {"Fernando",             1, 205, {0, 0, 0, 0, 0}},
    {"Ranatunga",            0, 205, {0, 0, 0, 0, 0}},
    {"Jayasuriya",           1, 205, {0, 0, 0, 0, 0}},
    {"Liyanage",             2, 205, {0, 0, 0, 0, 0}},
    {"Nguyen",               1, 205, {0, 0, 0, 0, 0}},
    {"Yilmaz",               1, 204, {0, 0, 0, 0, 0}},
    {"Yildirim",             0, 204, {0, 0, 0, 0, 0}},
    {"Ozturk",               2, 204, {0, 0, 0, 0, 0}},
    {"Dogan",                1, 204, {0, 0, 0, 0, 0}},
    {"Ghita Geor",           1, 201, {0, 0, 0, 0, 0}},
    {"Georgescu",            0, 201, {0, 0, 0, 0, 0}},
    {"Nguyaka",              1, 206, {0, 0, 0, 0, 0}},
    {"Castaneda",            2, 202, {0, 0, 0, 0, 0}},
    {"Rosales",              1, 202, {0, 0, 0, 0, 0}},
    {"Suh Kwon",             1, 205, {0, 0, 0, 0, 0}},
    {"Seo Gwon",             0, 205, {0, 0, 0, 0, 0}},
    {"Son Whang",            2, 205, {0, 0, 0, 0, 0}},
    {"Yoo Hong",             1, 205, {0, 0, 0, 0, 0}},
    {"Martinez",             1, 202, {0, 0, 0, 0, 0}},
    {"Abdul Halim",          2, 206, {0, 0, 0, 0, 0}},
    {"Hernandez",            0, 202, {0, 0, 0, 0, 0}},
    {"Jimenez",              1, 203, {0, 0, 0, 0, 0}},
    {"Vazquez",              3, 203, {0, 0, 0, 1, 0}},
    {"Carlsson",             1, 201, {0, 0, 0, 0, 0}},
    {"Vassilev",             3, 201, {0, 0, 1, 0, 0}},
    {"Laurent",              1, 206, {0, 0, 0, 0, 0}},
    {"Michel",               0, 206, {0, 0, 0, 0, 0}},
};

// Five rows run from 324 to 328. Motor is the one row with a negative adjustment, -1 in the U
// column. Car-7895 and Car-1880 are both tier 2 and would be equal but for the 1 that Car-1880 has
// in the A column.
const CatalogueRow PoliceVehicles[] = {
    {"Motor",                1,  0, {0, 0, 0, -1, 0}},
    {"Car-2435",             0,  0, {0, 0, 0, 0, 0}},
    {"Car-1235",             1,  0, {0, 0, 0, 0, 0}},
    {"Car-7895",             2,  0, {0, 0, 0, 0, 0}},
    {"Car-1880",             2,  0, {0, 0, 1, 0, 0}},
};

// Seven rows run from 329 to 335 and are not sorted by tier: Group comes first at tier 1, before
// the two tier 0 rows. It also has its own weight of 300 and a percent of 160. The two Semi-Pro
// rows, 332 and 333, share tier 1 and differ by 1 in the L column. Amateur, Semi-Pro and Expert
// are names of bodyguards too, so a name identifies a row only together with its subcategory, and
// here not even then.
const CatalogueRow Police[] = {
    {"Group",                1,  0, {0, 0, 1, 1, 0}, 300, 160},
    {"Amateur",              0,  0, {0, 0, 0, 0, 0}},
    {"Novice",               0,  0, {0, 0, 0, 0, 0}},
    {"Semi-Pro",             1,  0, {0, 0, 0, 0, 0}},
    {"Semi-Pro",             1,  0, {0, 1, 0, 0, 0}},
    {"Proffesional",         2,  0, {0, 0, 0, 0, 0}},
    {"Expert",               3,  0, {0, 0, 0, 0, 0}},
};

// Ten rows run from 336 to 345. Repeated names stand for different tiers: Trooper is tier 0 at 338
// and tier 1 at 339, Corporal tier 1 at 340 and tier 2 at 341. Group 2 and Group 3 have the same
// tier and adjustments and differ in weight, 200 against 300, and in percent, 160 against 220. The
// playable Lieutenant refers to this subcategory, 4, at tier 2.
const CatalogueRow SpecialPolice[] = {
    {"Group 2",              2,  0, {0, 0, 1, 1, 0}, 200, 160},
    {"Group 3",              2,  0, {0, 0, 1, 1, 0}, 300, 220},
    {"Trooper",              0,  0, {0, 0, 0, 0, 0}},
    {"Trooper",              1,  0, {0, 0, 0, 0, 0}},
    {"Corporal",             1,  0, {0, 0, 0, 0, 0}},
    {"Corporal",             2,  0, {0, 0, 0, 0, 0}},
    {"Sergeant",             2,  0, {0, 0, 0, 0, 0}},
    {"Sergeant II",          2,  0, {0, 0, 1, 0, 0}},
    {"Lieutenant I",         3,  0, {0, 0, 0, 0, 0}},
    {"Lieutenant II",        3,  0, {0, 1, 0, 0, 0}},
};

// Five rows run from 346 to 350. Sergeant-V and Sniper share tier 2, and the 1 in the U column is
// what distinguishes the Sniper. Every tier from 0 to 3 has a row. Delta Force among the playable
// characters and the targets General, Valdrano, Dictator and Halbrec refer to this subcategory, 5,
// for the strengths that their own adjustments are added to.
const CatalogueRow Soldiers[] = {
    {"Trooper",              0,  0, {0, 0, 0, 0, 0}},
    {"Corporal",             1,  0, {0, 0, 0, 0, 0}},
    {"Sergeant-V",           2,  0, {0, 0, 0, 0, 0}},
    {"Sniper",               2,  0, {0, 0, 0, 1, 0}},
    {"Marines",              3,  0, {0, 0, 1, 0, 0}},
};

// Eight rows run from 351 to 358. Three of them depart from the rule that soldiers serve anywhere:
// Group and Pro-Group belong to region 202, and SpecNaz to country 26. Group and Pro-Group are
// equal in adjustments, weight and percent, so the tier, 1 against 2, is their whole difference.
// Code that treats all of category 5 except criminals and agents as having origin 0 would misplace
// these three.
const CatalogueRow SpecialSoldiers[] = {
    {"Group",                1, 202, {0, 0, 1, 1, 0}, 200, 160},
    {"Pro-Group",            2, 202, {0, 0, 1, 1, 0}, 200, 160},
    {"Private",              0,  0, {0, 0, 0, 0, 0}},
    {"Corporal",             1,  0, {0, 0, 0, 0, 0}},
    {"Corporal II",          1,  0, {0, 0, 1, 0, 0}},
    {"Sergeant III",         2,  0, {0, 0, 0, 0, 0}},
    {"Lieutenant-S",         3,  0, {0, 0, 0, 0, 0}},
    {"SpecNaz",              3, 26, {0, 0, 1, 0, 0}},
};

// Agents with a country origin are placed beside that country, the others
// anywhere in their region or the world. Names are stored in the game's
// 8-bit character set (Latin-1): \355 is an accented i.
const CatalogueRow Agents[] = {
    {"Gomes",                1,  0, {0, 0, 0, 0, 0}},
    {"Poulsen",              1,  4, {0, 0, 0, 0, 0}},
    {"Knudsen",              2,  4, {0, 0, 0, 0, 0}},
    {"Garcia",               1, 11, {0, 0, 0, 0, 0}},
    {"Smith",                0,  0, {0, 0, 0, 0, 0}},
    {"Schneider",            2,  6, {0, 1, 0, 0, 0}},
    {"Fischer",              1,  6, {0, 0, 0, 0, 0}},
    {"Weber",                2,  6, {0, 0, 1, 0, 0}},
    {"Meyer",                1,  6, {0, 0, 0, 0, 0}},
    {"Taylor",               1,  9, {0, 0, 0, 0, 0}},
    {"Anderson",             2, 29, {0, 0, 0, 0, 0}},
    {"Jackson",              2, 29, {0, 0, 1, 0, 0}},
    {"Harris",               1,  9, {0, 0, 0, 0, 0}},
    {"Thompson",             3, 29, {0, 1, 0, 0, 0}},
    {"Martinez",             1, 202, {0, 0, 0, 0, 0}},
    {"Robinson",             2, 29, {0, 0, 0, 0, 0}},
    {"Schmidt",              0,  6, {0, 0, 0, 0, 0}},
    {"Kowalski",             1, 28, {0, 0, 0, 0, 0}},
    {"Wagner",               2,  6, {0, 0, 0, 1, 0}},
    {"Becker",               1,  6, {0, 0, 0, 0, 0}},
    {"Ortega",               1, 203, {0, 0, 0, 0, 0}},
    {"Delgado",              0, 203, {0, 0, 0, 0, 0}},
    {"Walker",               1, 29, {0, 0, 0, 0, 0}},
    {"Carvalho",             1, 51, {0, 0, 0, 0, 0}},
    {"Johansen",             1,  1, {0, 0, 0, 0, 0}},
    {"Schulz",               0,  6, {0, 0, 0, 0, 0}},
    {"Gonzalez",             1, 202, {0, 0, 0, 0, 0}},
    {"Silveira",             2, 51, {0, 0, 0, 0, 0}},
    {"Ram\355rez",           1, 202, {0, 0, 0, 0, 0}},
    {"Becker",               2,  6, {0, 0, 0, 0, 0}},
    {"Knauf",                1,  6, {0, 0, 0, 0, 0}},
    {"Smirnov",              3, 26, {0, 1, 0, 0, 0}},
    {"Petrov",               2, 26, {0, 0, 0, 0, 0}},
    {"Hoffmann",             1,  6, {0, 0, 0, 0, 0}},
    {"Rodriguez",            1, 203, {0, 0, 0, 0, 0}},
    {"Ravnoff",              2, 26, {0, 0, 1, 0, 0}},
    {"Maricotti",            1, 13, {0, 0, 0, 0, 0}},
    {"Maricelli",            0, 13, {0, 0, 0, 0, 0}},
    {"Maribino",             1, 13, {0, 0, 0, 0, 0}},
    {"Mariani",              2, 13, {0, 0, 0, 0, 0}},
    {"Marianelli",           1, 13, {0, 0, 0, 0, 0}},
    {"Mariacher",            1, 19, {0, 0, 0, 0, 0}},
    {"Margono",              1, 205, {0, 0, 0, 0, 0}},
    {"Margiotta",            0, 201, {0, 0, 0, 0, 0}},
    {"Margino",              1, 201, {0, 0, 0, 0, 0}},
    {"Margary",              1,  9, {0, 0, 0, 0, 0}},
    {"Johnson",              2, 29, {0, 0, 0, 0, 0}},
    {"Paesani",              1, 201, {0, 0, 0, 0, 0}},
    {"Papelino",             0, 201, {0, 0, 0, 0, 0}},
    {"Margareci",            1, 201, {0, 0, 0, 0, 0}},
    {"Paccassi",             2, 201, {0, 0, 0, 0, 0}},
    {"Sirianni",             1, 201, {0, 0, 0, 0, 0}},
    {"Slaviero",             1, 201, {0, 0, 0, 0, 0}},
    {"Smarra",               0, 201, {0, 0, 0, 0, 0}},
    {"Smarrelli",            1, 201, {0, 0, 0, 0, 0}},
    {"Smeraldi",             2, 201, {0, 0, 0, 0, 0}},
    {"Sorrentini",           1, 201, {0, 0, 0, 0, 0}},
    {"Sorbara",              1, 202, {0, 0, 0, 0, 0}},
    {"Spada",                3, 201, {0, 0, 1, 0, 0}},
    {"Tricarico",            1, 201, {0, 0, 0, 0, 0}},
    {"Soratto",              0, 203, {0, 0, 0, 0, 0}},
    {"Sommariva",            1, 201, {0, 0, 0, 0, 0}},
    {"Solimando",            1, 201, {0, 0, 0, 0, 0}},
    {"Soldani",              2, 201, {0, 0, 0, 0, 0}},
    {"Folloni",              1, 201, {0, 0, 0, 0, 0}},
    {"Fomagna",              0, 201, {0, 0, 0, 0, 0}},
    {"Fomento",              1, 203, {0, 0, 0, 0, 0}},
    {"Fondacaro",            1, 201, {0, 0, 0, 0, 0}},
    {"Fontanetti",           2, 201, {0, 0, 0, 0, 0}},
    {"Fonti",                1, 201, {0, 0, 0, 0, 0}},
    {"Forcucci",             1, 202, {0, 0, 0, 0, 0}},
    {"Forletti",             0, 201, {0, 0, 0, 0, 0}},
    {"Fraschetti",           1, 201, {0, 0, 0, 0, 0}},
    {"Frattini",             2, 201, {0, 0, 0, 0, 0}},
    {"Fregna",               1, 201, {0, 0, 0, 0, 0}},
    {"Fressola",             3,  0, {0, 0, 0, 1, 0}},
};
// clang-format on

const CatalogueRange Ranges[] = {
    {266, 5, 1, "9k", "BG", 0, 0, Bodyguards}, {271, 5, 8, "9k", "KV", 0, 0, CriminalVehicles},
    {281, 5, 2, "9k", "KR", 0, 0, Criminals},  {324, 5, 9, "9p", "PV", 0, 0, PoliceVehicles},
    {329, 5, 3, "9p", "PO", 0, 0, Police},     {336, 5, 4, "9p", "PS", 0, 0, SpecialPolice},
    {346, 5, 5, "9v", "VO", 0, 0, Soldiers},   {351, 5, 6, "9v", "VS", 0, 0, SpecialSoldiers},
    {359, 5, 7, "9a", "AG", 1, 0, Agents},
};

} // namespace

// The ranges are ordered by their first number and not by subcategory, which runs 1, 8, 2, 9, 3,
// 4, 5, 6, 7: each kind of car stands beside its owners but is numbered after the agents. The
// agents' range alone is marked unique. Its 76 rows run from 359 to 434 and end right before the
// first civilian at 435. Names repeat here as well: Becker is both 378 at tier 1 and 388 at tier
// 2, and Martinez is a criminal at 315 and an agent at 373, so the number is what tells entries
// apart.
std::span<const CatalogueRange> HiredForcesRanges() {
    // Each start must equal the previous start plus the length of the previous table, for example
    // 271 plus ten cars gives 281, and 281 plus 43 criminals gives 324. Nothing here checks this
    // when the code is built, so a row added to a table calls for a change to every later start,
    // including those of the civilians and documents. The span itself adapts to the number of
    // ranges.
    return Ranges;
}
