/*
 * Checks the texts and lists behind the developer reports: units sorted into stat boxes, random
 * tenders, enemy moves, station messages and the world table. The fixture adds an empty roster and
 * no tenders to the campaign world, and each test then writes the global records it needs. Unit
 * types are looked up by category and subcategory, so the tests do not depend on catalogue
 * numbers.
 */
#include "campaign/developer_reports.h"
#include "campaign_world_fixture.h"
#include "core/unit_type.h"

namespace {
class DeveloperReportsTest : public CampaignWorldTest {
  protected:
    void SetUp() override {
        CampaignWorldTest::SetUp();
        ResetAgencyUnits();
        ClearTenders();
    }
    // The first catalogue type of a kind.
    static u16 TypeOf(u8 category, u8 subcategory) {
        // The Number of entry 0 holds the count of types. A result of 0 means that no type of the
        // kind exists, which callers check before relying on it.
        for (int n = 1; n <= UnitCatalogue[0].Number; ++n)
            if (UnitCatalogue[n].Category == category && UnitCatalogue[n].Subcategory == subcategory)
                return static_cast<u16>(n);
        return 0;
    }
};
} // namespace

TEST(DeveloperReports, StatBoxesFollowTheKindTable) {
    struct Case {
        u8 category, subcategory, box;
    };
    // Box 8 is shared: the pairs (1, 1) and (0, 0) land there along with cargo aircraft, (3, 2).
    for (const Case c :
         {Case{2, 1, 4},  Case{2, 3, 4}, Case{2, 4, 2}, Case{2, 5, 2}, Case{2, 6, 1},  Case{3, 2, 8},
          Case{3, 4, 5},  Case{3, 5, 6}, Case{3, 6, 7}, Case{3, 7, 7}, Case{4, 1, 11}, Case{4, 2, 11},
          Case{4, 3, 10}, Case{4, 4, 8}, Case{5, 1, 9}, Case{5, 4, 9}, Case{5, 7, 9},  Case{5, 5, 3},
          Case{5, 6, 3},  Case{5, 8, 8}, Case{1, 1, 8}, Case{0, 0, 8}})
        EXPECT_EQ(StatBoxOf(c.category, c.subcategory), c.box) << int(c.category) << int(c.subcategory);
}

TEST_F(DeveloperReportsTest, RosterBoxesLeaveOutTheOwnCharacterAndEmptySlots) {
    const u16 tank = TypeOf(2, 6), cargo = TypeOf(3, 2);
    ASSERT_NE(tank, 0);
    ASSERT_NE(cargo, 0);
    // Slot 0 gets the same tank type as slots 4 and 12, so it can only be left out for its slot
    // number. The boxes hold slot numbers, not types.
    AgencyUnits[0].TypeNumber = tank;
    AgencyUnits[4].TypeNumber = tank;
    AgencyUnits[9].TypeNumber = cargo;
    AgencyUnits[9].StationCountry = 7; // at a station too
    AgencyUnits[12].TypeNumber = tank;
    const StatBoxes boxes = SortRosterIntoBoxes();
    EXPECT_EQ(boxes[1], (std::vector<u8>{4, 12}));
    EXPECT_EQ(boxes[8], (std::vector<u8>{9}));
    EXPECT_TRUE(boxes[2].empty());
}

TEST_F(DeveloperReportsTest, TenderNeedsACountryAtWarAndAFreePlace) {
    EXPECT_FALSE(CreateRandomTender());
    EXPECT_TRUE(ListTenders().empty());
    // Status 5 is war. As the only country with it, number 40 must be named by every tender.
    Countries[40].Status = 5;
    for (int k = 1; k <= 10; ++k) {
        NextMoment(static_cast<std::uint32_t>(k));
        ASSERT_TRUE(CreateRandomTender());
        // Tenders fill the slots in order from 1, so the k-th one is found at k.
        const TenderRecord& tender = Tenders[k];
        EXPECT_EQ(tender.Country, 40);
        EXPECT_GE(tender.PricePercent, 120);
        EXPECT_LE(tender.PricePercent, 180);
        const UnitType& type = UnitCatalogue[tender.TypeNumber];
        // The type's price must be no lower than its subcategory's price for the same tier.
        EXPECT_GE(type.Price, SubcategoryOf(type.Category, type.Subcategory).Price[type.Tier]);
    }
    EXPECT_FALSE(CreateRandomTender()); // all ten taken
    EXPECT_EQ(ListTenders().size(), 10u);
    ClearTenders();
    EXPECT_TRUE(ListTenders().empty());
}

TEST_F(DeveloperReportsTest, MoveLinesNameTheBossAndThePlaces) {
    EnemyGroups[3].Boss = TypeOf(2, 6);
    const std::string boss = UnitCatalogue[EnemyGroups[3].Boss].Name.Str();
    EXPECT_EQ(EnemyMoveLine({3, 5, 9, 0, 0}), boss + " France->Great Britain");
    // A place number without a country name is printed as the number itself.
    EXPECT_EQ(EnemyMoveLine({3, 250, 9, 0, 0}), boss + " 250->Great Britain");
    EnemyMovementLog.Fill(EnemyMoveEntry{});
    EnemyMovementLog[0].Group = 1;
    EnemyMovementLog[1] = {3, 201, 26, 0, 0};
    EXPECT_EQ(EnemyMoveLines(), (std::vector<std::string>{boss + " 201->Russia"}));
}

TEST_F(DeveloperReportsTest, StationMessageReadsItsTagAndLeavesTheMessageFields) {
    GameState.MessageCode = 10;
    GameState.MessageParam1 = 93;
    GameState.MessageParam2 = 7000;
    const auto dead = StationMessageLines(100000000);
    EXPECT_EQ(dead[0], "You are dead.");
    EXPECT_EQ(dead[1], "End of Mission.");
    // The tag packs three numbers: the message kind times 100,000,000, the country times 10,000
    // and the station type. Here 200,260,005 gives kind 2, country 26 and type 5. Kind 1 is the
    // death message, and kind 3 yields empty text.
    const auto destroyed = StationMessageLines(2 * 100000000 + 26 * 10000 + 5);
    EXPECT_EQ(destroyed[0], "Your Russia Base is destroyed");
    EXPECT_EQ(StationMessageLines(3 * 100000000)[0], "");
    // The message rules read their parameters from GameState, so the values set at the start must
    // still be there after the calls.
    EXPECT_EQ(GameState.MessageCode, 10);
    EXPECT_EQ(GameState.MessageParam1, 93);
    EXPECT_EQ(GameState.MessageParam2, 7000);
}

TEST_F(DeveloperReportsTest, WorldTableLineShowsStatusRatingsAndAttitude) {
    Countries[26].Status = 3;
    Countries[26].Attitude = -40;
    const CountryRecord& russia = Countries[26];
    EXPECT_EQ(WorldStatusLine(26), "Russia CLD " + std::to_string(russia.Ratings[1]) + "/" +
                                       std::to_string(russia.Ratings[2]) + " -40");
    // A status number without a label gives a question mark.
    EXPECT_EQ(ShortStatusLabel(9), "?");
}
