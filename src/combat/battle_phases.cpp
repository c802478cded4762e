/*
 * Takes a battle through opening, deployment and fighting, then resets the encounter.
 */
#include "combat/battle_phases.h"

#include "combat/battle_observer.h"
#include "combat/computer_side.h"
#include "combat/deploy_list.h"
#include "core/combat_setup.h"

void PrepareBattle() {
    GameState.BattlePhase = PhaseOpening;
    ClearBattleGrid();
    PrepareComputerSide();
    GameState.BattlePhase = PhaseDeployment;
    BuildDeployList();
}

void FinishDeployment() {
    GameState.BattlePhase = PhaseFighting;
    if (GameState.TutorialActive) Shown().TutorialChapter(55);
}

void CloseBattle() {
    // Replaces the whole record, battle result included, so anything still needed must be read
    // first.
    CombatSetup = CombatSetupTemplate;
}
