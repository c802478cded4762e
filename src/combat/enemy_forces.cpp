/*
 * Fills the three enemy stacks of CombatSetup. A group with a boss brings its own members;
 * otherwise the country's ratings, the threat level and a random step give a force level, and one
 * template of the event's kind and that level is drawn. GroupNumber and Place must be set first.
 */
#include "combat/enemy_forces.h"

#include "combat/battle_observer.h"
#include "combat/catalogue_pickers.h"
#include "combat/force_templates.h"
#include "core/combat_setup.h"
#include "core/country_record.h"
#include "core/percent.h"
#include "core/random_numbers.h"

#include <string>

namespace {

// Day 2, 10:30 passes 3 * (2 + 50 + 120) = 516.
void SeedFromGameClock() {
    SeedRandomFromClock(3u * (GameState.Day + 5u * GameState.Hour + 4u * GameState.Minute));
}

int ForceLevelBase(u8 event, const CountryRecord& c) {
    const int r1 = c.Ratings[1], r2 = c.Ratings[2], r3 = c.Ratings[3];
    switch (event) {
    case 21:
    case 202: return r1 - 1;
    case 27: return r1 / 2 + r3;
    case 28:
    case 29:
    case 31:
    case 38:
    case 39:
    case 46:
    case 201:
    case 203:
    case 204: return r2;
    case 37: return r2 + r1 + 1;
    // Ratings 1 to 3 of 2, 3 and 4 give 6 + 3 + 2 = 11, halved to 5.
    case 42: return static_cast<int>(RoundHalfEven(1.5L * r3 + r2 + r1)) / 2;
    case 43:
    case 206: return 7 - r1;
    case 45: return r1;
    case 47: return r3 + r1;
    case 48: return r2 + r3 + 1;
    case 51:
    case 52:
    case 53:
    case 54:
    case 205: return (r2 + r1 - 1) / 2;
    default:
        Shown().Message("Def. No. of pc units-comb3: no No. of PC unit for this attack type:" +
                        std::to_string(event));
        return 4;
    }
}

} // namespace

u8 ComputeEnemyForceLevel(u8 event) {
    const int base = ForceLevelBase(event, Countries[CombatSetup.Place]);
    SeedFromGameClock();
    int d = RandomInt(0, 3) - 1;
    // Coups and eliminations take no random step.
    if (event == 37 || event == 48) d = 0;
    int level = base + GameState.ThreatLevel + d;
    if (level == 1 && event != 21 && event != 202) level = 2;
    if (level < 1) level = 1;
    // Keeps to the levels of the template table: base 6, threat 3 and a step of 1 make 10, cut to
    // 9.
    if (level > 9) level = 9;
    return static_cast<u8>(level);
}

void GenerateEnemyForce(u16 event) {
    if (CombatSetup.GroupNumber != 0 && EnemyGroups[CombatSetup.GroupNumber].Boss != 0) {
        const EnemyGroup& group = EnemyGroups[CombatSetup.GroupNumber];
        for (int s = 1; s <= 3; ++s)
            CombatSetup.EnemyStacks[s] = {group.Members[s].Category, group.Members[s].Count,
                                          group.Members[s].TypeNumber};
        return;
    }
    const u8 level = ComputeEnemyForceLevel(static_cast<u8>(event & 0xFF));
    const std::vector<ForceTemplate> candidates = ForceTemplatesFor(ForceKindForEvent(event), level);
    // Without a matching template the stacks stay as they were.
    if (candidates.empty()) return;
    SeedFromGameClock();
    const ForceTemplate& chosen = candidates[RandomInt(1, static_cast<i32>(candidates.size()) + 1) - 1];
    const auto columns = ForceColumns(chosen.Kind);
    int stack = 1;
    // Zero counts use up no stack: counts of 3, 1, 0, 2 fill stacks 1 to 3 from columns 0, 1 and
    // 3.
    for (int k = 0; k < 6 && stack <= 3; ++k) {
        if (chosen.Counts[k] == 0) continue;
        const ForceColumn& column = columns[k];
        CombatSetup.EnemyStacks[stack++] = {
            column.Category, chosen.Counts[k],
            PickCatalogueUnit(column.Category, column.Subcategory, CombatSetup.Place)};
    }
}
