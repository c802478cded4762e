/*
 * Applies the consequences of a finished or declined encounter to the campaign. The phase selects
 * the branch, and for a fought battle the result then selects defeat, victory or an enemy retreat.
 * Victory and defeat read the encounter from CombatSetup, so it must still describe that encounter
 * when they run.
 */
#include "combat/encounter_aftermath.h"

#include "combat/battle_observer.h"
#include "combat/encounter_outcome.h"
#include "combat/mission_goal_hook.h"
#include "combat/victory_rewards.h"
#include "core/agency_stations.h"
#include "core/combat_setup.h"

void EncounterAftermath(u8 phase, u8 result) {
    switch (phase) {
    case AftermathBattleEnded:
        if (result == BattleLost) ApplyDefeat();
        if (result == BattleWon) ApplyVictory();
        if (result == BattleBrokeThrough) ShowEnemyRetreated();
        break;
    case AftermathLetGo: GameState.EncounterOutcome = OutcomeNothing; break;
    // A broken-off battle ends as a refusal; its button is never offered.
    case AftermathBrokenOff:
    case AftermathDeclined: GameState.EncounterOutcome = OutcomeClassForEvent(); break;
    default: break;
    }
}

void ApplyDefeat() {
    if (!CombatSetup.StationBattle) {
        // A defeat away from a station decides the mission, except during the tutorial; the
        // message appears either way.
        if (!GameState.TutorialActive) DecideMission(255);
        ShowCodedMessage(201);
        return;
    }
    const u8 slot = CombatSetup.StationSlot;
    if (!Stations.Contains(slot)) return;
    // The message reads the station's record, so it must come before the removal.
    ShowCodedMessage(202, Stations[slot].Country, Stations[slot].Type);
    RemoveStation(slot);
}

void ShowEnemyRetreated() {
    ShowCodedMessage(105);
}

void ApplyVictory() {
    const u8 category = CombatSetup.CombatCategory;
    const u8 code = CombatSetup.EncounterCode;
    // Each reward needs a different code, so at most one is given.
    if (category == 4 && code == 42) RewardBankRobbery();
    if (category == 2 && code == 27) RewardNegotiations();
    if (category == 4 && code == 47) RewardEspionage();
    if (category == 4 && code == 48) RewardPoliticalElimination();
    if (category == 3 && code == 37) RewardCoup();
    const u16 event = CombatSetup.Event;
    const bool groupEvent = (event >= 101 && event <= 104) || (event >= 301 && event <= 304);
    if (!groupEvent || CombatSetup.GroupNumber == 0) return;
    EnemyGroup& group = EnemyGroups[CombatSetup.GroupNumber];
    // The boss must be compared with the goal before the record is cleared below, or the mission
    // goal could no longer be recognised.
    if (GameState.MissionGoal == 2 && group.Boss == GameState.GoalTarget) DecideMission(1);
    group.Kind = 0;
    group.Boss = 0;
    group.Location = 0;
}
