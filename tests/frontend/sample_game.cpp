/*
 * Fills the global catalogue, missions, countries and game records with values computed from an
 * index and a variant, so the same variant can be built again and another one differs.
 * BuildSampleWorld has to run first: BuildSampleGame copies types and mission names out of it,
 * then changes some catalogue and country fields in place. The temporary folder redirects
 * GameFolder while it lives, and the byte helpers read and write whole files.
 */
#include "sample_game.h"

#include "core/country_record.h"
#include "core/game_records.h"
#include "core/game_reset.h"
#include "core/scenario_record.h"
#include "core/unit_type.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr int SampleCatalogueCount = 40;

// 27 of the 40 numbers pass. Type numbers chosen further down keep to 1..13, 21..33 and 40, since
// the others point at an empty entry.
bool IsSampleType(int n) {
    return !(n >= 14 && n <= 20) && !(n >= 34 && n <= 39);
}

// The remainder plus one stays within 1..MaxCountries for seeds from 0 up: with 117 countries,
// seed 116 gives 117 and seed 117 gives 1.
u8 CountryFor(int seed) {
    return static_cast<u8>(seed % MaxCountries + 1);
}

} // namespace

void BuildSampleWorld() {
    UnitCatalogue.Fill(ItemTemplate);
    // Element 0 carries the highest number, not how many types are defined, so loops up to it must
    // skip the gaps.
    UnitCatalogue[0].Number = SampleCatalogueCount;
    for (int n = 1; n <= SampleCatalogueCount; ++n) {
        if (!IsSampleType(n)) continue;
        UnitType& t = UnitCatalogue[n];
        t.Number = static_cast<u16>(n);
        t.Category = static_cast<u8>(n % 7 + 1);
        t.Subcategory = static_cast<u8>(n % 10 + 1);
        t.Name = "Sample type " + std::to_string(n);
        t.Origin = CountryFor(n * 3);
        t.Picture = "P" + std::to_string(n);
        for (int c = 1; c <= 5; ++c) t.Strength[c] = static_cast<u8>(n + c);
        t.Capacity = static_cast<u8>(n % 4);
        t.Weight = static_cast<u32>(10 * n);
        t.Price = static_cast<u32>(1000 * n);
        t.PictureFolder = "9a";
        t.Tier = static_cast<u8>(n % 4);
        // A starting value, like the role below: BuildSampleGame overwrites both.
        t.Unique = n <= 13 ? 1 : 0;
        // Numbers divisible by four get a speed, such as 408 for type 8; the rest get 0.
        t.Speed = static_cast<u16>(n % 4 == 0 ? 400 + n : 0);
        t.Role = n <= 13 ? RoleOwned : RoleOrdinary;
    }
    Scenarios.Fill(ScenarioRecord{});
    for (int k = 1; k <= BuiltInScenarioCount; ++k) {
        ScenarioRecord& scenario = Scenarios[k];
        scenario.Number = static_cast<u16>(k);
        scenario.Name = "Sample mission number " + std::to_string(k);
        scenario.TableNumber = static_cast<u8>(100 + k);
        scenario.BriefingCode = static_cast<u8>(k % 3);
    }
    // Blanks element 0 and those above MaxCountries too, so nothing of the real countries is left.
    for (int c = 0; c <= 150; ++c) Countries[c] = CountryRecord{};
    for (int c = 1; c <= MaxCountries; ++c) {
        CountryRecord& country = Countries[c];
        country.Name = "Country " + std::to_string(c);
        country.Region = static_cast<u8>(c % 6 + 1);
        country.WorldX = 3 * c;
        country.WorldY = 2 * c;
        for (int k = 1; k <= 3; ++k) country.Ratings[k] = static_cast<u8>(c % 9 + k);
        country.Level = static_cast<u8>(c % 5 + 1);
        country.BlocLeader = 5;
        country.FlagNumber = static_cast<u8>(c);
    }
}

