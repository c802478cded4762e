// Civilians (category 4): secretaries, lawyers and politicians, every one of
// them unique. The first secretaries and lawyers and all politicians are
// never offered on a market (they appear only in encounters); the others
// wait somewhere in the world to be hired. Experience sets the tier:
// beginners 0, most 1, seasoned 2, the very best 3. Origins follow the
// names: a country (placed beside it), a region, or 0 for anywhere.
#include "core/catalogue_tables.h"

namespace {

// clang-format off
const CatalogueRow ReservedSecretaries[] = {
    // name                tier origin   C  L  A  U Air  weight percent
    {"Catherine",            1,  0, {0, 0, 0, 0, 0}},
    {"Marie",                1,  5, {0, 0, 0, 0, 0}},
    {"Carolyn",              2,  0, {0, 0, 0, 0, 0}},
    {"Amanda",               1,  0, {0, 0, 0, 0, 0}},
    {"Martha",               0,  0, {0, 0, 0, 0, 0}},
    {"Kathleen",             2,  9, {0, 0, 0, 0, 0}},
    {"Lolita",               3, 202, {1, 0, 0, 0, 0}},
    {"Tiffany",              2, 29, {0, 0, 0, 0, 0}},
};

// These 57 rows fill 443 to 499, directly behind the eight reserved secretaries and directly
// before the reserved lawyers at 500. Market availability is set on the range, not on the row, so
// moving a name between the two secretary tables changes whether she can be hired and also shifts
// the boundary at 443. Cox Sisters is one entry for hiring purposes, at index 52 and so number
// 495, and is the one row here with tier 3, a strength adjustment, a weight (120) and a percent
// (230).
const CatalogueRow Secretaries[] = {
    {"Ludmila",              1, 26, {0, 0, 0, 0, 0}},
    {"Marina",               1, 26, {0, 0, 0, 0, 0}},
    {"Melanie",              1,  0, {0, 0, 0, 0, 0}},
    {"Beatrice",             2, 13, {0, 0, 0, 0, 0}},
    {"Yvonne",               1,  5, {0, 0, 0, 0, 0}},
    {"Yolanda",              1, 202, {0, 0, 0, 0, 0}},
    {"Melissa",              2,  0, {0, 0, 0, 0, 0}},
    {"Cynthia",              1,  0, {0, 0, 0, 0, 0}},
    {"Jessica",              0, 29, {0, 0, 0, 0, 0}},
    {"Kimberly",             1, 29, {0, 0, 0, 0, 0}},
    {"Laura",                1,  0, {0, 0, 0, 0, 0}},
    {"Sharon",               2,  0, {0, 0, 0, 0, 0}},
    {"Patricia",             1,  0, {0, 0, 0, 0, 0}},
    {"Barbara",              0,  0, {0, 0, 0, 0, 0}},
    {"Jennifer",             1, 29, {0, 0, 0, 0, 0}},
    {"Susan",                1,  9, {0, 0, 0, 0, 0}},
    {"Dorothy",              0,  0, {0, 0, 0, 0, 0}},
    {"Nancy",                2,  0, {0, 0, 0, 0, 0}},
    {"Betty",                0,  0, {0, 0, 0, 0, 0}},
    {"Velisse",              1,  0, {0, 0, 0, 0, 0}},
    {"Carol",                1,  0, {0, 0, 0, 0, 0}},
    {"Raissa",               2, 26, {0, 0, 0, 0, 0}},
    {"Marilyn",              1, 29, {0, 0, 0, 0, 0}},
    {"Denise",               1,  5, {0, 0, 0, 0, 0}},
    {"Theresa",              0,  0, {0, 0, 0, 0, 0}},
    {"Christina",            2,  0, {0, 0, 0, 0, 0}},
    {"Nicole",               1,  5, {0, 0, 0, 0, 0}},
    {"Janice",               1,  0, {0, 0, 0, 0, 0}},
    {"Judith",               1,  0, {0, 0, 0, 0, 0}},
    {"Gloria",               2, 202, {0, 0, 0, 0, 0}},
    {"Teresa",               1, 203, {0, 0, 0, 0, 0}},
    {"Mildred",              0,  9, {0, 0, 0, 0, 0}},
    {"Claudia",              1, 13, {0, 0, 0, 0, 0}},
    {"Constance",            1,  0, {0, 0, 0, 0, 0}},
    {"Allison",              1, 29, {0, 0, 0, 0, 0}},
    {"Maureen",              1, 10, {0, 0, 0, 0, 0}},
    {"Charlene",             0,  0, {0, 0, 0, 0, 0}},
    {"Natalie",              1,  0, {0, 0, 0, 0, 0}},
    {"Kristin",              1,  1, {0, 0, 0, 0, 0}},
    {"Oksana",               1, 21, {0, 0, 0, 0, 0}},
    {"Svetlana",             2, 26, {0, 0, 0, 0, 0}},
    {"Tamara",               1, 26, {0, 0, 0, 0, 0}},
    {"Tatyana",              1, 26, {0, 0, 0, 0, 0}},
    {"Valentina",            2, 26, {0, 0, 0, 0, 0}},
    {"Evgenia",              1, 26, {0, 0, 0, 0, 0}},
    {"Louella",              1, 29, {0, 0, 0, 0, 0}},
    {"Deann",                0,  0, {0, 0, 0, 0, 0}},
    {"Brigitte",             2,  5, {0, 0, 0, 0, 0}},
    {"Letitia",              1,  0, {0, 0, 0, 0, 0}},
    {"Felecia",              1,  0, {0, 0, 0, 0, 0}},
    {"Antonina",             1, 26, {0, 0, 0, 0, 0}},
    {"Ekaterina",            2, 26, {0, 0, 0, 0, 0}},
    {"Cox Sisters",          3, 29, {1, 0, 0, 0, 0}, 120, 230},
    {"Alexandra",            2, 201, {0, 0, 0, 0, 0}},
    {"Rosemary",             1,  9, {0, 0, 0, 0, 0}},
    {"Anita",                0, 201, {0, 0, 0, 0, 0}},
    {"Crystal",              1, 29, {0, 0, 0, 0, 0}},
};

// Six rows fill 500 to 505. They are kept apart from the lawyers below because the value 100 in
// their range, which holds them off the market, applies to the whole table. None has a strength
// adjustment, so Mr. Wouters differs from the others in strength by his tier 3 alone. A lawyer
// added here also moves the start of the open list, now 506, and that of the politicians.
const CatalogueRow ReservedLawyers[] = {
    {"Ms. Murray",           1, 201, {0, 0, 0, 0, 0}},
    {"Ms. Moore",            1,  9, {0, 0, 0, 0, 0}},
    {"Ms. Durand",           2,  5, {0, 0, 0, 0, 0}},
    {"Ms. Lynch",            1, 10, {0, 0, 0, 0, 0}},
    {"Mr. Goossens",         2,  7, {0, 0, 0, 0, 0}},
    {"Mr. Wouters",          3,  7, {0, 0, 0, 0, 0}},
};

// The 34 rows run from 506 to 539. Ms. Rutledge, at index 16 and so number 522, is the one row
// with an adjustment, 1 in the L column; Ms. White shares her tier 3 but has none. Origins mix the
// three kinds: a country such as 7 for Ms. Peeters, a region such as 205 for Ms. Nakamura, and 0
// for Ms. White, who can turn up anywhere. Two names, Ms.Yamaguchi and Ms.Kobayashi, have no space
// after the title, so code cannot split a title off at the first space.
const CatalogueRow Lawyers[] = {
    {"Ms. Peeters",          1,  7, {0, 0, 0, 0, 0}},
    {"Ms. Blanc",            1,  5, {0, 0, 0, 0, 0}},
    {"Ms. McCarthy",         2, 10, {0, 0, 0, 0, 0}},
    {"Ms. Kennedy",          2, 29, {0, 0, 0, 0, 0}},
    {"Ms. Roberts",          1,  9, {0, 0, 0, 0, 0}},
    {"Ms. Gallagher",        1, 10, {0, 0, 0, 0, 0}},
    {"Ms. O`Doherty",        0, 10, {0, 0, 0, 0, 0}},
    {"Ms. Claes",            1,  7, {0, 0, 0, 0, 0}},
    {"Mr. Jacobs",           2,  7, {0, 0, 0, 0, 0}},
    {"Ms. Mertens",          1,  7, {0, 0, 0, 0, 0}},
    {"Ms. Willems",          0,  7, {0, 0, 0, 0, 0}},
    {"Ms. Bright",           1, 29, {0, 0, 0, 0, 0}},
    {"Ms. Witt",             2, 29, {0, 0, 0, 0, 0}},
    {"Ms. Stuart",           2,  9, {0, 0, 0, 0, 0}},
    {"Ms. Hays",             1, 29, {0, 0, 0, 0, 0}},
    {"Ms. Holden",           1, 202, {0, 0, 0, 0, 0}},
    {"Ms. Rutledge",         3, 29, {0, 1, 0, 0, 0}},
    {"Ms.Yamaguchi",         2, 205, {0, 0, 0, 0, 0}},
    {"Ms. Richard",          1,  5, {0, 0, 0, 0, 0}},
    {"Ms. Moreau",           1,  5, {0, 0, 0, 0, 0}},
    {"Ms. Dubois",           2,  5, {0, 0, 0, 0, 0}},
    {"Ms. Nakamura",         1, 205, {0, 0, 0, 0, 0}},
    {"Ms.Kobayashi",         1, 205, {0, 0, 0, 0, 0}},
    {"Ms. Saito",            0, 205, {0, 0, 0, 0, 0}},
    {"Ms. Kato",             1, 205, {0, 0, 0, 0, 0}},
    {"Ms. Yoshida",          2, 205, {0, 0, 0, 0, 0}},
    {"Ms. Yamada",           1, 205, {0, 0, 0, 0, 0}},
    {"Ms. Sasaki",           1, 205, {0, 0, 0, 0, 0}},
    {"Ms. Kinney",           1, 202, {0, 0, 0, 0, 0}},
    {"Ms. Kimura",           2, 205, {0, 0, 0, 0, 0}},
    {"Ms. Schmidt",          1,  6, {0, 0, 0, 0, 0}},
    {"Ms. Cardoso",          1, 203, {0, 0, 0, 0, 0}},
    {"Mr. Ortiz",            2, 202, {0, 0, 0, 0, 0}},
    {"Ms. White",            3,  0, {0, 0, 0, 0, 0}},
};

// The names count from 1 but the rows from 0: Politician1 stands at 540 and Politician10 at 549.
// All ten have origin 0 and no adjustments, so the tier is what sets them apart; Politician6 and
// Politician10 are the two at tier 3.
const CatalogueRow Politicians[] = {
    {"Politician1",          1,  0, {0, 0, 0, 0, 0}},
    {"Politician2",          1,  0, {0, 0, 0, 0, 0}},
    {"Politician3",          2,  0, {0, 0, 0, 0, 0}},
    {"Politician4",          1,  0, {0, 0, 0, 0, 0}},
    {"Politician5",          2,  0, {0, 0, 0, 0, 0}},
    {"Politician6",          3,  0, {0, 0, 0, 0, 0}},
    {"Politician7",          1,  0, {0, 0, 0, 0, 0}},
    {"Politician8",          2,  0, {0, 0, 0, 0, 0}},
    {"Politician9",          0,  0, {0, 0, 0, 0, 0}},
    {"Politician10",         3,  0, {0, 0, 0, 0, 0}},
};
// clang-format on

const CatalogueRange Ranges[] = {
    {435, 4, 1, "9r", "DE", 1, 100, ReservedSecretaries}, {443, 4, 1, "9r", "DE", 1, 0, Secretaries},
    {500, 4, 3, "9a", "AD", 1, 100, ReservedLawyers},     {506, 4, 3, "9a", "AD", 1, 0, Lawyers},
    {540, 4, 4, "9d", "PL", 1, 100, Politicians},
};

} // namespace

// Five ranges describe three subcategories, because secretaries (1) and lawyers (3) each appear
// twice, once reserved with 100 and once open with 0. A caller that wants every secretary
// therefore has to gather both ranges and not stop at the first match. The playable characters
// Veronica and Victoria refer to category 4, subcategory 1, and Ms. Lauren and Ms. Karlsen to
// subcategory 3, so renumbering a subcategory here would cut them off from the strengths they
// build on.
std::span<const CatalogueRange> CivilianRanges() {
    // The ranges are in ascending order without gaps: 435 plus 8 rows gives 443, plus 57 gives
    // 500, plus 6 gives 506 and plus 34 gives 540. The returned view refers to this static array,
    // so callers may keep it but cannot change the rows through it.
    return Ranges;
}
