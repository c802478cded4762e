/*
 * Runs a whole turn as two half-turns, the attacking side first, and decides whether the battle
 * goes on. The battle result in the encounter record carries the decision from the breakthroughs
 * to this code. A decided battle ends through EndBattle, while the turn limit has its own ending
 * that skips the aftermath unless the player's headquarters is at zero.
 */
#include "combat/battle_turn.h"

#include "campaign/enemy_movements.h"
#include "combat/battle_half_turn.h"
#include "combat/battle_moves.h"
#include "combat/battle_observer.h"
#include "combat/computer_turn.h"
#include "combat/encounter_aftermath.h"
#include "combat/forced_sales.h"
#include "combat/headquarters.h"
#include "core/combat_setup.h"
#include "core/game_clock.h"

namespace {

void HalfTurn(u8 side) {
    if (side == OwnerComputer) PlayComputerTurn();
    ResolveSideMoves(side);
    AddGameTime(0, 0, 5);
    Shown().ClockAdvanced();
}

// The end of a battle: the forced sales, the routed attacker leaves, the aftermath.
TurnEnd EndBattle() {
    EnforceCapacityAfterBattle();
    if (CombatSetup.BattleResult == BattleBrokeThrough)
        ForEachField([](BattleField f) {
            // With no target field the unit's departure is only shown; its grid cell stays filled.
            if (CellAt(f).Owner == OwnerComputer) UnitLeaveField(f, NoField, CellAt(f).Unit);
        });
    EncounterAftermath(AftermathBattleEnded, CombatSetup.BattleResult);
    return TurnEnd::BattleOver;
}

TurnEnd EndAtTurnLimit() {
    ShowCodedMessage(115);
    const u16 event = CombatSetup.Event;
    if (event >= 301 && event <= 304 && CombatSetup.GroupNumber != 0) {
        EnemyGroup& group = EnemyGroups[CombatSetup.GroupNumber];
        if (!group.Aggressive) {
            ShowCodedMessage(110);
            group.Location = PickGroupDestination(CombatSetup.GroupNumber, 1);
        }
    }
    EnforceCapacityAfterBattle();
    WriteBackHeadquarters();
    // Running out of turns leaves the result open. Only a fallen player headquarters is turned
    // into a loss and settled like a decided battle.
    if (CombatSetup.PlayerSide.Headquarters != 0) return TurnEnd::BattleOver;
    CombatSetup.BattleResult = BattleLost;
    return EndBattle();
}

} // namespace

TurnEnd PlayBattleTurn() {
    CombatSetup.BattleResult = BattleOpen;
    const u8 first = CombatSetup.ComputerAttacks ? OwnerComputer : OwnerPlayer;
    HalfTurn(first);
    // A decision in the first half-turn denies the other side its move and leaves the turn number
    // unchanged.
    if (BattleDecided()) return EndBattle();
    HalfTurn(OpponentOf(first));
    ++CombatSetup.TurnNumber;
    Shown().TurnChanged();
    if (BattleDecided()) return EndBattle();
    // The number has already been raised, so with a limit of 10 the battle stops when it reaches
    // 11.
    if (CombatSetup.TurnNumber > BattleTurnLimit) return EndAtTurnLimit();
    return TurnEnd::BattleGoesOn;
}