void BuildSampleGame(int variant) {
    // Only the game state is reset here: a new game's reset also rebuilds the
    // catalogue and the countries, which are the sample world's.
    ResetGameState();
    const int v = variant;
    GameStateRecord& g = GameState;
    g.BattlePhase = static_cast<u16>(1000 + v);
    g.CurrentCountry = CountryFor(40 + v);
    g.MapView = static_cast<u8>(v % 6 + 1);
    // Negative for variants above 0, so the sign has to survive saving.
    g.Cash = -123456 * v;
    g.MaxCargo = 20000 + v;
    g.FreeCargo = -300 - v;
    g.TravelSpeed = static_cast<u16>(400 + v);
    g.SpareWord1 = static_cast<u16>(60000 + v);
    g.SpareWord2 = static_cast<u16>(v);
    g.SpareWord3 = static_cast<u16>(2 * v);
    g.PlayerName = "Player name " + std::to_string(v) + " of many";
    g.AgencyName = "Agency " + std::to_string(v);
    g.CountryCount = MaxCountries;
    g.Day = static_cast<u16>(300 + v);
    // The remainders keep the clock valid whatever the variant: hours 13..22 here and minutes
    // 50..59 below.
    g.Hour = static_cast<u8>(13 + v % 10);
    g.Minute = static_cast<u8>(50 + v % 10);
    g.DaysPassed = static_cast<u8>(2 + v);
    g.MapColourMode = static_cast<u8>(100 + v % 3);
    g.PendingDays = static_cast<u8>(v);
    g.PendingHours = static_cast<u8>(5 + v);
    g.PendingMinutes = static_cast<u8>(40 + v);
    g.CardSpareByte = static_cast<u8>(200 + v);
    g.MessageCode = 7000 + v;
    g.MessageParam1 = -11 * v;
    g.MessageParam2 = 99999 + v;
    g.SpareLong = -5 - v;
    g.SpareByte = static_cast<u8>(250 + v % 5);
    g.WorldAttitudeBias = static_cast<i8>(-70 + v);
    g.ThreatLevel = static_cast<u8>(3 + v);
    g.MissionGoal = 2;
    g.MissionResult = 255;
    // Gives 21..30, all of them defined types; a target in a gap, such as 14, is refused on
    // loading.
    g.GoalTarget = static_cast<u16>(21 + v % 10);
    g.GoalAmount = 1;
    g.DeadlineDay = static_cast<u16>(400 + v);
    g.InitialCapital = 650000 + v;
    g.DiagnosticMessages = static_cast<u8>(v % 2);
    g.EncounterOutcome = v % 2 ? 101 : 100;
    // Must be set before the mission's name and briefing code, which are looked up with it.
    g.ScenarioNumber = static_cast<u8>(v % BuiltInScenarioCount + 1);
    g.MissionName = Scenarios[g.ScenarioNumber].Name;
    g.MayActHere = static_cast<u8>(v % 2);
    g.MissionScore = 777 * v;
    g.BriefingCode = Scenarios[g.ScenarioNumber].BriefingCode;
    g.TutorialActive = static_cast<u8>(v % 2);

    for (int c = 1; c <= MaxCountries; ++c) {
        CountryRecord& country = Countries[c];
        // The remainders here and below hold each field in its range: statuses 0..5, station slots
        // 0..MaxStations, attitudes -100..100. The loader refuses a file with status 6.
        country.Status = static_cast<u8>((c + v) % 6);
        country.StatusDay = static_cast<u16>(c * 100 + v);
        country.Active = static_cast<u8>((c + v) % 2);
        country.StatusPartner = CountryFor(c + v);
        country.AgencyStationSlot = static_cast<u8>((c + v) % (MaxStations + 1));
        country.AgencyStationType = static_cast<u8>((c + v) % 6);
        country.Attitude = static_cast<i8>((c * 7 + v) % 201 - 100);
        country.PriceModifier = static_cast<i8>((c + v) % 41 - 20);
    }
    // The formula gives country 7 only -50 at variant 1, so the lowest attitude is set by hand.
    Countries[7].Attitude = -100;

    for (int s = 0; s <= 250; ++s) {
        AgencyUnit& unit = AgencyUnits[s];
        unit = AgencyUnitTemplate;
        // Every eighth slot stays free. The others get 1..13, plus 20 when s + v is odd, which
        // steps over the gap: slot 2 at variant 1 gives (6 + 1) % 13 + 1 = 8, then 28.
        const int type = (s + v) % 8 == 0 ? 0 : (s * 3 + v) % 13 + 1 + ((s + v) % 2) * 20;
        unit.TypeNumber = static_cast<u16>(type);
        if (type == 0) continue;
        unit.SpareWord = static_cast<u16>(s + v);
        for (int c = 1; c <= 5; ++c) unit.Strength[c] = static_cast<u8>((s + c + v) % 256);
        unit.SpareByte = static_cast<u8>(s % 3);
        unit.Category = UnitCatalogue[type].Category;
        unit.Subcategory = UnitCatalogue[type].Subcategory;
        unit.StationCountry = static_cast<u8>((s + v) % 3 == 0 ? 0 : CountryFor(s));
        // The last slot reaches 250 x 250 = 62,500 plus the variant, which still fits 16 bits for
        // small variants. The level is computed from this, so it comes after.
        unit.Experience = static_cast<u16>(s * 250 + v);
        unit.Level = LevelForExperience(unit.Experience);
        unit.Capacity = static_cast<u8>(s % 5);
        unit.JoinedInBattle = static_cast<u8>((s + v) % 2);
        // Above the signed 32-bit maximum, so a price handled as signed would turn negative.
        unit.PricePaid = 4000000000u - static_cast<u32>(s + v);
    }

    CargoHold.Fill(ItemTemplate);
    const int rows = 15;
    CargoHold[0].Number = rows;
    for (int r = 1; r <= rows; ++r) {
        // Rows alternate between types 1..13 and 21..33, so no row copies an empty catalogue
        // entry.
        const int type = (r + v) % 2 ? r % 13 + 1 : 21 + r % 13;
        UnitType& row = CargoHold[r];
        // The whole entry is copied first; the price, offer and quantity set afterwards replace
        // the copied ones.
        row = UnitCatalogue[type];
        row.Price = static_cast<u32>(3000000000u + static_cast<u32>(r * 1000 + v));
        row.OfferPrice = -r * 10 - v;
        // Rows 1 to 15 give 241..255, the top of a byte's range.
        row.Quantity = static_cast<u8>(240 + r % 16);
    }

    for (int s = 1; s <= MaxStations; ++s) {
        StationRecord& station = Stations[s];
        station = StationRecord{};
        station.Country = CountryFor(s * 5 + v);
        // Runs through 0..5, so some slots have a country but type 0.
        station.Type = static_cast<u8>((s + v) % 6);
        station.SpareByte = static_cast<u8>(s + v);
        for (int c = 1; c <= 5; ++c) {
            station.TypeStrength[c] = static_cast<u8>(s * c + v);
            station.Strength[c] = static_cast<u8>(s + c * v);
        }
    }

    for (int e = 1; e <= EnemyGroupCount; ++e) {
        EnemyGroup& group = EnemyGroups[e];
        group = EnemyGroup{};
        // Gives 11, 21, 31 or 41, which the loader accepts; it refuses 12 and 51.
        group.Kind = static_cast<u8>(((e + v) % 4 + 1) * 10 + 1);
        group.CarriedByte = static_cast<u8>(e + v);
        group.Boss = static_cast<u16>(e % 2 ? 21 + (e + v) % 13 : 0);
        // Every third group gets 201 or 204, a code above the country numbers, in place of a
        // country.
        group.Location = static_cast<u8>(e % 3 ? CountryFor(e + v) : 201 + e % 6);
        group.Aggressive = static_cast<u8>(e % 2);
        for (int m = 1; m <= 3; ++m) {
            EnemyGroupMember& member = group.Members[m];
            member.Count = static_cast<u8>(m + e);
            member.Category = static_cast<u8>((e + m) % 7 + 1);
            member.Subcategory = static_cast<u8>((e + m + v) % 10 + 1);
            member.Tier = static_cast<u8>(m);
            // Member 1 has type 40, the lone number after the second gap, member 2 one of 30..32
            // and member 3 none.
            member.TypeNumber = static_cast<u16>(m == 3 ? 0 : m == 1 ? 40 : 30 + (e + v) % 3);
        }
        group.HomeCode = static_cast<u8>(150 + e);
        group.ArmsBloc = static_cast<u8>(e % 2 ? 26 : 29);
    }

    // Runs after the cargo rows were copied, so those keep the producers and roles from before
    // this call; moving the loop up would change the cargo.
    for (int n = 1; n <= UnitCatalogue[0].Number; ++n) {
        UnitType& type = UnitCatalogue[n];
        if (type.Number == 0) continue;
        for (int p = 1; p <= 5; ++p)
            type.Producers[p] = static_cast<u8>((n + p + v) % 3 ? CountryFor(n * p + v) : 0);
        const u8 roles[] = {RoleOrdinary, RoleOwned, RoleReservedNowOwned, RoleReserved};
        type.Role = roles[(n + v) % 4];
        type.Unique = static_cast<u8>((n + v) % 2);
    }

    BattleStatsLog.Fill(BattleStatsEntry{});
    // The count differs between variants too: 31 entries at variant 1 and 32 at variant 2.
    const int entries = 30 + v;
    BattleStatsLog[0].Value = static_cast<u16>(entries);
    for (int e = 1; e <= entries; ++e) {
        BattleStatsEntry& entry = BattleStatsLog[e];
        entry.Kind = e % 5 == 0 ? StatsBankRobbed : StatsEnemyUnitDestroyed;
        // What the value means depends on the kind, so Kind is set first: a country for a robbed
        // bank, a defined type in 21..33 for a destroyed unit.
        entry.Value = static_cast<u16>(entry.Kind == StatsBankRobbed ? CountryFor(e + v) : 21 + (e + v) % 13);
    }
}

// The process ID keeps test programs that run side by side out of each other's folder. The old
// GameFolder is stored before the body replaces it.
TemporaryGameFolder::TemporaryGameFolder(const std::string& name)
    : path_((std::filesystem::temp_directory_path() / ("karvossa-" + name + "-" + std::to_string(::getpid())))
                .string()),
      savedGameFolder_(GameFolder) {
    // An earlier process with the same ID may have left files here.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    GameFolder = path_;
}

TemporaryGameFolder::~TemporaryGameFolder() {
    GameFolder = savedGameFolder_;
    std::error_code ignored;
    // With an error_code a failed removal is ignored instead of throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    // A file that cannot be opened gives the end iterator at once, hence the empty vector.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file can be read back
    // straight away.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
