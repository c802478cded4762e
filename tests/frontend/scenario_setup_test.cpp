/*
 * Starts missions with SetupScenario and checks the global game records against the ScenarioRecord
 * they came from. InitGameData builds the tables once for the suite, and ResetGameData runs before
 * each test and again between starts within a test. ExpectMissionOf holds the checks that apply to
 * the built-in missions, while made-up missions in SpareSlot test single rules. Random draws
 * follow the fake clock, so tests that compare two starts give both the same clock state and call
 * ForgetClockReadings before each.
 */
#include "campaign/enemy_movements.h"
#include "core/agency_profit.h"
#include "core/agency_units.h"
#include "core/countries.h"
#include "core/game_setup.h"
#include "core/location_codes.h"
#include "core/random_numbers.h"
#include "core/scenario_record.h"
#include "core/system_clock.h"
#include "core/unit_catalogue.h"
#include "core/unit_type_picks.h"
#include "frontend/scenario_setup.h"
#include "frontend/world_situation_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr u8 SpareSlot = 35; // an empty slot of the mission list for made-up missions

class ScenarioSetupTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SetClock(&clock);
        InitGameData();
    }
    void SetUp() override {
        SetClock(&clock);
        ResetGameData();
    }
    void TearDown() override {
        // Tests here reset the game and start the same made-up mission again, so the slot outlives
        // ResetGameData and has to be emptied here.
        Scenarios[SpareSlot] = ScenarioRecord{};
        SetClock(nullptr);
    }

    // A made-up mission in the spare slot: Germany, no crises, no goal.
    static ScenarioRecord& SpareMission() {
        ScenarioRecord& s = Scenarios[SpareSlot];
        // Wiping the slot first lets a test ask for a fresh mission several times. The reference
        // points into the global list, so changes made through it count up to the call of
        // SetupScenario.
        s = ScenarioRecord{};
        s.Number = SpareSlot;
        s.Name = "Made up";
        s.StartCode = 6;
        return s;
    }
    static u16 TypeNamed(const char* name) { return FindOrPickUnitType(name, 0, 0, 0, 0, 0, 0, 0); }

    static int UsedUnitSlots() {
        // Slot 0 belongs to the own character and is left out of the count.
        int used = 0;
        for (int slot = 1; slot <= MaxAgencyUnits; ++slot) used += AgencyUnits[slot].TypeNumber != 0;
        return used;
    }
    static int PlacedStations() {
        int placed = 0;
        for (const StationRecord& station : Stations) placed += station.Type != 0;
        return placed;
    }

    // Static because SetUpTestSuite runs before a fixture object exists. Its time therefore
    // carries over from one test to the next.
    static FakeClock clock;
};
FakeClock ScenarioSetupTest::clock;

bool InCode(u16 code, u8 country) {
    // Codes up to 150 are country numbers, so 6 means country 6 alone. Higher codes, such as 151
    // or 201, stand for a group or region that may hold many countries.
    return code <= 150 ? country == code : GroupOrRegionHolds(static_cast<u8>(code), country);
}

