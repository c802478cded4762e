#include "../core/static_world_fixture.h"
#include "combat/catalogue_pickers.h"
#include "core/tier_rules.h"

namespace {

constexpr u8 Norway = 1; // led by the United States, level 4

class CataloguePickersTest : public StaticWorldTest {
  protected:
    std::set<u16> Results(const std::function<u16()>& pick) { return Outcomes<u16>(pick); }
    std::set<u16> Units(u8 category, u8 subcategory, u8 country) {
        return Results([=] { return PickCatalogueUnit(category, subcategory, country); });
    }
};

} // namespace

TEST_F(CataloguePickersTest, OriginsAllowedInACountry) {
    struct Case {
        u8 country, origin;
        bool allowed;
    };
    const Case cases[] = {
        {Norway, 0, true},    {Norway, 1, true},    {Norway, 2, false},   {38, 163, true},
        {Norway, 163, false}, {Norway, 201, true},  {Norway, 202, false}, {Norway, 150, false},
        {Norway, 171, false}, {Norway, 210, false}, {163, 163, true},     {163, 38, false},
        {201, 201, true},     {201, 1, false},      {250, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OriginAllowedInCountry(c.country, c.origin), c.allowed)
            << int(c.country) << " / " << int(c.origin);
}

TEST_F(CataloguePickersTest, ArmsAreMadeInTheCountryAtItsTiers) {
    // Norway makes nothing of its own; give it two fighters and a licence.
    for (int n = 83; n <= 124; ++n) UnitCatalogue[n].Origin = 29;
    UnitCatalogue[90].Origin = Norway;
    UnitCatalogue[91].Origin = Norway;
    UnitCatalogue[100].Producers[2] = Norway;
    UnitCatalogue[90].Tier = 1;
    UnitCatalogue[91].Tier = 2;
    UnitCatalogue[100].Tier = 1;
    UnitCatalogue[92].Origin = Norway;
    UnitCatalogue[92].Tier = 3; // beyond what a level-4 country trades
    ASSERT_EQ(Countries[Norway].Level, 4);
    EXPECT_EQ(Units(3, 5, Norway), (std::set<u16>{90, 91, 100}));
}

TEST_F(CataloguePickersTest, CriminalsFallBackToTheBlocLeadersMake) {
    // No criminal may come from Norway itself, its group or its region.
    for (int n = 281; n <= 323; ++n) UnitCatalogue[n].Origin = 117;
    for (int n : {290, 300, 310}) {
        UnitCatalogue[n].Origin = Countries[Norway].BlocLeader;
        UnitCatalogue[n].Tier = 1;
    }
    UnitCatalogue[310].Tier = 3;
    EXPECT_EQ(Units(5, 2, Norway), (std::set<u16>{290, 300}));

    // When the leader's make never suits the tiers, the tiers are not asked.
    for (int n : {290, 300, 310}) UnitCatalogue[n].Tier = 3;
    Countries[Norway].Level = 1;
    ASSERT_FALSE(IsTierAllowedInCountry(290, Norway));
    EXPECT_EQ(Units(5, 2, Norway), (std::set<u16>{290, 300, 310}));

    // Nothing of the leader's make at all: any criminal the agency does not own.
    for (int n : {290, 300, 310}) UnitCatalogue[n].Origin = 117;
    UnitCatalogue[281].Role = RoleOwned;
    const std::set<u16> any = Units(5, 2, Norway);
    for (u16 n : any) {
        EXPECT_GE(n, 282);
        EXPECT_LE(n, 296); // the first fifteen
    }
}

TEST_F(CataloguePickersTest, HumansByRoleTierOrNotAtAll) {
    // Secretaries: only those nobody owns and no market offers.
    for (u16 n : Units(4, 1, Norway)) {
        EXPECT_GE(n, 435);
        EXPECT_LE(n, 442);
    }
    UnitCatalogue[436].Role = RoleReservedNowOwned;
    EXPECT_FALSE(Units(4, 1, Norway).count(436));
    // Soldiers by the country's tiers.
    const std::set<u16> soldiers = Units(5, 5, Norway);
    for (u16 n : soldiers) {
        EXPECT_EQ(UnitCatalogue[n].Subcategory, 5);
        EXPECT_TRUE(IsTierAllowedInCountry(n, Norway)) << n;
    }
    // Police vehicles: any of them.
    EXPECT_EQ(Units(5, 9, Norway), (std::set<u16>{324, 325, 326, 327, 328}));
}

TEST_F(CataloguePickersTest, DocumentsNobodyHoldsFirstFiftyOnly) {
    UnitCatalogue[571].Role = RoleOwned;
    const std::set<u16> docs = Results([] { return PickCatalogueItem(7, 1, 2); });
    EXPECT_GT(docs.size(), 10u);
    EXPECT_FALSE(docs.count(571));
    for (u16 n : docs) {
        EXPECT_GE(n, 570);
        EXPECT_LE(n, 598);
    }
    // 57 free secretaries and the free lawyers qualify; only the first 50 are drawn.
    for (u16 n : Results([] { return PickCatalogueItem(4, 1, 3); })) {
        EXPECT_GE(n, 443);
        EXPECT_LE(n, 492);
    }
    for (int n = 599; n <= 613; ++n) UnitCatalogue[n].Role = RoleReserved;
    EXPECT_EQ(PickCatalogueItem(7, 3, 3), 0);
}
