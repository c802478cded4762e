// One turn of the battle: each side moves once, lane by lane; the battle ends
// on a breakthrough that decides it or after the tenth turn.
#pragma once

#include "combat/battle_grid.h"

constexpr u8 BattleTurnLimit = 10;

enum class TurnEnd {
    BattleGoesOn, // wait for the next turn
    BattleOver,   // the battle window closes
};

// One click on "FIGHT".
TurnEnd PlayBattleTurn();
