// What the encounter and the battle show. The battle window implements this
// to draw and animate; without a window nothing is shown and the rules play on.
#pragma once

#include "combat/battle_grid.h"

#include <string>

class BattleObserver {
  public:
    virtual ~BattleObserver() = default;
    // A unit slid from one field to another (a move, a push-back, a rearrangement).
    virtual void UnitMoved(BattleField /*from*/, BattleField /*to*/) {}
    // Two fields exchanged their units.
    virtual void UnitsSwapped(BattleField /*a*/, BattleField /*b*/) {}
    // A unit went off the field toward the right edge (a routed attacker).
    virtual void UnitLeftField(BattleField /*from*/) {}
    // An attack with its explosion; the defender's field shows its new state.
    virtual void UnitAttacked(BattleField /*attacker*/, BattleField /*defender*/) {}
    // A unit was destroyed and its field emptied.
    virtual void UnitDestroyed(BattleField /*field*/) {}
    // A conversion was tried on the defender's field.
    virtual void ConversionTried(BattleField /*converter*/, BattleField /*target*/, bool /*converted*/) {}
    // A unit struck the headquarters of the given side.
    virtual void Breakthrough(BattleField /*mover*/, u8 /*hitSide*/) {}
    // The game clock moved on.
    virtual void ClockAdvanced() {}
    // A turn was completed; the new turn number is in the battle's record.
    virtual void TurnChanged() {}
    // The coded message of GameState.MessageCode and its parameters.
    virtual void CodedMessage() {}
    // A plain message box.
    virtual void Message(const std::string& /*text*/) {}
    // A tutorial chapter is due.
    virtual void TutorialChapter(int /*chapter*/) {}
};

// The observer in use; a silent one unless a window installed another.
BattleObserver& Shown();
// Installs an observer (not owned); nullptr brings back the silent one.
void SetBattleObserver(BattleObserver* observer);

// Sets the coded message and shows it.
void ShowCodedMessage(i32 code, i32 param1 = 0, i32 param2 = 0);