// Every record the set-up writes, checked against the mission it came from.
void ExpectMissionOf(const ScenarioRecord& s, u8 index) {
    const int countryCount = GameState.CountryCount;
    EXPECT_TRUE(InCode(s.StartCode, GameState.CurrentCountry)) << "start " << int(GameState.CurrentCountry);
    EXPECT_EQ(GameState.MissionName, s.Name.View());
    EXPECT_EQ(GameState.ScenarioNumber, index);
    // StartCash counts thousands: the 650000 of mission 1 is stored as 650.
    EXPECT_EQ(GameState.Cash, i32(s.StartCash) * 1000);
    EXPECT_EQ(GameState.MissionGoal, s.Goal);
    EXPECT_EQ(GameState.GoalTarget, s.Target);
    EXPECT_EQ(GameState.GoalAmount, s.Amount);
    EXPECT_EQ(GameState.DeadlineDay, s.Days);
    EXPECT_EQ(GameState.BriefingCode, s.BriefingCode);
    EXPECT_EQ(GameState.WorldAttitudeBias, s.AttitudeBias);

    // The n-th station entry is the n-th station, in a country of its code
    // that had none and stood at -30 or better; a code without such a country
    // places nothing.
    std::set<u8> stationCountries;
    // Answers for the moment at which an entry is handled, because stationCountries then holds
    // only the countries of the entries before it. The loop below must therefore go through the
    // entries in their order.
    auto anyTakes = [&](u16 code) {
        for (int k = 1; k <= countryCount; ++k)
            if (InCode(code, static_cast<u8>(k)) && !stationCountries.count(static_cast<u8>(k)) &&
                Countries[k].Attitude >= -30)
                return true;
        return false;
    };
    int entries = 0;
    for (const ScenarioStationEntry& entry : s.StationEntries) {
        // A skipped entry does not advance the counter, so the next station moves up: if entry 1
        // finds no country, entry 2 becomes station 1. An entry that names a single country is
        // expected to be placed in any case.
        if (entry.Type == 0 || (entry.Location > 150 && !anyTakes(entry.Location))) continue;
        const StationRecord& station = Stations[++entries];
        EXPECT_EQ(station.Type, entry.Type) << "station " << entries;
        EXPECT_TRUE(InCode(entry.Location, station.Country))
            << "station " << entries << " at " << entry.Location;
        // The floor of -30 applies to drawn countries only. A country named directly gets its
        // station whatever its attitude.
        if (entry.Location > 150) {
            EXPECT_GE(Countries[station.Country].Attitude, -30);
        }
        EXPECT_EQ(Countries[station.Country].AgencyStationSlot, entries);
        // The insert reports false for a country already in the set, and it also records the
        // country for the next call of anyTakes.
        EXPECT_TRUE(stationCountries.insert(station.Country).second)
            << "two stations in " << int(station.Country);
    }
    for (int slot = entries + 1; slot <= MaxStations; ++slot) EXPECT_EQ(Stations[slot].Type, 0);

    // The same units, cargo planes first, each where its entry puts it.
    std::multiset<std::pair<u16, u8>> wanted, got;
    for (int e = 1; e <= ScenarioUnitSlots; ++e) {
        const ScenarioUnitEntry& entry = s.UnitEntries[e];
        if (entry.TypeNumber == 0) continue;
        const u8 s_ = entry.StationNumber;
        // A unit without a station number, a cargo plane, or a number past the table all end with
        // country 0, which means travelling with the agency. Station number 200, for example,
        // gives 0.
        const bool posted = s_ != 0 && !IsCargoPlane(UnitCatalogue[entry.TypeNumber]);
        wanted.insert({entry.TypeNumber, posted && s_ <= MaxStations ? Stations[s_].Country : u8(0)});
    }
    bool pastCargoPlanes = false;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        const AgencyUnit& unit = AgencyUnits[slot];
        if (unit.TypeNumber == 0) continue;
        got.insert({unit.TypeNumber, unit.StationCountry});
        const bool plane = IsCargoPlane(UnitCatalogue[unit.TypeNumber]);
        // Fails once a cargo plane follows a unit of another kind. Empty slots are skipped and do
        // not affect the order.
        EXPECT_FALSE(plane && pastCargoPlanes) << "cargo plane after other units in slot " << slot;
        pastCargoPlanes = pastCargoPlanes || !plane;
    }
    EXPECT_EQ(got, wanted);
    EXPECT_EQ(AgencyUnits[0].TypeNumber, 0) << "the own character comes later";
    EXPECT_GT(GameState.MaxCargo, 0);
    EXPECT_LE(GameState.FreeCargo, GameState.MaxCargo);
    EXPECT_GT(GameState.TravelSpeed, 0);

    // Nothing has been earned or lost yet.
    EXPECT_EQ(ComputeProfit(), 0);
    // The capital also counts units and stations, so it exceeds the cash as long as the mission
    // starts with at least one of them.
    EXPECT_GT(GameState.InitialCapital, GameState.Cash);

    for (int g = 1; g <= EnemyGroupCount; ++g) {
        const EnemyGroup& group = EnemyGroups[g];
        const EnemyGroup& entry = s.EnemyGroupEntries[g];
        EXPECT_EQ(group.Boss, entry.Boss) << "group " << g;
        EXPECT_EQ(group.HomeCode, entry.HomeCode);
        // Boss 0 marks an unused group, which has neither a place nor members to check.
        if (group.Boss == 0) continue;
        EXPECT_GE(group.Location, 1) << "group " << g;
        EXPECT_LE(group.Location, countryCount);
        for (int m = 1; m <= 3; ++m) {
            const EnemyGroupMember& member = group.Members[m];
            EXPECT_EQ(member.Count, entry.Members[m].Count);
            // Category 0 marks an unused member place. Its count is still compared above, but it
            // needs no unit type.
            if (member.Category == 0) continue;
            ASSERT_NE(member.TypeNumber, 0) << "group " << g << " member " << m;
            EXPECT_EQ(UnitCatalogue[member.TypeNumber].Category, member.Category);
            EXPECT_EQ(UnitCatalogue[member.TypeNumber].Subcategory, member.Subcategory);
        }
    }

    EXPECT_GT(CountryMarket[0].Number, 0) << "the starting country's market";
    int inCrisis = 0, quota = 0;
    for (int k = 1; k <= countryCount; ++k) {
        EXPECT_GE(Countries[k].Attitude, -100);
        EXPECT_LE(Countries[k].Attitude, 100);
        inCrisis += Countries[k].Status != 0;
    }
    for (int status = 1; status <= 5; ++status)
        quota += WorldSituationQuota[status].Count * (status == 3 || status == 5 ? 2 : 1);
    EXPECT_GT(inCrisis, 0);
    EXPECT_LE(inCrisis, quota);
}

} // namespace

