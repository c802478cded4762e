// Documents (category 7): designs, state secrets, spy codes and the space
// and nuclear programmes. Each is unique and stays in the country it
// belongs to, where it can be bought. The tier, and with it the price,
// follows the weight of the secret: a great power's programmes are tier 3,
// a middle power's tier 2, a small country's tier 1.
#include "core/catalogue_tables.h"

namespace {

// clang-format off
const CatalogueRow Technology[] = {
    // name                tier origin   C  L  A  U Air  weight percent
    {"F/A-24",               3, 29, {}},
    {"YF-23a",               3, 29, {}},
    {"MiG-33",               2, 26, {}},
    {"Mirage 6000",          2,  5, {}},
    {"Harrier III",          2,  9, {}},
    {"Suhoj 29",             2, 26, {}},
    {"Suhoj 31",             3, 26, {}},
    {"F/A-18H",              2, 29, {}},
    {"F-119",                3, 29, {}},
    {"B-3B",                 3, 29, {}},
    {"Kamov 54",             2, 26, {}},
    {"MI-28",                1, 26, {}},
    {"MI-30",                2, 26, {}},
    {"EuroCopter II",        2,  5, {}},
    {"AH-66 Sioux",          2, 29, {}},
};

const CatalogueRow StateSecrets[] = {
    {"Peru docs",            3, 50, {}},
    {"Argentina docs",       2, 55, {}},
    {"Jordan docs",          1, 60, {}},
    {"Syria docs",           2, 58, {}},
    {"Libya docs",           2, 95, {}},
    {"S.Africa docs",        2,116, {}},
    {"Egypt docs",           2, 96, {}},
    {"Israel docs",          3, 59, {}},
    {"N.Zealand docs",       1, 48, {}},
    {"Australia docs",       2, 91, {}},
    {"Canada docs",          2, 39, {}},
    {"Brazil docs",          2, 51, {}},
    {"Cuba docs",            2, 38, {}},
    {"Austria docs",         1, 19, {}},
};

const CatalogueRow SpyCodes[] = {
    {"NSA Spy Code",         3, 29, {}},
    {"CIA Spy Code",         3, 29, {}},
    {"DIA Spy Code",         2, 29, {}},
    {"UK Spy Code",          3,  9, {}},
    {"USSR Spy Code",        3, 26, {}},
    {"Brazil SpyCode",       1, 51, {}},
    {"Japan Spy Code",       2, 88, {}},
    {"Iran Spy Code",        2, 66, {}},
    {"BND Spy Code",         2,  6, {}},
    {"CFIA Spy Code",        2, 39, {}},
    {"DST Spy Code",         2,  5, {}},
    {"ASIS Spy Code",        2, 91, {}},
    {"CNI Spy Code",         1, 11, {}},
    {"NSM Spy Code",         1,  1, {}},
    {"SASS Spy Code",        1,116, {}},
};

const CatalogueRow SpacePrograms[] = {
    {"Space Shuttle",        3, 29, {}, 45000, 130},
    {"Russia KOSMOS",        2, 26, {}, 0, 110},
    {"China",                2, 83, {}},
    {"Ariana",               2,  5, {}},
    {"EuroSat",              1,  6, {}},
    {"Japan X-1",            2, 88, {}},
    {"US Satelite",          2, 29, {}},
    {"UK Satelite",          1,  9, {}},
    {"USSR Satelite",        1, 26, {}},
};

const CatalogueRow NuclearPrograms[] = {
    {"USA N.P.",             3, 29, {}},
    {"Britain N.P.",         2,  9, {}},
    {"Russia N.P.",          3, 26, {}},
    {"China N.P.",           3, 83, {}},
    {"North Korea NP",       1, 87, {}},
    {"Taiwan N.P.",          1, 85, {}},
    {"Ukraina N.P.",         2, 21, {}},
    {"Israel N.P.",          2, 59, {}},
    {"Pakistan N.P.",        2, 74, {}},
    {"India N.P.",           2, 75, {}},
    {"France N.P.",          3,  5, {}},
    {"Iran N.P.",            1, 66, {}},
    {"Iraq N.P.",            1, 61, {}},
};
// clang-format on

const CatalogueRange Ranges[] = {
    {570, 7, 1, "9S", "TD", 1, 0, Technology},      {585, 7, 2, "9S", "SS", 1, 0, StateSecrets},
    {599, 7, 3, "9S", "SC", 1, 0, SpyCodes},        {614, 7, 5, "9S", "SP", 1, 0, SpacePrograms},
    {623, 7, 6, "9S", "NP", 1, 0, NuclearPrograms},
};

} // namespace

std::span<const CatalogueRange> DocumentRanges() {
    return Ranges;
}
