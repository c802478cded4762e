// The battle statistics: destroyed enemy units and robbed banks.
#pragma once

#include "core/game_records.h"

// kind 1: a unit of the owner was destroyed (value its unit type; the player's
// own losses are not kept); kind 4: a bank was robbed in the encounter's country.
void RegisterComputerStats(u8 kind, u16 value, u8 owner);
