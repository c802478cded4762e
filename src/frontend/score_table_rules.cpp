/*
 * Maps between mission slots and list rows by walking Scenarios in slot order; both list functions
 * must skip the same slots.
 */
#include "frontend/score_table_rules.h"

#include "core/scenario_record.h"

std::vector<std::string> ScoreTableListEntries() {
    std::vector<std::string> entries{SelectScoreTableEntry};
    for (const ScenarioRecord& scenario : Scenarios)
        if (scenario.Number != 0) entries.push_back(scenario.Name.Str());
    return entries;
}

u8 ScenarioFromListPosition(int p) {
    int defined = 0;
    // With slots 1, 3 and 4 defined, p = 2 returns slot 3.
    for (int slot = 1; slot <= ScenarioCount; ++slot)
        if (Scenarios[slot].Number != 0 && ++defined == p) return static_cast<u8>(slot);
    return 0;
}

std::string ScoreTimeText(const ScoreRecord& record) {
    return std::to_string(record.Days) + " Days  " + std::to_string(record.Hour) + " Hours";
}
