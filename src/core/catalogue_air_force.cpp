// The air force (category 3): fighters, attackers, attack helicopters and
// cargo planes. Tiers follow the generations: first jets and old
// helicopters are tier 0, the aircraft of the sixties and seventies tier 1,
// the fourth generation tier 2, the newest designs tier 3. Origins are the
// makers, so the four bloc leaders' aircraft reach the markets of their blocs.
#include "core/catalogue_tables.h"

namespace {

// clang-format off
const CatalogueRow Fighters[] = {
    // name                tier origin   C  L  A  U Air  weight percent
    {"F-86 SABRE",           0, 29, {0, 0, 0, 0, 0}},
    {"F-104 StarFgtr",       0, 29, {0, 0, -1, 0, 1}},
    {"F-5 Tiger",            0, 29, {0, 0, 0, 0, 0}},
    {"F-4A Phantom",         0, 29, {0, 0, 1, 0, 0}},
    {"F-4C Phantom",         1, 29, {0, 0, 1, 0, 0}},
    {"F-14 Tomcat",          2, 29, {0, 0, 0, 0, 1}},
    {"F-15C Eagle",          2, 29, {0, 0, 0, 0, 1}},
    {"F-15D Eagle",          2, 29, {0, 0, 0, 0, 0}},
    {"F-15E Eagle",          3, 29, {0, 0, 1, 1, 0}},
    {"Eurofighter",          3,  9, {0, 0, 0, 0, 0}},
    {"F-16A Falcon",         1, 29, {0, 0, 0, 0, 0}, 0,  95},
    {"F-16C Falcon",         2, 29, {0, 0, 0, 0, 0}},
    {"F-16D Falcon",         2, 29, {0, 0, 0, 0, 0}, 0, 105},
    {"F/A-22",               3, 29, {0, 0, 0, 0, 1}, 0, 150},
    {"YF-23a",               3, 29, {0, 0, 0, 0, 1}, 0, 170},
    {"MIG-17 Fresco",        0, 26, {0, 0, 0, 0, -1}},
    {"MIG 19 Farmer",        0, 26, {0, 0, 0, 0, 0}},
    {"MIG-21 Fishbed",       0, 26, {0, 0, 0, 0, 0}},
    {"MIG-21SF",             1, 26, {0, 0, 0, 0, 0}},
    {"MiG-23 Flogger",       1, 26, {0, 0, 0, 0, 0}},
    {"MIG-25 Foxbat",        1, 26, {0, 0, -1, 0, 1}},
    {"MIG-27 Flogger",       1, 26, {0, 0, 1, 0, -1}},
    {"MiG-29a",              2, 26, {0, 0, 0, 0, 0}},
    {"MiG-29b",              2, 26, {0, 0, 0, 0, 0}},
    {"MiG-29c",              3, 26, {0, 0, 0, 0, 0}},
    {"MiG-31",               3, 26, {0, 0, 0, 0, 1}},
    {"Mirage III",           0,  5, {0, 0, 0, 0, 0}},
    {"Mirage IV",            0,  5, {0, 0, 1, 0, -1}},
    {"Mirage V",             0,  5, {0, 0, 0, 0, 0}},
    {"Mirage 2000N",         2,  5, {0, 0, 1, 0, 0}},
    {"Mirage 4000",          3,  5, {0, 0, 0, 0, 0}},
    {"Rafale",               2,  5, {0, 0, 0, 0, 0}, 0, 120},
    {"F-7C",                 0, 162, {0, 0, 0, 0, -1}},
    {"F-7E",                 1, 83, {0, 0, 0, 0, 0}},
    {"Orao",                 1, 15, {0, 0, 1, 0, -1}, 0,  70},
    {"MB 339",               1, 13, {0, 0, 0, 0, -2}},
    {"Tornado Mk2",          2, 153, {0, 0, 1, 0, 0}},
    {"Tornado Mk1",          1, 153, {0, 0, 1, 0, 0}},
    {"Harrier Mk2",          1,  9, {0, 0, 0, 1, -1}},
    {"Harrier II",           2, 29, {0, 0, 0, 1, -1}},
    {"Kfir",                 1, 59, {0, 0, 0, 0, 0}},
    {"Lavi",                 2, 59, {0, 0, 0, 0, 0}},
};

// Row order matters here. The ranges below start this table at 125 and the helicopters at 148,
// exactly 23 rows later, so an added or removed row breaks that fit unless the later starts move
// too. The two values after the braces are weight and percent, so a row that sets just the percent
// still has to write the weight: the A-10 has tier 3, origin 29, adjustments of 1, 1 and -1 in the
// last three columns, weight 0 and percent 110. Rows that end at the braces leave the remaining
// fields to the defaults of CatalogueRow.
const CatalogueRow Attackers[] = {
    {"Hawk",                 0,  9, {0, 0, 0, 0, 0}},
    {"Hawk II",              1,  9, {0, 0, 0, 0, 0}},
    {"AMX-2 Ita",            1, 13, {0, 0, 0, 0, 0}},
    {"AMX-1 Bra",            1, 51, {0, 0, 0, 0, 0}, 0,  80},
    {"Jaguar",               1,  9, {0, 0, 0, 0, 0}},
    {"Sea Harrier",          1,  9, {0, 0, 0, 0, 1}},
    {"Harrier Mk1",          0,  9, {0, 0, 0, 0, 0}},
    {"Suhoj 27",             2, 26, {0, 0, 0, 0, 2}},
    {"A-10 Thunderbolt",     3, 29, {0, 0, 1, 1, -1}, 0, 110},
    {"OA-10 Thunderbolt",    3, 29, {0, 0, 1, 0, -1}, 0, 115},
    {"F/A-18A Hornet",       2, 29, {0, 0, 0, 0, 1}, 0, 115},
    {"CF-18A Hornet",        2, 39, {0, 0, 0, 0, 1}, 0, 120},
    {"F/A-18C Hornet",       2, 29, {0, 0, 0, 0, 1}},
    {"AC130 Gunship",        2, 29, {0, 0, 1, 1, -2}},
    {"JAK-28 Brewer",        0, 26, {0, 0, 0, 0, 0}},
    {"SU-15  Flagon",        0, 26, {0, 0, -1, 0, 1}},
    {"SU-25  Fencer",        2, 26, {0, 0, 1, 0, 0}},
    {"Sukhoj SU-34",         3, 26, {0, 0, 0, 0, 0}},
    {"SuperEtandar",         1,  5, {0, 0, 0, 0, 0}},
    {"Mirage F1",            1,  5, {0, 0, 0, 0, 1}},
    {"Nesher",               1, 59, {0, 0, 0, 0, 0}},
    {"F-4E Phantom",         1, 29, {0, 0, 0, 0, 0}},
    {"F-4G Phantom",         2, 29, {0, 0, 0, 0, 0}},
};

// These 16 rows fill 148 to 163, right up to the cargo planes at 164. Their range carries
// subcategory 4, the one kind in category 3 that agency_units.cpp does not treat as flying on its
// own, so their weight is charged to the free cargo when they join the escort. Moving a row to
// another table would therefore change how it is transported as well as its number. The five
// adjustments keep the column order of the fighters' heading: the Sea King has -1 in the third and
// fourth columns, the Apache 1 in both, with percent 130.
const CatalogueRow AttackHelicopters[] = {
    {"AS550 Fennec",         1, 89, {0, 0, 0, 0, 0}},
    {"Cobra AH-1G",          0, 29, {0, 0, 0, 0, 0}},
    {"Cobra AH-1S",          1, 29, {0, 0, 0, 0, 0}},
    {"Cobra AH-1F",          1, 29, {0, 0, 0, 1, 0}},
    {"Kamov 52",             2, 26, {0, 0, 0, 0, 1}},
    {"MI-28",                2, 26, {0, 0, 1, 0, 0}},
    {"Rooivalk",             2,116, {0, 0, 0, 0, 0}},
    {"Tiger",                2,  5, {0, 0, 0, 0, 0}},
    {"EuroCopter",           1,  5, {0, 0, 0, 0, 0}},
    {"Agusta 129",           1, 13, {0, 0, 0, 0, 0}},
    {"Sea King",             0,  9, {0, 0, -1, -1, 0}},
    {"CH-124 SK",            1, 157, {0, 0, -1, -1, 0}},
    {"KIOWA",                1, 29, {0, 0, -1, -1, 0}},
    {"BO105 GER",            1,  6, {0, 0, -1, 0, 0}},
    {"MI-17",                0, 26, {0, 0, 0, 0, -1}},
    {"AH-64 Apache",         3, 29, {0, 0, 1, 1, 0}, 0, 130},
};

// The price of a cargo plane follows from its tier, speed and capacity.
const CatalogueRow CargoPlanes[] = {
    // name                tier origin   C  L  A  U Air  weight percent speed capacity
    {"Cessna 172",           0, 29, {}, 0, 0, 200,   1},
    {"Cessna 600",           0, 29, {}, 0, 0, 230,   1},
    {"Cessna Car",           0, 29, {}, 0, 0, 225,   2},
    {"Cessna 550",           1, 29, {}, 0, 0, 400,   2},
    {"Beechcraft 58",        0, 29, {}, 0, 0, 240,   1},
    {"GulfStream",           1, 29, {}, 0, 0, 480,   2},
    {"Learjet 35",           1, 29, {}, 0, 0, 530,   2},
    {"Bombardier 100",       1, 39, {}, 0, 0, 270,   3},
    {"Bombardier 400",       1, 39, {}, 0, 0, 290,   4},
    {"Bombardier 700",       1, 39, {}, 0, 0, 450,   5},
    {"ATR 72",               1,  5, {}, 0, 0, 385,   6},
    {"DC9 (C-9A)",           0, 29, {}, 0, 0, 500,   8},
    {"Bae 146",              2,  9, {}, 0, 0, 560,   9},
    {"Embraer 145",          1,  9, {}, 0, 0, 530,   6},
    {"Airbus 318",           1,  5, {}, 0, 0, 530,   9},
    {"Airbus 320",           2,  5, {}, 0, 0, 540,  11},
    {"Boeing 737",           1, 29, {}, 0, 0, 525,  10},
    {"B.737-300",            1, 29, {}, 0, 0, 525,  11},
    {"Boeing 747",           1, 29, {}, 0, 0, 540,  40},
    {"Boeing 767",           1, 29, {}, 0, 0, 550,  30},
    {"Boeing 777",           1, 29, {}, 0, 0, 560,  34},
    {"C-130E",               2, 29, {}, 0, 0, 305,  19},
    {"C-130H",               2, 29, {}, 0, 0, 365,  22},
    {"C-130J",               2, 29, {}, 0, 0, 375,  23},
    {"C130J-30",             2, 29, {}, 0, 0, 400,  24},
    {"AS400",                2, 29, {}, 0, 0, 450,  23},
    {"C-17 GlobeMas.",       2, 29, {}, 0, 0, 500,  77},
    {"An-12 Cub",            0, 26, {}, 0, 0, 200,   3},
    {"An-22 Cock",           0, 26, {}, 0, 0, 300,  50},
    {"An-26 Curl",           0, 26, {}, 0, 0, 280,   8},
    {"An-72 Coaler",         3, 26, {}, 0, 0, 510,   6},
    {"An124 Condor",         2, 26, {}, 0, 0, 550,  85},
    {"An225 Cossack",        3, 26, {}, 0, 0, 550, 140},
    {"Ilustin 99",           1, 26, {}, 0, 0, 450,  70},
    {"C-5A Galaxy",          3, 29, {}, 0, 0, 518, 122},
    {"C-5B Galaxy",          3, 29, {}, 0, 0, 518, 122},
};
// clang-format on

const CatalogueRange Ranges[] = {
    {83, 3, 5, "95", "FI", 0, 0, Fighters},
    {125, 3, 6, "95", "AT", 0, 0, Attackers},
    {148, 3, 4, "95", "HE", 0, 0, AttackHelicopters},
    {164, 3, 2, "95", "CP", 0, 0, CargoPlanes},
};

} // namespace

// Hands out a view of the table, not a copy; the table has static storage, so the span stays valid
// after the call. The four ranges adjoin without gaps: 42 fighters from 83 to 124, 23 attackers
// from 125 to 147, 16 helicopters from 148 to 163 and 36 cargo planes from 164 to 199. A new row
// in the middle shifts the position of those after it, which matters wherever a unit is known by
// its catalogue number. Subcategory 2 on the last range is also what SlowestCargoPlaneSpeed looks
// for.
std::span<const CatalogueRange> AirForceRanges() {
    return Ranges;
}