TEST_F(ScenarioSetupTest, EveryBuiltInMissionStartsAsItsRecordSays) {
    for (u8 k = 1; k <= DefinedScenarioCount; ++k) {
        SCOPED_TRACE(Scenarios[k].Name.Str());
        // The reset in SetUp covers just the first mission of the loop. Without this one, units
        // and stations of mission k - 1 would still be there for mission k.
        ResetGameData();
        SetupScenario(k);
        ExpectMissionOf(Scenarios[k], k);
    }
}

TEST_F(ScenarioSetupTest, KnownMissionsOnAFixedClock) {
    SetupScenario(1); // the tutorial: Panama, three stations, the Knauf at the third
    EXPECT_EQ(GameState.CurrentCountry, 37);
    EXPECT_EQ(Stations[1].Country, 29);
    EXPECT_EQ(Stations[2].Country, 26);
    EXPECT_EQ(Stations[3].Country, 37);
    EXPECT_EQ(Stations[3].Type, 3);
    EXPECT_EQ(GameState.Cash, 650000);
    EXPECT_EQ(GameState.MissionGoal, GoalMakeProfit);
    EXPECT_EQ(GameState.DeadlineDay, 5);
    const u16 knauf = TypeNamed("Knauf");
    // The search starts at slot 1, since slot 0 is kept for the own character.
    const auto posted = std::find_if(AgencyUnits.begin() + 1, AgencyUnits.end(),
                                     [&](const AgencyUnit& u) { return u.TypeNumber == knauf; });
    ASSERT_NE(posted, AgencyUnits.end());
    EXPECT_EQ(posted->StationCountry, 37);

    ResetGameData();
    SetupScenario(18); // the unit for station 19 travels with the agency
    const u16 schneider = TypeNamed("Schneider");
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot)
        if (AgencyUnits[slot].TypeNumber == schneider) {
            EXPECT_EQ(AgencyUnits[slot].StationCountry, 0);
        }
}

TEST_F(ScenarioSetupTest, InitialCapitalCountsCashUnitsAndStations) {
    ScenarioRecord& s = SpareMission();
    s.StartCash = 100;
    s.UnitEntries[1] = {TypeNamed("C-130H"), 0};
    s.UnitEntries[2] = {TypeNamed("Marines"), 1};
    s.StationEntries[1] = {2, 6}; // a House in Germany, level 5
    SetupScenario(SpareSlot);
    // A house costs 200 thousand for each level of its country, so level 5 makes 1000000. With the
    // 100000 in cash and the two unit prices, that is the whole capital.
    const i32 house = 200 * 1000 * Countries[6].Level;
    EXPECT_EQ(GameState.InitialCapital, 100000 + i32(UnitCatalogue[TypeNamed("C-130H")].Price) +
                                            i32(UnitCatalogue[TypeNamed("Marines")].Price) + house);

    // The own character in slot 0 is not part of it.
    AgencyUnits[0].TypeNumber = TypeNamed("Lieutenant");
    const i32 before = GameState.InitialCapital;
    ComputeInitialCapital();
    EXPECT_EQ(GameState.InitialCapital, before);
}

