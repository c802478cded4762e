/*
 * Exercises buying and improving the agency station of the current country. The fixture makes
 * country 12 current; tests then set its level, the cash and the present station, ask for the
 * charge or the check, and pay. PayForStation returns the slot it used, or 0 when it refuses.
 * Afterwards the tests compare the cash, the station's record and the type and slot that the
 * country keeps for itself.
 */
#include "campaign/station_purchase_rules.h"

#include "campaign/station_prices.h"
#include "campaign_world_fixture.h"
#include "core/unit_categories.h"

namespace {

constexpr u8 Here = 12;

class StationPurchaseTest : public CampaignWorldTest {
  protected:
    void SetUp() override {
        // The base set-up runs first so that it cannot overwrite the country chosen below.
        CampaignWorldTest::SetUp();
        GameState.CurrentCountry = Here;
    }
    void Level(u8 level) { Countries[Here].Level = level; }
};

} // namespace

TEST_F(StationPurchaseTest, ChargeIsThePriceOrTheDifferenceToThePresentType) {
    Level(1);
    EXPECT_EQ(StationCharge(Here, 1), 100000);
    Level(3);
    PutStation(Here, 2);
    EXPECT_EQ(StationCharge(Here, 3), 900000 - 600000);
    // Types may be skipped: a Cell straight to a Base.
    Countries[Here].AgencyStationType = 1;
    // Only the two end types count, 3600000 less 300000 at level 3; the types passed over add
    // nothing.
    EXPECT_EQ(StationCharge(Here, 5), 3600000 - 300000);
    Countries[Here].AgencyStationType = 5;
    EXPECT_EQ(StationCharge(Here, 5), 0);
}

TEST_F(StationPurchaseTest, TheWindowOpensAboveThePresentTypeAndOnlyHigherTypesCanBeChosen) {
    EXPECT_EQ(FirstChosenStationType(0), 1);
    EXPECT_EQ(FirstChosenStationType(2), 3);
    // Type 5 is the highest, so the first choice stays at 5 instead of moving on to 6.
    EXPECT_EQ(FirstChosenStationType(5), 5);
    EXPECT_TRUE(IsChoosableStationType(2, 3));
    EXPECT_TRUE(IsChoosableStationType(2, 5));
    EXPECT_FALSE(IsChoosableStationType(2, 2));
    EXPECT_FALSE(IsChoosableStationType(2, 1));
    EXPECT_FALSE(IsChoosableStationType(0, 0));
    EXPECT_FALSE(IsChoosableStationType(5, 5));
}

TEST_F(StationPurchaseTest, EstablishingTakesThePriceAndPlacesTheStation) {
    Level(1);
    GameState.Cash = 150000;
    ASSERT_EQ(CheckStationPurchase(1), StationPurchaseCheck::Allowed);
    const u8 slot = PayForStation(1);
    ASSERT_NE(slot, 0);
    EXPECT_EQ(GameState.Cash, 50000);
    EXPECT_EQ(Stations[slot].Country, Here);
    EXPECT_EQ(Stations[slot].Type, 1);
    EXPECT_EQ(Countries[Here].AgencyStationType, 1);
    // The country keeps the type and slot of its station beside the station's own record, and both
    // sides must agree after a purchase.
    EXPECT_EQ(Countries[Here].AgencyStationSlot, slot);
}

TEST_F(StationPurchaseTest, ImprovingKeepsTheSlotAndRestoresFullStrength) {
    Level(3);
    // A station elsewhere takes slot 1 first, so an improvement that wrongly wrote to the first
    // slot would be noticed.
    PutStation(7, 1);
    PutStation(Here, 2);
    const u8 slot = Countries[Here].AgencyStationSlot;
    Stations[slot].Strength[3] = 0;
    GameState.Cash = 350000;
    ASSERT_EQ(PayForStation(3), slot);
    // 350000 less the difference of 900000 and 600000 leaves 50000.
    EXPECT_EQ(GameState.Cash, 50000);
    EXPECT_EQ(Stations[slot].Type, 3);
    EXPECT_EQ(Stations[slot].Strength, StationTypes[3].MaxStrength);

    // A Base placed again costs nothing and only restores its strengths.
    GameState.Cash = StationCharge(Here, 5);
    // The cash equals the charge exactly, 3600000 less 900000, and that is enough.
    ASSERT_EQ(PayForStation(5), slot);
    EXPECT_EQ(GameState.Cash, 0);
    Stations[slot].Strength[5] = 1;
    ASSERT_EQ(PayForStation(5), slot);
    EXPECT_EQ(GameState.Cash, 0);
    EXPECT_EQ(Stations[slot].Strength, StationTypes[5].MaxStrength);
}

