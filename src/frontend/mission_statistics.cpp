/*
 * Sums the running game's lists into the amounts of the end-of-mission screen and turns them into
 * a score and its texts. The four value functions read the global records, add in 64 bits and
 * clamp the total through Saturated. The score functions take those amounts as arguments, so the
 * values and the time term must be worked out before ComputeMissionScore and ScoreLine. Destroyed
 * units and robbed banks both come from the battle log through LoggedValues. The cell places are
 * plain grid arithmetic on a running index.
 */
#include "frontend/mission_statistics.h"

#include "campaign/station_prices.h"
#include "core/scenario_record.h"
#include "core/text_helpers.h"
#include "core/unit_type.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {
// A total of 3,000,000,000 comes back as 2,147,483,647, where a plain cast would give a negative
// amount.
i32 Saturated(std::int64_t amount) {
    return static_cast<i32>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

// Element 0 of the log holds the number of used entries in its Value; the cap at Last keeps the
// scan inside the array when that number is larger.
int LogCount() {
    return std::min<int>(BattleStatsLog[0].Value, BattleStatsLog.Last);
}

// The log's entries of one kind, in log order, at most limit of them.
std::vector<u16> LoggedValues(u8 kind, std::size_t limit) {
    std::vector<u16> values;
    // Starts at 1 because element 0 is the count. The limit counts matches, not entries looked at.
    for (int i = 1; i <= LogCount() && values.size() < limit; ++i)
        if (BattleStatsLog[i].Kind == kind) values.push_back(BattleStatsLog[i].Value);
    return values;
}

// Column 0 already lies one step right of `left`. For stations (25 a row, left 3, step 30, top
// 150, height 41) cell 0 is at 33,150 and cell 25 starts the next row at 33,191.
StatCellPlace CellPlace(int i, int perRow, int left, int step, int top, int rowHeight) {
    return {left + step * (i % perRow + 1), top + rowHeight * (i / perRow)};
}
} // namespace

std::optional<std::string> MissionEndTitle(i32 tag) {
    std::optional<std::string> title;
    if (tag == MissionOverMode && GameState.MissionResult == 1)
        title = GameState.MissionGoal == GoalMakeProfit ? "END OF MISSION" : "VICTORY";
    if (tag == MissionOverMode && GameState.MissionResult == 255) title = "DEFEAT";
    if (tag == StatisticsMode) title = "STATISTICS";
    return title;
}

std::string StatisticsTimeText(u8 goal, u16 deadlineDay) {
    switch (goal) {
    case 1: return "As soon as possible.";
    case 2:
    case 4:
    case 5:
    case 6: return std::to_string(deadlineDay) + " days.";
    default: return "";
    }
}

u8 ObjectiveLocation() {
    // Contains has to come before the lookup below, since GoalAmount may number no group.
    if (GameState.MissionGoal != GoalFindAndDestroy || !EnemyGroups.Contains(GameState.GoalAmount)) return 0;
    return EnemyGroups[GameState.GoalAmount].HomeCode;
}

i32 CargoValue() {
    std::int64_t value = 0;
    const int rows = std::min<int>(CargoHold[0].Number, MaxListRows);
    for (int row = 1; row <= rows; ++row)
        value += std::int64_t(CargoHold[row].Price) * CargoHold[row].Quantity;
    return Saturated(value);
}

i32 StationsValue() {
    std::int64_t value = 0;
    for (const StationRecord& station : Stations)
        if (station.Type != 0) value += ComputeStationPrice(station.Country, station.Type, false);
    return Saturated(value);
}

i32 UnitsValue() {
    std::int64_t value = 0;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot)
        if (AgencyUnits[slot].TypeNumber != 0) value += AgencyUnits[slot].PricePaid;
    return Saturated(value);
}

i32 DestroyedUnitsValue() {
    // The limit is the size of the log, so the sum does not stop at the number of pictures. Types
    // outside the catalogue add nothing.
    std::int64_t value = 0;
    for (u16 type : DestroyedUnitTypes(BattleStatsLog.Size))
        if (UnitCatalogue.Contains(type)) value += UnitCatalogue[type].Price;
    return Saturated(value);
}

std::vector<u16> DestroyedUnitTypes(std::size_t limit) {
    return LoggedValues(StatsEnemyUnitDestroyed, limit);
}

std::vector<u8> RobbedBankCountries(std::size_t limit) {
    std::vector<u8> countries;
    for (u16 value : LoggedValues(StatsBankRobbed, limit)) countries.push_back(static_cast<u8>(value));
    return countries;
}

bool ScoreHasTimeTerm(i32 tag) {
    return tag == MissionOverMode && GameState.MissionResult == 1;
}

i32 MissionTimeTerm(u8 goal, u16 day, u8 hour, u16 deadlineDay) {
    // Days count from 1: day 3, hour 14 is 62 hours played, a quick-profit term of -186.
    const i32 hours = 24 * (i32(day) - 1) + hour;
    if (goal == GoalQuickProfit) return -3 * hours;
    // The deadline day counts in full: with deadline day 10 and 30 hours played, 210 hours are
    // left and give 1050.
    return std::max(0, 5 * (24 * i32(deadlineDay) - hours));
}

i32 ComputeMissionScore(i32 profit, i32 destroyedValue, i32 timeTerm, bool withTimeTerm) {
    // Each quotient is truncated by itself: a profit of 19,999 and a destroyed value of 250,000
    // give 1 + 2.
    i32 score = profit / 10000 + destroyedValue / 100000;
    if (withTimeTerm) score += timeTerm;
    return score;
}

std::string ScoreTimeTermText(u8 goal, i32 timeTerm, bool withTimeTerm) {
    if (!withTimeTerm) return "";
    if (goal == GoalQuickProfit) return "- (Time Penalty)" + std::to_string(std::abs(timeTerm));
    return "+(Time Bonus:)" + std::to_string(timeTerm);
}

std::string ScoreLine(i32 profit, i32 destroyedValue, const std::string& timeTermText, i32 score) {
    return "SCORE = (5) " + FormatMoney(profit).Str() + "/10.000 + " + "(6) " +
           FormatMoney(destroyedValue).Str() + "/100.000  " + timeTermText + " = " + std::to_string(score);
}

StatCellPlace StationCellPlace(int i) {
    return CellPlace(i, 25, 3, 30, 150, 41);
}

StatCellPlace UnitCellPlace(int i) {
    return CellPlace(i, 28, 5, 27, 250, 30);
}

StatCellPlace DestroyedUnitCellPlace(int i) {
    return CellPlace(i, 28, 5, 27, 360, 27);
}

StatCellPlace RobbedBankCellPlace(int i) {
    return CellPlace(i, 25, 3, 30, 500, 41);
}

int StatPictureScale(int width) {
    return width < 55 ? 2 : 4;
}
