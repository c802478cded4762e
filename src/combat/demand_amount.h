// The money an opponent demands: customs, criminals, station tax.
#pragma once

#include "core/game_records.h"

i32 ComputeDemandAmount(u8 event, u8 country);

// The loot of a bank or the contract of a political elimination in the
// agency's current country.
i32 ComputeActionAmount();