TEST_F(StationPurchaseTest, RefusalsTakeNoMoneyAndPlaceNothing) {
    Level(3);
    PutStation(Here, 2);
    // One short of the 300000 that going from type 2 to type 3 costs at level 3.
    GameState.Cash = 299999;
    EXPECT_EQ(CheckStationPurchase(3), StationPurchaseCheck::NotEnoughMoney);
    // Paying after a failed check shows that PayForStation refuses by itself and does not rely on
    // the caller having asked first.
    EXPECT_EQ(PayForStation(3), 0);
    EXPECT_EQ(GameState.Cash, 299999);
    EXPECT_EQ(Countries[Here].AgencyStationType, 2);
    EXPECT_EQ(StationPurchaseRefusal(StationPurchaseCheck::NotEnoughMoney), "Not enough money");
}

TEST_F(StationPurchaseTest, AFullStationTableRefusesANewStationButNotAnImprovement) {
    // Filling starts at country 31, so country 12 stays without a station and country 31 owns slot
    // 1. The loop ends because PutStation raises the station count.
    for (u8 country = 31; stations < MaxStations; ++country) PutStation(country, 1);
    GameState.Cash = 10000000;
    EXPECT_EQ(CheckStationPurchase(1), StationPurchaseCheck::NoFreeSlot);
    EXPECT_EQ(PayForStation(1), 0);
    EXPECT_EQ(GameState.Cash, 10000000);
    EXPECT_EQ(Countries[Here].AgencyStationType, 0);
    EXPECT_FALSE(StationPurchaseRefusal(StationPurchaseCheck::NoFreeSlot).empty());

    GameState.CurrentCountry = 31;
    // Country 31 already has a slot, so its improvement needs no free one and passes with the
    // table full.
    EXPECT_EQ(PayForStation(2), 1);
    EXPECT_EQ(Stations[1].Type, 2);
}

TEST_F(StationPurchaseTest, TextsOfTheWindow) {
    EXPECT_EQ(StationPurchaseTitle(0), "Establish Agency Station");
    EXPECT_EQ(StationPurchaseTitle(3), "Improve Agency Station");
    EXPECT_EQ(StationPurchaseButtonCaption(0), "BUY");
    EXPECT_EQ(StationPurchaseButtonCaption(1), "IMPROVE");
    const char* restrictions[] = {"(human units only)", "(human units only)",
                                  "(except aircraft/helicopter units)", "(except aircraft units)",
                                  "(all units)"};
    for (u8 type = 1; type <= 5; ++type) {
        EXPECT_EQ(StationRestrictionText(type), restrictions[type - 1]) << int(type);
        const std::vector<std::string> features = StationFeatureLines(type);
        ASSERT_EQ(features.size(), type >= 4 ? 3u : 2u) << int(type);
        EXPECT_EQ(features[0], "- Show prices in country");
        EXPECT_EQ(features[1], "- Detect enemy units in country");
        if (type >= 4) {
            EXPECT_EQ(features[2], "- Detect enemy units in neighborhood");
        }
    }
}

TEST(StationTypePictures, HitTestTakesTheEdgesAndLeavesTheGaps) {
    struct Case {
        int x, y;
        u8 type;
    };
    // Type 1 covers x from 36 to 86 with both edges counted, and a step of 70 puts type 2 at 106
    // and type 5 at 316. Vertically the pictures run from 30 to 80, so 29 and 81 miss.
    const Case cases[] = {{36, 30, 1},  {86, 80, 1},  {87, 50, 0},  {105, 50, 0}, {106, 30, 2},
                          {316, 55, 5}, {366, 80, 5}, {367, 80, 0}, {60, 29, 0},  {60, 81, 0}};
    for (const Case& c : cases) EXPECT_EQ(HitTestTypePicture(c.x, c.y), c.type) << c.x << "," << c.y;
}
