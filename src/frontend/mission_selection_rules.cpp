/*
 * Prepares what the mission selection shows: the grid of scenarios, and the words and picture
 * positions for a chosen scenario's details. A grid row number is also the index into Scenarios,
 * both when the row is filled and when MissionRowSelectable tests it. The word functions return an
 * empty optional for values they have no word for, so callers must check before using the result.
 */
#include "frontend/mission_selection_rules.h"

#include <array>

std::string MissionGoalName(u8 goal) {
    static constexpr std::array<const char*, 7> names{
        "Quick Profit",  "Find and Destroy", "Establish base",      "Rob a Bank",
        "Find & Rescue", "Make Profit",      "Overthrow Government"};
    if (goal < 1 || goal > names.size()) return {};
    return names[goal - 1];
}

std::vector<MissionGridRow> MissionGridRows() {
    std::vector<MissionGridRow> rows;
    for (int slot = 1; slot <= DefinedScenarioCount && slot <= ScenarioCount; ++slot) {
        if (Scenarios[slot].Number == 0) continue;
        const int row = static_cast<int>(rows.size()) + 1;
        const ScenarioRecord& shown = Scenarios[row];
        rows.push_back({row, shown.Name.Str(), MissionGoalName(shown.Goal)});
    }
    return rows;
}

bool MissionRowSelectable(int row) {
    return row >= 1 && row <= DefinedScenarioCount && row <= ScenarioCount && Scenarios[row].Number != 0;
}

// Every goal but the quick profit shows its days, unlike BriefingTimeText, which stays empty for
// some goals.
std::string MissionDetailsTimeText(u8 goal, u16 days) {
    if (goal == GoalQuickProfit) return "As soon as possible!";
    return std::to_string(days) + " Days";
}

// For Find and Destroy, Amount is the number of an enemy group entry; a number outside the table
// gives 0.
u8 ObjectiveLocation(const ScenarioRecord& scenario) {
    if (scenario.Goal != GoalFindAndDestroy || !scenario.EnemyGroupEntries.Contains(scenario.Amount))
        return 0;
    return scenario.EnemyGroupEntries[scenario.Amount].HomeCode;
}

// Below 21 only the exact codes 5, 10 and 20 have a word; 7, for example, has none.
std::optional<std::string> WorldSituationWord(u16 worldCode) {
    if (worldCode == 5) return "Peaceful";
    if (worldCode == 10) return "Normal";
    if (worldCode == 20) return "Violent";
    if (worldCode >= 21 && worldCode <= 900) return "Turbulent";
    return std::nullopt;
}

std::optional<std::string> AgencyStandingWord(i8 attitudeBias) {
    if (attitudeBias < -100 || attitudeBias > 100) return std::nullopt;
    // The tests run upwards, so each needs only its upper limit. The limits are not symmetric: -20
    // is still Not Friendly, while 20 is Normal.
    if (attitudeBias <= -50) return "Hostile";
    if (attitudeBias <= -20) return "Not Friendly";
    if (attitudeBias <= 20) return "Normal";
    if (attitudeBias <= 50) return "Friendly";
    return "Excellent";
}

namespace {
// Spots in rows that start at (1, top) and go on at x 0 after each break.
template <class Used>
std::vector<DetailsSpot> RowSpots(int slots, int top, int step, int rowStep,
                                  std::initializer_list<int> breaks, Used used) {
    std::vector<DetailsSpot> spots;
    int x = 1, y = top;
    for (int slot = 1; slot <= slots; ++slot) {
        // Unused slots take no space, and a break counts only when its own slot is used: with slot
        // 6 empty, slot 7 goes on in the first row.
        if (!used(slot)) continue;
        for (int at : breaks)
            if (slot == at) {
                y += rowStep;
                x = 0;
            }
        spots.push_back({slot, x, y});
        x += step;
    }
    return spots;
}
} // namespace

std::vector<DetailsSpot> StartingUnitSpots(const ScenarioRecord& scenario) {
    // Units in slots 1, 2 and 6 land at (1, 135), (85, 135) and (0, 230).
    return RowSpots(ScenarioUnitSlots, 135, 84, 95, {6, 11},
                    [&](int slot) { return scenario.UnitEntries[slot].TypeNumber != 0; });
}

std::vector<DetailsSpot> StartingStationSpots(const ScenarioRecord& scenario) {
    // There is one break here, so a station in slot 10 starts the second row at (0, 495).
    return RowSpots(ScenarioStationSlots, 445, 47, 50, {10},
                    [&](int slot) { return scenario.StationEntries[slot].Type != 0; });
}
