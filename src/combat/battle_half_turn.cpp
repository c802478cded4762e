/*
 * Plays one side's half-turn on the shared grid, lane by lane. In each lane the side's leading
 * unit is looked up and its next field computed, which leads to a strike on the headquarters, a
 * step into an empty field, a conversion attempt or an attack. Moves are reported to the observer
 * before the grid changes, while the unit still stands on its old field. A decisive breakthrough
 * sets the battle result and skips the remaining lanes.
 */
#include "combat/battle_half_turn.h"

#include "combat/battle_attack.h"
#include "combat/battle_moves.h"
#include "combat/battle_observer.h"
#include "combat/combat_rolls.h"
#include "core/combat_setup.h"
#include "core/unit_type.h"

#include <algorithm>

namespace {

CombatSide& SideRecord(u8 side) {
    return side == OwnerPlayer ? CombatSetup.PlayerSide : CombatSetup.ComputerSide;
}

bool IsConverter(u16 unitType) {
    const UnitType& type = UnitCatalogue[unitType];
    return type.Category == 4 && type.Subcategory == 1;
}

void Convert(const BattleField& mover, const BattleField& target, u8 side) {
    const BattleCell& a = CellAt(mover);
    const BattleCell& d = CellAt(target);
    bool converted = RollConversion(a.Strength, a.Level, a.Points, d.Strength, d.Level, d.Points, d.Unit);
    // A won roll is not enough: the capture can still fail for want of a roster slot, and that is
    // shown as a failed conversion.
    if (converted) converted = CaptureConvertedUnit(side, target, d.Unit);
    Shown().ConversionTried(mover, target, converted);
}

void Attack(const BattleField& mover, const BattleField& target, const BattleField& behind, u8 side) {
    AttackResult result;
    ResolveAttack(mover, target, result);
    const bool roomBehind = behind.Exists() && CellAt(behind).Unit == 0;
    // A push-back needs an existing, empty field behind. Otherwise it turns into a destruction,
    // and the outcome is rewritten before the experience is awarded from it.
    if (result.Outcome == DefenderPushedBack && !roomBehind) {
        result.Outcome = DefenderDestroyed;
        DestroyUnitOnField(target);
    }
    AwardExperience(mover, result);
    AwardExperience(target, result);
    // When the computer attacks, the defender is the player's unit. Its strength must be written
    // back here, while it still stands on the target field and before a push-back moves it.
    if (side == OwnerComputer && result.Outcome != DefenderDestroyed) WriteBackFieldStrength(target);
    if (result.Outcome == DefenderDamaged) return;
    // The defender has to leave first, because the attacker's move overwrites whatever the target
    // field holds.
    if (result.Outcome == DefenderPushedBack) {
        Shown().UnitMoved(target, behind);
        MoveUnitToCell(target, behind);
    }
    Shown().UnitMoved(mover, target);
    MoveUnitToCell(mover, target);
}

} // namespace

bool BattleDecided() {
    return CombatSetup.BattleResult >= BattleLost;
}

void ResolveSideMoves(u8 side) {
    for (u8 lane = 1; lane <= 3; ++lane) {
        const BattleField mover = FindLeadingUnitInLane(side, lane);
        if (!mover.Exists()) continue;
        const TargetCell target = ComputeTargetCell(mover.Half, mover.Depth, mover.Lane, side);
        if (target.BeyondRear) {
            ResolveBreakthrough(mover);
            if (BattleDecided()) return;
            continue;
        }
        if (!target.Occupied) {
            Shown().UnitMoved(mover, target.Field);
            MoveUnitToCell(mover, target.Field);
            continue;
        }
        if (IsConverter(CellAt(mover).Unit)) {
            Convert(mover, target.Field, side);
            continue;
        }
        Attack(mover, target.Field, FieldBehind(target.Field, side), side);
    }
}

void ResolveBreakthrough(const BattleField& mover) {
    BattleCell& cell = CellAt(mover);
    const u8 side = cell.Owner;
    const u8 hitSide = OpponentOf(side);
    CombatSide& hit = SideRecord(hitSide);
    // The headquarters defends with its remaining strength and 10 points, so 50 counts as 500 + 50
    // = 550.
    int roll = RollDamage(cell.Strength, cell.Level, cell.Points, 10, 1, hit.Headquarters);
    // Limits the loss to what is left: with 12 remaining, a roll of -20 becomes -12 and the
    // headquarters ends at 0 instead of wrapping around in its byte.
    if (hit.Headquarters + roll < 0) roll = -hit.Headquarters;
    hit.Headquarters = static_cast<u8>(std::min(hit.Headquarters + roll, 255));
    if (side == OwnerPlayer) {
        AgencyUnit& unit = AgencyUnits[cell.Roster];
        unit.Experience = static_cast<u16>(std::min(unit.Experience + 1, 0xFFFF));
        unit.Level = LevelForExperience(unit.Experience);
        cell.Level = static_cast<i8>(unit.Level);
    }
    Shown().Breakthrough(mover, hitSide);
    if (CombatSetup.PlayerSide.Headquarters == 0) CombatSetup.BattleResult = BattleLost;
    if (CombatSetup.ComputerSide.Headquarters == 0) CombatSetup.BattleResult = BattleWon;
    // Comes last on purpose of order: for a player breakthrough against an attacking computer
    // without a group number, this result replaces a win set just above.
    if (CombatSetup.ComputerAttacks && side == OwnerPlayer && CombatSetup.GroupNumber == 0)
        CombatSetup.BattleResult = BattleBrokeThrough;
}
