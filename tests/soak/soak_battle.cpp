// The battle window and its encounter dialog, as their handlers call the
// rules: the opening, the question answered (fight, decline or OK), the
// deployment by drag and drop, the rearrangements between turns and the
// turns to the battle's end.
#include "soak_finding.h"
#include "soak_game.h"

#include "combat/battle_layout.h"
#include "combat/battle_phases.h"
#include "combat/battle_turn.h"
#include "combat/deploy_list.h"
#include "combat/deploy_strip.h"
#include "combat/encounter_decline.h"
#include "combat/encounter_dialog_text.h"
#include "combat/player_moves.h"
#include "core/combat_setup.h"

#include <string>
#include <vector>

namespace {

BattleField AnyField(Choices& dice) {
    return {static_cast<u8>(dice.Between(1, 2)), static_cast<u8>(dice.Between(0, 2)),
            static_cast<u8>(dice.Between(1, 3))};
}

// A point inside a field's square, or now and then anywhere on the window.
ScreenPoint PointOn(Choices& dice, const BattleField& field) {
    if (dice.Chance(0.05)) return {dice.Between(0, 799), dice.Between(0, 599)};
    const BattleCell& cell = CellAt(field);
    return {cell.X + dice.Between(1, FieldSize - 1), cell.Y + dice.Between(1, FieldSize - 1)};
}

BattleField FieldAt(const ScreenPoint& p) {
    return HitTestBattleGrid(p.X, p.Y);
}

std::vector<BattleField> EmptyPlayerFields() {
    std::vector<BattleField> empty;
    ForEachField([&](BattleField f) {
        if (f.Half == OwnerPlayer && CellAt(f).Unit == 0) empty.push_back(f);
    });
    return empty;
}

// A careful player drops on an empty field of his half; else any field,
// mostly of his half.
BattleField DropTarget(Choices& dice, bool careful) {
    if (careful)
        if (const std::vector<BattleField> empty = EmptyPlayerFields(); !empty.empty())
            return dice.Pick(empty);
    BattleField f = AnyField(dice);
    if (!dice.Chance(0.1)) f.Half = OwnerPlayer;
    return f;
}

// The first entry of the strip that still holds a unit, 0 when none.
int FirstListedEntry() {
    for (int k = 1; k <= DeployList[0].Unit; ++k)
        if (DeployList[k].Unit != 0) return k;
    return 0;
}

} // namespace

void SoakGame::PlayBattle() {
    Made("battle");
    const std::string event = "battle of event " + std::to_string(CombatSetup.Event);
    // The window's opening.
    GameState.BattlePhase = PhaseOpening;
    LayoutDeploySlots();
    PrepareBattle();
    LayoutBattleGridPositions(); // the window's first paint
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
        // The strip's "<<" and ">>", a drag from a visible card, a drop on the field.
        int scroll = 0;
        const int drags = careful ? 4 * DeploySlotCount : dice.Between(0, 14);
        for (int d = 0; d < drags; ++d) {
            int visible = dice.Between(1, DeployVisibleSlots);
            if (careful) {
                const int entry = FirstListedEntry();
                if (entry == 0 || EmptyPlayerFields().empty()) break;
                while (entry - scroll > DeployVisibleSlots && CanScrollDeployStripRight(scroll)) ++scroll;
                while (entry - scroll < 1 && CanScrollDeployStripLeft(scroll)) --scroll;
                visible = entry - scroll;
                if (visible < 1 || visible > DeployVisibleSlots) break;
            } else if (dice.Chance(0.3)) {
                if (dice.Chance(0.5) && CanScrollDeployStripRight(scroll))
                    ++scroll;
                else if (CanScrollDeployStripLeft(scroll))
                    --scroll;
                continue;
            }
            const DeployEntry& card = DeployList[visible];
            const u16 roster = HitTestDeployStrip(card.X + dice.Between(0, FieldSize),
                                                  card.Y + dice.Between(0, FieldSize), scroll);
            if (roster == 0) continue; // an empty place of the strip: no drag
            const BattleField field = FieldAt(PointOn(dice, DropTarget(dice, careful)));
            if (!field.Exists()) continue;
            DeployUnit(roster, field);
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
                const BattleField picked = FieldAt(PointOn(dice, AnyField(dice)));
                if (!picked.Exists() || CheckFieldPick(picked) != MoveRefusal::None) continue;
                DropPickedField(picked, FieldAt(PointOn(dice, AnyField(dice))));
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
