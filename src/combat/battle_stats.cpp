/*
 * Appends battle events to a log whose entry 0 holds the number of entries used; once it is full,
 * further events are dropped.
 */
#include "combat/battle_stats.h"

#include "combat/battle_grid.h"
#include "core/combat_setup.h"

void RegisterComputerStats(u8 kind, u16 value, u8 owner) {
    if (kind == StatsEnemyUnitDestroyed && owner == OwnerPlayer) return;
    u16& count = BattleStatsLog[0].Value;
    if (count >= BattleStatsLog.Last) return; // the log is full
    ++count;
    if (kind == StatsBankRobbed)
        BattleStatsLog[count] = {StatsBankRobbed, CombatSetup.Place};
    else
        BattleStatsLog[count] = {StatsEnemyUnitDestroyed, value};
}
