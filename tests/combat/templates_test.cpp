/*
 * Checks the fixed tables that computer forces and formations are chosen from. The force tests
 * walk the whole table, then query it by kind and level and map events to kinds. The formation
 * test fills its templates first, then counts the marked cells of each variant.
 */
#include "combat/force_templates.h"
#include "combat/formation_templates.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(ForceTemplates, TableRunsThroughTheKindsInOrder) {
    const auto& table = ForceTemplates();
    ASSERT_EQ(table.size(), 139u);
    struct Range {
        u8 kind, first, last;
    };
    // The ranges join without gaps and end at 139, the table size asserted above, so each entry is
    // checked once. An entry sits at its Number minus one.
    const Range ranges[] = {{30, 1, 24},  {40, 25, 45},  {42, 46, 59},   {27, 60, 68},
                            {37, 69, 93}, {45, 94, 118}, {20, 119, 127}, {50, 128, 139}};
    for (const Range& r : ranges)
        for (int n = r.first; n <= r.last; ++n) {
            EXPECT_EQ(table[n - 1].Number, n);
            EXPECT_EQ(table[n - 1].Kind, r.kind) << n;
        }
    for (const ForceTemplate& t : table) {
        int columns = 0;
        for (u8 c : t.Counts) columns += c != 0;
        EXPECT_LE(columns, 3) << int(t.Number);
    }
    // Kind 30 at level 4 has six variants, all of them chosen from.
    EXPECT_EQ(ForceTemplatesFor(30, 4).size(), 6u);
    const auto coup9 = ForceTemplatesFor(37, 9);
    ASSERT_EQ(coup9.size(), 4u);
    // The counts add up to the level asked for: 4 + 4 + 1 = 9.
    EXPECT_EQ(coup9[0].Counts, (std::array<u8, 6>{0, 0, 4, 4, 0, 1}));
    // Kind 40 is in the table but has nothing at level 1, while kind 10 has no entries at all.
    // Both give an empty list.
    EXPECT_TRUE(ForceTemplatesFor(40, 1).empty());
    EXPECT_TRUE(ForceTemplatesFor(10, 3).empty());
    const auto lawyers = ForceTemplatesFor(20, 7);
    ASSERT_EQ(lawyers.size(), 1u);
    EXPECT_EQ(lawyers[0].Counts[0], 7);
}

TEST(ForceTemplates, EventsMapToKindsAndColumns) {
    struct Case {
        u16 event;
        u8 kind;
    };
    const Case cases[] = {{21, 20}, {27, 20},  {202, 20}, {31, 30}, {203, 30}, {37, 37},
                          {42, 40}, {43, 40},  {206, 40}, {45, 45}, {48, 45},  {204, 45},
                          {52, 50}, {205, 50}, {201, 10}, {301, 0}};
    for (const Case& c : cases) EXPECT_EQ(ForceKindForEvent(c.event), c.kind) << c.event;
    EXPECT_EQ(ForceColumns(37)[5].Category, 3);
    EXPECT_EQ(ForceColumns(37)[5].Subcategory, 4);
    EXPECT_EQ(ForceColumns(40)[1].Subcategory, 2);
    EXPECT_EQ(ForceColumns(10)[0].Category, 0);
}

TEST(FormationTemplates, EveryVariantHoldsItsNumberOfUnits) {
    InitFormationTemplates();
    for (u16 n = 1; n <= 9; ++n) {
        const FormationTemplate* f = FindFormation(n);
        ASSERT_NE(f, nullptr) << n;
        const u8 variants = FormationVariantCount(*f);
        EXPECT_GE(variants, 1);
        // Variants are numbered from 1. Three columns of three lanes give nine cells, which is why
        // nine units is the largest formation.
        for (u8 v = 1; v <= variants; ++v) {
            int marked = 0;
            for (int d = 0; d <= 2; ++d)
                for (u8 lane = 1; lane <= 3; ++lane)
                    marked += FormationCellFits(f->Variants[v].Columns[d], lane) != 0;
            EXPECT_EQ(marked, n) << n << " variant " << int(v);
        }
    }
    EXPECT_EQ(FindFormation(0), nullptr);
    EXPECT_EQ(FindFormation(10), nullptr);
    EXPECT_EQ(FormationVariantCount(*FindFormation(2)), 2);
    // A column's decimal digits mark its lanes: 101 leaves lane 2 empty and fills lane 3.
    EXPECT_EQ(FormationCellFits(101, 2), 0);
    EXPECT_EQ(FormationCellFits(101, 3), 1);
}

} // namespace
