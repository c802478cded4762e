/*
 * Checks the tables that unit types draw on: categories, subcategories with strength and price per
 * tier, station types, and the tiers each country level allows. BuildCategoryTables fills them all
 * before each test. Strengths are indexed by combat kind from 1 to 5 and then by tier from 0 to 3.
 */
#include "core/unit_categories.h"

#include <gtest/gtest.h>

namespace {
class UnitCategoriesTest : public ::testing::Test {
  protected:
    void SetUp() override { BuildCategoryTables(); }
};
} // namespace

TEST_F(UnitCategoriesTest, EveryTierOfAHandGunIsEquallyStrongAndPricedByTier) {
    const UnitSubcategory& gun = SubcategoryOf(1, 1);
    EXPECT_EQ(gun.Name, "Hand Gun");
    for (int tier = 0; tier <= 3; ++tier) {
        EXPECT_EQ(gun.Strength[3][tier], 1);
        EXPECT_EQ(gun.Strength[4][tier], 1);
        EXPECT_EQ(gun.Strength[5][tier], 0);
    }
    // Tier 1 carries the base price. The others are 80, 115 and 130 percent of it: 30000 gives
    // 24000, 34500 and 39000.
    EXPECT_EQ(gun.Price[0], 24000u);
    EXPECT_EQ(gun.Price[1], 30000u);
    EXPECT_EQ(gun.Price[2], 34500u);
    EXPECT_EQ(gun.Price[3], 39000u);
}

TEST_F(UnitCategoriesTest, HiredPeopleClimbMoreGentlyInPrice) {
    // The two rows of category 5 use 85, 112 and 124 percent around tier 1, so 65000 gives 55250,
    // 72800 and 80600. The other rows keep the steps of the hand gun.
    const struct {
        u8 category, subcategory;
        u32 prices[4];
    } cases[] = {
        {1, 3, {36000, 45000, 51750, 58500}},
        {5, 4, {55250, 65000, 72800, 80600}},
        {5, 1, {25500, 30000, 33600, 37200}},
        {3, 5, {3600000, 4500000, 5175000, 5850000}},
        {7, 5, {12000000, 15000000, 17250000, 19500000}},
    };
    // The casts in the message matter because a u8 would be printed as a character.
    for (const auto& c : cases)
        for (int tier = 0; tier <= 3; ++tier)
            EXPECT_EQ(SubcategoryOf(c.category, c.subcategory).Price[tier], c.prices[tier])
                << int(c.category) << "." << int(c.subcategory) << " tier " << tier;
}

TEST_F(UnitCategoriesTest, NamesStandAsTheGameShowsThem) {
    // These spellings are expected data; changing one in the tables fails here.
    EXPECT_EQ(UnitCategories[4].Name, "Mercanerie");
    EXPECT_EQ(UnitCategories[5].Name, "Mecenairy hard");
    EXPECT_TRUE(UnitCategories[6].Name.Empty());
    EXPECT_TRUE(UnitCategories[8].Name.Empty());
    EXPECT_EQ(SubcategoryOf(1, 5).Name, "Sub Mashine Gun");
    EXPECT_EQ(SubcategoryOf(3, 3).Name, "Recconsant");
    EXPECT_EQ(SubcategoryOf(2, 4).Name, "Lgt Arm.Vehicle");
    // A pair that is not defined still yields an entry, with an empty name and a price of 0.
    EXPECT_TRUE(SubcategoryOf(1, 9).Name.Empty());
    EXPECT_EQ(SubcategoryOf(1, 9).Price[1], 0u);
}

TEST_F(UnitCategoriesTest, StrengthsByTierAndDocumentsHaveNone) {
    const UnitSubcategory& tank = SubcategoryOf(2, 6);
    EXPECT_EQ(tank.Weight, 30000u);
    EXPECT_EQ(tank.Strength[3][3], 12);
    EXPECT_EQ(tank.Strength[4][0], 8);
    EXPECT_EQ(SubcategoryOf(2, 1).Strength[5][2], 5);
    EXPECT_EQ(SubcategoryOf(4, 3).Strength[2][1], 3);
    for (int sub = 1; sub <= 10; ++sub)
        for (int combat = 1; combat <= 5; ++combat)
            for (int tier = 0; tier <= 3; ++tier) EXPECT_EQ(SubcategoryOf(7, sub).Strength[combat][tier], 0);
}

TEST_F(UnitCategoriesTest, StationTypesAndLevelTiers) {
    const u8 maxBase[5] = {0, 4, 6, 5, 6};
    EXPECT_EQ(StationTypes[5].Name, "Base");
    EXPECT_EQ(StationTypes[5].Capacity, 10);
    // The local array starts at 0 and the strengths at 1, hence the shift by one.
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(StationTypes[5].MaxStrength[c], maxBase[c - 1]);
    EXPECT_EQ(StationTypes[1].Name, "Cell");
    EXPECT_EQ(StationTypes[1].MaxStrength[2], 2);
    // Level 1 allows tiers 0 to 1; higher levels move the lower or upper end up.
    EXPECT_EQ(CountryLevelTiers[1].MinTier, 0u);
    EXPECT_EQ(CountryLevelTiers[1].MaxTier, 1u);
    EXPECT_EQ(CountryLevelTiers[3].MinTier, 1u);
    EXPECT_EQ(CountryLevelTiers[5].MaxTier, 3u);
}
