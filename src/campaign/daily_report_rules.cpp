/*
 * Works out the figures and texts of the daily report from the station, country, enemy group and
 * log records. The profit is summed afresh from the occupied station slots at each call, and
 * crediting it is the only step here that changes the game, so it must run once for each span of
 * days. The sightings depend on the log that the day's enemy moves have filled.
 */
#include "campaign/daily_report_rules.h"

#include "campaign/station_prices.h"
#include "core/country_record.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"

#include <algorithm>
#include <limits>

namespace {

constexpr u8 SeenLeaving = 1;

std::string CountryName(u8 country) {
    return Countries.Contains(country) ? Countries[country].Name.Str() : std::string();
}

std::string BossName(u8 group) {
    if (!EnemyGroups.Contains(group)) return {};
    const u16 boss = EnemyGroups[group].Boss;
    return UnitCatalogue.Contains(boss) ? UnitCatalogue[boss].Name.Str() : std::string();
}

std::string StationTypeNameIn(u8 country) {
    if (!Countries.Contains(country)) return {};
    const u8 type = Countries[country].AgencyStationType;
    return StationTypes.Contains(type) ? StationTypes[type].Name.Str() : std::string();
}

} // namespace

int CountStations() {
    int count = 0;
    for (const StationRecord& station : Stations)
        if (station.Type != 0) ++count;
    return count;
}

int StationRowHeight(int stations) {
    // The steps keep the list's height in bounds: 18 rows take 270, 22 rows take 286, and 26 rows
    // at 11 take 286 again.
    if (stations < 19) return 15;
    if (stations <= 22) return 13;
    return 11;
}

i32 DailyStationProfit() {
    i32 total = 0;
    for (const StationRecord& station : Stations)
        if (station.Type != 0) total += ComputeStationPrice(station.Country, station.Type, true);
    return total;
}

void CreditStationProfit(i32 days) {
    // The sum is made in long long and clamped before it is narrowed, so it can't wrap. Cash of
    // 2,147,483,000 plus 3 days at 1,000 is stored as 2,147,483,647.
    const long long cash =
        static_cast<long long>(GameState.Cash) + static_cast<long long>(days) * DailyStationProfit();
    GameState.Cash = static_cast<i32>(
        std::clamp<long long>(cash, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

std::string WorldNewsText(const WorldNewsEntry& entry) {
    const std::string name = CountryName(entry.Country);
    // The partner is read from the country's present record, not from the news entry, so the text
    // must be made before StatusPartner changes again.
    const std::string partner = Countries.Contains(entry.Country)
                                    ? CountryName(Countries[entry.Country].StatusPartner)
                                    : std::string();
    switch (entry.NewStatus) {
    case 0: return "situation restored in " + name;
    case 1:
    case 4: return "in " + name;
    case 2: return "in " + name + " by " + partner;
    case 3:
    case 5: return "among " + name + " & " + partner;
    default: return {};
    }
}

std::vector<EnemySighting> EnemySightings() {
    std::vector<EnemySighting> seen;
    const int count = std::min<int>(EnemyMovementLog[0].Group, EnemyMovementLog.Last);
    for (int n = 1; n <= count; ++n) {
        const EnemyMoveEntry& move = EnemyMovementLog[n];
        if (move.CoverKind == 0) continue;
        const std::string boss = BossName(move.Group);
        // FindStationCover adds 1 for a move seen leaving and 2 for one seen arriving. Kind 3,
        // seen at both ends, is told as an arrival, which fits CoverCountry, since that then names
        // the country that saw the arrival.
        std::string event = move.CoverKind == SeenLeaving ? boss + " has left " + CountryName(move.From)
                                                          : boss + " arrived in " + CountryName(move.To);
        seen.push_back(
            {"From " + CountryName(move.CoverCountry) + " " + StationTypeNameIn(move.CoverCountry) + ":",
             std::move(event)});
    }
    return seen;
}
