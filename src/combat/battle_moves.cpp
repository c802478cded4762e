/*
 * Finds and moves units by mapping each field to a position from 0 to 5 along the moving side's
 * march, so that one step forward is the same addition for both sides. The target and push-back
 * fields both come from that mapping. The moving functions then change the shared grid, and differ
 * in whether colour and the acted mark travel with the unit.
 */
#include "combat/battle_moves.h"

#include "combat/battle_observer.h"

#include <utility>

namespace {

// Position along a side's direction of march: 0..2 its own half from the
// rear, 3..5 the opponent's half from the front, 6 beyond the enemy rear.
int MarchPosition(const BattleField& field, u8 side) {
    return field.Half == side ? 2 - field.Depth : 3 + field.Depth;
}

BattleField FieldAtMarch(int position, u8 side, u8 lane) {
    if (position < 0 || position > 5) return NoField;
    if (position <= 2) return {side, static_cast<u8>(2 - position), lane};
    // For the player, position 4 is depth 1 of the computer's half.
    return {OpponentOf(side), static_cast<u8>(position - 3), lane};
}

// Moves the unit itself (with its experience) and empties the source.
void CarryUnit(BattleCell& source, BattleCell& target) {
    // Place, background slot, colour and acted mark are left alone; callers that want them moved
    // do so themselves.
    target.Unit = source.Unit;
    target.Strength = source.Strength;
    target.Level = source.Level;
    target.Roster = source.Roster;
    target.Owner = source.Owner;
    target.Points = source.Points;
    source.Unit = 0;
    source.Strength = 0;
    source.Level = 0;
    source.Roster = 0;
    source.Points = 0;
    source.Owner = OwnerEmpty;
}

} // namespace

BattleField FindLeadingUnitInLane(u8 side, u8 lane) {
    const u8 opponent = OpponentOf(side);
    // Both loops search from the farthest march position backwards, so the field ahead of the unit
    // found never belongs to the same side.
    for (int d = 2; d >= 0; --d) {
        BattleField f{opponent, static_cast<u8>(d), lane};
        if (CellAt(f).Owner == side) return f;
    }
    for (u8 d = 0; d <= 2; ++d) {
        BattleField f{side, d, lane};
        if (CellAt(f).Owner == side) return f;
    }
    return NoField;
}

TargetCell ComputeTargetCell(u8 half, u8 depth, u8 lane, u8 side) {
    TargetCell target;
    const int next = MarchPosition({half, depth, lane}, side) + 1;
    // A unit at depth 2 of the opponent's half stands at position 5, so its next step is 6, past
    // the last field.
    if (next > 5) {
        target.BeyondRear = true;
        return target;
    }
    target.Field = FieldAtMarch(next, side, lane);
    target.Occupied = CellAt(target.Field).Unit != 0;
    return target;
}

BattleField FieldBehind(const BattleField& field, u8 side) {
    // The side is the attacker's, so a defender is pushed onward in the attacker's direction: from
    // the computer's depth 1 to depth 2, and from depth 2 to no field.
    return FieldAtMarch(MarchPosition(field, side) + 1, side, field.Lane);
}

void MoveUnitToCell(const BattleField& from, const BattleField& to) {
    BattleCell& source = CellAt(from);
    BattleCell& target = CellAt(to);
    CarryUnit(source, target);
    // The source keeps its colour as well, so a field left behind still shows the side that held
    // it.
    target.Colour = source.Colour;
    target.Acted = source.Acted;
    source.Acted = 0;
}

void SwapUnits(const BattleField& a, const BattleField& b) {
    Shown().UnitsSwapped(a, b);
    BattleCell& first = CellAt(a);
    BattleCell& second = CellAt(b);
    std::swap(first, second);
    // The places stay with the fields.
    std::swap(first.X, second.X);
    std::swap(first.Y, second.Y);
    std::swap(first.BackgroundSlot, second.BackgroundSlot);
}

void UnitLeaveField(const BattleField& from, const BattleField& to, u16 /*toUnit*/) {
    if (!to.Exists()) {
        Shown().UnitLeftField(from);
        return;
    }
    // Carrying a unit onto its own field would erase it, since the source is emptied after the
    // copy.
    if (from == to) return;
    Shown().UnitMoved(from, to);
    CarryUnit(CellAt(from), CellAt(to));
}
