/*
 * Carries out the results of combat on the battlefield cells and keeps the agency's unit table in
 * step with them. A player's cell points to its table slot through Roster, while a computer unit
 * lives in its cell alone. ResolveAttack fills in the result that AwardExperience later turns into
 * points. Strength lost in battle reaches the table only through WriteBackFieldStrength.
 */
#include "combat/battle_attack.h"

#include "combat/battle_observer.h"
#include "combat/battle_stats.h"
#include "combat/combat_rolls.h"
#include "combat/combat_tables.h"
#include "combat/mission_goal_hook.h"
#include "core/agency_units.h"
#include "core/combat_setup.h"

#include <algorithm>
#include <cstdlib>

namespace {

u16 AddPoints(u16 points, u8 gained) {
    // The sum is capped before narrowing: 65530 + 10 stays at 65535 instead of wrapping to 4.
    return static_cast<u16>(std::min<int>(points + gained, 0xFFFF));
}

} // namespace

void ResolveAttack(const BattleField& attacker, const BattleField& defender, AttackResult& result) {
    Shown().UnitAttacked(attacker, defender);
    const BattleCell& a = CellAt(attacker);
    BattleCell& d = CellAt(defender);
    result.Damage = std::abs(RollDamage(a.Strength, a.Level, a.Points, d.Points, d.Level, d.Strength));
    const int before = d.Strength;
    if (before - result.Damage > 0) {
        result.Outcome = DefenderDamaged;
        d.Strength = static_cast<u8>(before - result.Damage);
        return;
    }
    // Fatal damage still spares a defender at depth 0, or at depth 1 with at least 2 strength.
    // Strength 3 hit for 5 at depth 1 is pushed back with 1 left; strength 1 there, or any unit
    // deeper, is destroyed.
    if (defender.Depth == 0 || (defender.Depth == 1 && before >= 2)) {
        result.Outcome = DefenderPushedBack;
        d.Strength = 1;
        return;
    }
    result.Outcome = DefenderDestroyed;
    DestroyUnitOnField(defender);
}

void DestroyUnitOnField(const BattleField& field) {
    BattleCell& cell = CellAt(field);
    const u16 unit = cell.Unit;
    // Statistics, goal check and table removal need the unit, owner and slot, so they run before
    // the cell is cleared.
    RegisterComputerStats(StatsEnemyUnitDestroyed, unit, cell.Owner);
    // The goal check still counts a destroyed cargo plane among the agency's.
    ReportToMissionGoal(unit, 0);
    if (cell.Owner == OwnerPlayer) RemoveAgencyUnit(cell.Roster);
    cell.Strength = 0;
    cell.Roster = 0;
    cell.Unit = 0;
    cell.Owner = OwnerEmpty;
    Shown().UnitDestroyed(field);
}

void AwardExperience(const BattleField& field, const AttackResult& result) {
    const u8 gained = ExperienceForAttack(result.Outcome, result.Damage);
    BattleCell& cell = CellAt(field);
    if (cell.Owner == OwnerPlayer) {
        AgencyUnit& unit = AgencyUnits[cell.Roster];
        unit.Experience = AddPoints(unit.Experience, gained);
        // The level is derived anew from the total, then copied to the cell so that the next
        // damage roll uses it.
        unit.Level = LevelForExperience(unit.Experience);
        cell.Level = static_cast<i8>(unit.Level);
        return;
    }
    cell.Points = AddPoints(cell.Points, gained);
    cell.Level = static_cast<i8>(LevelForExperience(cell.Points));
}

bool CaptureConvertedUnit(u8 side, const BattleField& field, u16 unit) {
    BattleCell& cell = CellAt(field);
    if (side == OwnerPlayer) {
        // A unit won in a station battle is posted to that station's place; otherwise it joins
        // with place 0.
        const u8 slot = AddAgencyUnit(unit, 0, CombatSetup.StationBattle ? CombatSetup.Place : 0);
        if (slot == 0) return false; // no free slot: the unit stays the computer's
        AgencyUnit& joined = AgencyUnits[slot];
        joined.Strength[FieldStrengthCategory(unit)] = cell.Strength;
        // The cell's level is signed and the table's is not, so a negative level is stored as 0.
        joined.Level = static_cast<u8>(std::max<int>(cell.Level, 0));
        joined.Experience = cell.Points;
        joined.JoinedInBattle = 1;
        cell.Roster = slot;
        cell.Owner = OwnerPlayer;
        cell.Colour = ColourBlue;
        return true;
    }
    // The agency loses its slot first, while Roster still names it; the unit fights on from the
    // cell with its strength unchanged.
    RemoveAgencyUnit(cell.Roster);
    cell.Roster = 0;
    cell.Owner = OwnerComputer;
    cell.Colour = ColourRed;
    return true;
}

void WriteBackFieldStrength(const BattleField& field) {
    const BattleCell& cell = CellAt(field);
    // Other cells have no table slot to write to.
    if (cell.Owner != OwnerPlayer) return;
    AgencyUnits[cell.Roster].Strength[FieldStrengthCategory(cell.Unit)] = cell.Strength;
}
