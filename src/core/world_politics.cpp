/*
 * Starts the countries' crises and moves them on, working directly on the shared Countries
 * records. GenerateWorldSituation fills the quotas through AssignRandomStatus, which filters the
 * countries with Qualifies and FreeNeighbours, draws one and marks it with StartCrisis. Cold war
 * and war bind two countries: both carry the same status and name each other in StatusPartner, and
 * EvolveCountryStatus moves both sides together. What a daily roll means is decided by
 * RollStatusChange, which touches no record.
 */
#include "core/world_politics.h"

#include "core/countries.h"
#include "core/game_clock.h"
#include "core/random_numbers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Countries never put under sanctions.
constexpr std::array<u8, 12> sanctionsExempt = {5, 6, 9, 13, 26, 29, 39, 48, 51, 55, 83, 91};
// The sanctioning powers, by a draw of 0..3.
constexpr std::array<u8, 4> sanctioningPowers = {BlocUnitedStates, BlocFrance, BlocBritain, BlocRussia};

// The second number is a count of rolls, not an upper limit: {5, 10} ends the crisis on 1..5,
// changes it on 6..15 and leaves it alone on 16..100.
struct ChangeRow {
    int end;    // rolls 1..end end the crisis
    int change; // the next rolls turn it into another crisis
    u8 becomes;
};
// Indexed by status 1..5.
constexpr std::array<ChangeRow, 6> changeTable = {{
    {0, 0, 0},
    {5, 10, StatusCivilWar},
    {7, 0, 0},
    {2, 4, StatusWar},
    {7, 0, 0},
    {5, 2, StatusColdWar},
}};

bool HasOpponent(u8 status) {
    return status == StatusColdWar || status == StatusWar;
}

// StatusDay keeps the day a crisis started, so a country whose crisis began today is passed over
// even if it is already free again.
bool Qualifies(int k, u8 status, u8 region) {
    const CountryRecord& country = Countries[k];
    if (region != 0 && country.Region != region) return false;
    if (!country.Active || country.Status > 0 || country.StatusDay == GameState.Day) return false;
    if (status == StatusSanctions &&
        std::find(sanctionsExempt.begin(), sanctionsExempt.end(), k) != sanctionsExempt.end())
        return false;
    return true;
}

std::vector<u8> FreeNeighbours(u8 country) {
    std::vector<u8> free;
    for (u8 n : Countries[country].Neighbours)
        if (n != 0 && Countries[n].Active && Countries[n].Status == 0) free.push_back(n);
    return free;
}

void StartCrisis(u8 country, u8 status) {
    Countries[country].Status = status;
    Countries[country].StatusDay = GameState.Day;
}

} // namespace

// Each count of cold war or war takes two countries, and later statuses draw from what the earlier
// ones left. When no country qualifies the count is left short without notice.
void GenerateWorldSituation() {
    for (u8 status = 1; status <= 5; ++status)
        for (int n = 0; n < WorldSituationQuota[status].Count; ++n) {
            Delay(2);
            AssignRandomStatus(status, WorldSituationQuota[status].Region);
        }
}

u8 AssignRandomStatus(u8 status, u8 region) {
    if (status < 1 || status > 5) return 0;
    // Draw among the countries that qualify, so that a region without one
    // ends the search instead of redrawing for ever.
    std::vector<u8> candidates;
    // For a status with an opponent, only countries with a free neighbour get in, so that
    // PickFreeNeighbour below finds one.
    for (int k = 1; k <= GameState.CountryCount; ++k)
        if (Qualifies(k, status, region) &&
            (!HasOpponent(status) || !FreeNeighbours(static_cast<u8>(k)).empty()))
            candidates.push_back(static_cast<u8>(k));
    if (candidates.empty()) return 0;

    Randomize();
    const u32 v = static_cast<u32>(Random(1000) + 1);
    SeedRandomFromClock(v);
    const u8 k = candidates[static_cast<std::size_t>(RandomInt(0, static_cast<i32>(candidates.size())))];

    StartCrisis(k, status);
    if (status == StatusSanctions) {
        Delay(1);
        SeedRandomFromClock(300u * k);
        // The sanctioning power shares the field with opponents, but HasOpponent is false for
        // sanctions, so the daily step does not touch that power's record.
        Countries[k].StatusPartner = sanctioningPowers[static_cast<std::size_t>(RandomInt(0, 4))];
    }
    if (HasOpponent(status)) {
        const u8 opponent = PickFreeNeighbour(k);
        StartCrisis(opponent, status);
        Countries[k].StatusPartner = opponent;
        Countries[opponent].StatusPartner = k;
    }
    return k;
}

StatusRoll RollStatusChange(u8 status, int r) {
    if (status < 1 || status > 5) return {status, false, false};
    const ChangeRow& row = changeTable[status];
    if (r <= row.end) return {StatusNormal, true, true};
    // A cold war, row {2, 4}, ends on 1 and 2, becomes war on 3..6 and stays on 7..100.
    if (r <= row.end + row.change) return {row.becomes, true, false};
    return {status, false, false};
}

void EvolveCountryStatus(u8 country, u8& oldStatus, u8& newStatus, StatusChangeResult& result) {
    CountryRecord& record = Countries[country];
    oldStatus = newStatus = record.Status;
    result = {};
    SeedRandomFromClock(3u * GameState.Minute + 5u * country + 10u * oldStatus);
    const int r = RandomInt(1, 101);
    const StatusRoll roll = RollStatusChange(oldStatus, r);
    if (!roll.Changed) return;
    newStatus = roll.NewStatus;
    if (roll.Ended) {
        result.Code = HasOpponent(oldStatus) ? StatusEndedWithOpponent : StatusEnded;
        if (HasOpponent(oldStatus)) result.Partner = record.StatusPartner;
    }
    record.Status = newStatus;
    // Tested with the old status, since an ended crisis no longer shows that it had an opponent.
    // The opponent takes the new status too, whether that is peace or a switch between war and
    // cold war.
    if (HasOpponent(oldStatus) && Countries.Contains(record.StatusPartner) && record.StatusPartner != 0)
        Countries[record.StatusPartner].Status = newStatus;
}

u8 PickFreeNeighbour(u8 country) {
    const std::vector<u8> free = FreeNeighbours(country);
    if (free.empty()) return 0;
    Randomize();
    return free[static_cast<std::size_t>(Random(static_cast<i32>(free.size())))];
}