TEST_F(ScenarioSetupTest, UnitsForMissingStationsAndCargoPlanesTravelWithTheAgency) {
    ScenarioRecord& s = SpareMission();
    const u16 plane = TypeNamed("C-130H"), marines = TypeNamed("Marines");
    s.UnitEntries[1] = {marines, 2};   // station 2 is never placed
    s.UnitEntries[2] = {plane, 1};     // a cargo plane naming a station
    s.UnitEntries[3] = {marines, 200}; // past the station table
    s.UnitEntries[4] = {marines, 1};
    s.StationEntries[1] = {1, 9};
    SetupScenario(SpareSlot);
    // The plane is the second entry but takes slot 1. The marines follow in the order of their
    // entries: slot 2 named station 2, slot 3 named station 200, and slot 4 is posted to station 1
    // in country 9.
    EXPECT_EQ(AgencyUnits[1].TypeNumber, plane) << "cargo planes first";
    EXPECT_EQ(AgencyUnits[1].StationCountry, 0);
    EXPECT_EQ(AgencyUnits[2].StationCountry, 0);
    EXPECT_EQ(AgencyUnits[3].StationCountry, 0);
    EXPECT_EQ(AgencyUnits[4].StationCountry, 9);
    EXPECT_EQ(UsedUnitSlots(), 4) << "the cargo plane is added once";
    // Capacity counts thousands, and the one plane supplies all the cargo room, so the marines add
    // nothing.
    EXPECT_EQ(GameState.MaxCargo, i32(UnitCatalogue[plane].Capacity) * 1000);
}

TEST_F(ScenarioSetupTest, StationsAvoidHostileAndTakenCountriesAndEnd) {
    ScenarioRecord& s = SpareMission();
    // Attitudes from -100 to -56 all lie below the floor of -30, so no country of code 206 can
    // take a station.
    s.AttitudeEntries[1] = {206, -100}; // all of Africa between -100 and -56
    s.StationEntries[1] = {1, 206};     // nowhere to go: not placed
    s.StationEntries[2] = {2, 8};
    s.StationEntries[3] = {1, 240}; // a code that names no place
    s.StationEntries[4] = {1, 151};
    s.StationEntries[5] = {1, 151};
    s.StationEntries[6] = {1, 151};
    s.UnitEntries[1] = {TypeNamed("Marines"), 1};
    SetupScenario(SpareSlot);
    // Entries 1 and 3 of the six find no country. The rest move up: country 8 becomes station 1,
    // and the three stations of code 151 become 2 to 4.
    EXPECT_EQ(PlacedStations(), 4);
    EXPECT_EQ(Stations[1].Country, 8) << "the Netherlands' station is the first placed";
    // A unit's station number counts placed stations and not entries, so number 1 means the
    // station that came from entry 2.
    EXPECT_EQ(AgencyUnits[1].StationCountry, 8);
    std::set<u8> group;
    for (int slot = 2; slot <= 4; ++slot) {
        EXPECT_TRUE(GroupOrRegionHolds(151, Stations[slot].Country));
        group.insert(Stations[slot].Country);
    }
    EXPECT_EQ(group.size(), 3u) << "one station per country";

    // Every country of the code taken already: the draw ends without a station.
    EXPECT_NE(DrawStationCountry(250), 0);
    for (int k = 1; k <= GameState.CountryCount; ++k) Countries[k].Attitude = -31;
    EXPECT_EQ(DrawStationCountry(250), 0);
    EXPECT_EQ(DrawStationCountry(201), 0);
}

