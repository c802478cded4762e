// The battle window and its encounter dialog, as their handlers call the
// rules: the opening, the question answered (fight, decline or OK), the
// deployment by drag and drop, the rearrangements between turns and the
// turns to the battle's end.
#include "soak_finding.h"
#include "soak_game.h"

#include "combat/battle_phases.h"
#include "combat/battle_turn.h"
#include "combat/deploy_list.h"
#include "combat/encounter_decline.h"
#include "combat/encounter_dialog_text.h"
#include "combat/player_moves.h"
#include "core/combat_setup.h"

#include <string>

namespace {

BattleField AnyField(Choices& dice) {
    return {static_cast<u8>(dice.Between(1, 2)), static_cast<u8>(dice.Between(0, 2)),
            static_cast<u8>(dice.Between(1, 3))};
}

// Mostly fields of the player's half; now and then one the drop refuses.
BattleField DropField(Choices& dice) {
    BattleField f = AnyField(dice);
    if (!dice.Chance(0.1)) f.Half = 1;
    return f;
}

} // namespace

void SoakGame::PlayBattle() {
    Made("battle");
    const std::string event = "battle of event " + std::to_string(CombatSetup.Event);
    // The window's opening.
    GameState.BattlePhase = PhaseOpening;
    PrepareBattle();
    Step(event + ": opening");

    // The encounter dialog, opened by the window's start timer.
    DeclineApplied = false;
    const EncounterQuestion question = BuildEncounterQuestion();
    bool deployControls = true;
    bool declined = false;
    if (question.OkOnly) {
        if (CombatSetup.DeployableCount == 0) deployControls = false;
    } else {
        bool warned = false;
        for (;;) {
            const bool mayDecline = GameState.TutorialActive == 0;
            if (mayDecline && dice.Chance(declineChance)) {
                declined = true;
                // The click and the dialog's repaint both apply it; it is paid once.
                for (int k = dice.Between(2, 3); k > 0; --k) ApplyEncounterDeclined();
                Made("declined");
                Step(event + ": declined");
                break;
            }
            if (!warned && CombatSetup.DeployableCount == 0) {
                warned = true;
                // "No" keeps the dialog open for another answer.
                if (!dice.Chance(0.7)) continue;
                deployControls = false;
            }
            break;
        }
    }
    if (declined) {
        CloseBattle();
        Step(event + ": closed after the decline");
        return;
    }

    if (deployControls) {
        const int drops = careful ? 40 : dice.Between(0, 12);
        for (int d = 0; d < drops && DeployList[0].Unit > 0; ++d) {
            int entry = dice.Between(1, DeployList[0].Unit);
            if (careful)
                for (int k = 1; k <= DeployList[0].Unit; ++k)
                    if (DeployList[k].Unit != 0) {
                        entry = k;
                        break;
                    }
            const u16 roster = DeployList[entry].Roster;
            if (DeployList[entry].Unit == 0) continue; // placed already: the strip shows an empty place
            DeployUnit(roster, DropField(dice));
            Step(event + ": unit " + std::to_string(roster) + " deployed");
        }
        FinishDeployment();
        Step(event + ": deployment finished");
    }

    Made("fought");
    for (int clicks = 0;; ++clicks) {
        if (clicks > BattleTurnLimit + 1)
            Finding(event + " goes on after " + std::to_string(clicks) + " turns");
        if (GameState.BattlePhase == PhaseFighting) {
            for (int m = dice.Between(0, 2); m > 0; --m) {
                const BattleField picked = AnyField(dice);
                if (CheckFieldPick(picked) != MoveRefusal::None) continue;
                DropPickedField(picked, dice.Chance(0.05) ? NoField : AnyField(dice));
                Step(event + ": unit moved between turns");
            }
        }
        const TurnEnd end = PlayBattleTurn();
        Step(event + ": turn " + std::to_string(clicks + 1));
        if (end == TurnEnd::BattleOver) break;
    }
    CloseBattle();
    Step(event + ": closed");
}