TEST_F(ScenarioSetupTest, StationsOfOneRegionSpreadOverIt) {
    ScenarioRecord& s = SpareMission();
    s.AttitudeBias = 100; // every country welcomes a station
    s.StationEntries[1] = {1, 201};
    s.StationEntries[2] = {1, 201};
    std::set<u8> second;
    for (int moment = 1; moment <= 40; ++moment) {
        ResetGameData();
        // Each start needs another clock time, or the draws would repeat. The steps add up, so the
        // first three starts come at 1, 3 and 6 after the beginning.
        clock.Advance(static_cast<u32>(moment));
        SetupScenario(SpareSlot);
        ASSERT_EQ(PlacedStations(), 2);
        EXPECT_NE(Stations[1].Country, Stations[2].Country);
        second.insert(Stations[2].Country);
    }
    EXPECT_GE(second.size(), 8u) << "the later station is drawn, not taken from a fixed list";
}

TEST_F(ScenarioSetupTest, AttitudeEntryWithoutValueChangesNothing) {
    // The same moment started afresh, once without entries and once with
    // entries that name no value.
    ScenarioRecord& s = SpareMission();
    s.AttitudeBias = 25;
    // The clock stands still during this test, and forgetting its readings before both starts
    // makes them draw the same numbers. A difference in attitudes could then only come from the
    // entries.
    ForgetClockReadings();
    SetupScenario(SpareSlot);
    std::map<int, i8> drawn;
    for (int k = 1; k <= GameState.CountryCount; ++k) drawn[k] = Countries[k].Attitude;
    ResetGameData();
    s.AttitudeEntries[1] = {201, 0};
    s.AttitudeEntries[2] = {9, 0};
    ForgetClockReadings();
    SetupScenario(SpareSlot);
    for (int k = 1; k <= GameState.CountryCount; ++k) EXPECT_EQ(Countries[k].Attitude, drawn[k]) << k;

    ResetGameData();
    // The value -100 stands for a range up to -56 and not for one fixed attitude, so only the
    // upper end is checked.
    s.AttitudeEntries[2] = {9, -100};
    SetupScenario(SpareSlot);
    EXPECT_LE(Countries[9].Attitude, -56);
}

TEST_F(ScenarioSetupTest, WorldCodesAndTheirCrises) {
    struct Case {
        u16 code;
        std::array<u8, 5> counts;
        u8 warRegion;
    };
    // Each case lists the counts of statuses 1 to 5 and the region of status 5. The hundreds of
    // the code give that region: 425 means region 4, and 625 has the same counts for region 6.
    const Case cases[] = {
        {5, {3, 2, 2, 2, 2}, 0},   {10, {5, 3, 3, 2, 3}, 0},  {20, {6, 3, 4, 3, 4}, 0},
        {23, {2, 1, 12, 1, 2}, 0}, {25, {2, 1, 2, 1, 12}, 0}, {425, {2, 1, 2, 1, 5}, 4},
        {525, {2, 1, 1, 1, 3}, 5}, {625, {2, 1, 2, 1, 5}, 6}, {15, {0, 0, 0, 0, 0}, 0},
        {0, {0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        // Leftover values that the fill has to overwrite. Codes 0 and 15 would show them if it
        // only wrote the statuses it uses.
        WorldSituationQuota[2] = {9, 9};
        FillWorldSituationQuota(c.code);
        for (int status = 1; status <= 5; ++status) {
            EXPECT_EQ(WorldSituationQuota[status].Count, c.counts[status - 1])
                << c.code << " status " << status;
            EXPECT_EQ(WorldSituationQuota[status].Region, status == 5 ? c.warRegion : 0) << c.code;
        }
    }

    // A world at peace stays at peace.
    for (u16 code : {u16(0), u16(15)}) {
        ResetGameData();
        // SpareMission clears the slot on each pass, so only the world code differs between the
        // two starts.
        SpareMission().WorldCode = code;
        SetupScenario(SpareSlot);
        for (int k = 1; k <= GameState.CountryCount; ++k) EXPECT_EQ(Countries[k].Status, 0) << code;
    }
}

TEST_F(ScenarioSetupTest, EnemyGroupsArePlacedAwayFromStationsAndArmed) {
    ScenarioRecord& s = SpareMission();
    s.StationEntries[1] = {5, 6};
    s.EnemyGroupEntries[1] = EnemyGroupTemplates[7]; // any country
    s.EnemyGroupEntries[2] = EnemyGroupTemplates[4]; // the Middle East
    s.EnemyGroupEntries[3] = EnemyGroupTemplates[7];
    // The location is set before the start, so this group takes the path of one that already has a
    // country and must leave it.
    s.EnemyGroupEntries[3].Location = 13; // already in Italy
    SetupScenario(SpareSlot);
    EXPECT_NE(EnemyGroups[1].Location, 6);
    EXPECT_NE(EnemyGroups[1].Location, 0);
    EXPECT_NE(EnemyGroups[2].Location, 0);
    EXPECT_NE(EnemyGroups[3].Location, 13) << "a group in a country moves once";
    int armed = 0;
    for (int g = 1; g <= 3; ++g)
        for (const EnemyGroupMember& m : EnemyGroups[g].Members)
            if (m.Category != 0) armed += m.TypeNumber != 0;
    // Three groups of three members each: all nine have a category and must have been given a unit
    // type.
    EXPECT_EQ(armed, 9);
    EXPECT_EQ(EnemyGroups[4].Boss, 0);
    EXPECT_TRUE(HasStationInCountry(6));
}

namespace {
// Every record a mission start writes or reads.
struct StartedMission {
    GameStateRecord Game;
    // The tables are held by value, so a snapshot stays as it was when the next mission overwrites
    // the globals.
    decltype(AgencyUnits) Units;
    decltype(Stations) Bases;
    decltype(EnemyGroups) Groups;
    decltype(Countries) World;
    std::vector<std::pair<u8, u8>> Quota; // count and region of each status
    UnitList Market;
    decltype(UnitCatalogue) Catalogue;
};

StartedMission TakeRecords() {
    std::vector<std::pair<u8, u8>> quota;
    for (const WorldSituationQuotaEntry& entry : WorldSituationQuota)
        quota.emplace_back(entry.Count, entry.Region);
    // The values follow the order of the members in StartedMission and have to be moved together
    // with them.
    return {GameState, AgencyUnits, Stations, EnemyGroups, Countries, quota, CountryMarket, UnitCatalogue};
}
} // namespace

// Back at the menu a new game starts from the reset records alone: on the
// same clock the second mission comes out as if it were the first of the run.
TEST_F(ScenarioSetupTest, ASecondMissionKeepsNothingOfTheFirst) {
    const FakeClock start = clock;
    const auto startFromMenu = [&](u8 index) {
        // All three readings go back to the start, and the ones already taken are forgotten. Draws
        // that depend on the time then repeat exactly, and this has to happen before the reset,
        // which draws as well.
        clock.ticks = start.ticks;
        clock.timeOfDay = start.timeOfDay;
        clock.monotonic = start.monotonic;
        ForgetClockReadings();
        ResetGameData();
        SetupScenario(index);
    };
    struct Pair {
        u8 first, second;
    };
    for (const Pair pair : {Pair{10, 9}, Pair{9, 5}, Pair{5, 1}}) {
        // The trace shows both missions as one number: 1009 stands for mission 10 followed by
        // mission 9.
        SCOPED_TRACE(int(pair.first) * 100 + pair.second);
        startFromMenu(pair.second);
        const StartedMission alone = TakeRecords();

        startFromMenu(pair.first);
        // The first game is given an own character and a later clock, neither of which may show in
        // the second mission.
        AddAgencyUnit(1, OwnCharacterMode, 0);
        clock.Advance(86400);
        startFromMenu(pair.second);
        const StartedMission after = TakeRecords();

        EXPECT_TRUE(after.Game == alone.Game);
        EXPECT_TRUE(after.Units == alone.Units);
        EXPECT_TRUE(after.Bases == alone.Bases);
        EXPECT_TRUE(after.Groups == alone.Groups);
        EXPECT_TRUE(after.World == alone.World);
        EXPECT_TRUE(after.Quota == alone.Quota);
        EXPECT_TRUE(after.Market == alone.Market);
        EXPECT_TRUE(after.Catalogue == alone.Catalogue);
    }
}
