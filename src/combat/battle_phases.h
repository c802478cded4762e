// The phases of a battle as the battle window passes through them.
#pragma once

#include "core/game_records.h"

constexpr u16 PhaseOpening = 1000;
constexpr u16 PhaseDeployment = 1010;
constexpr u16 PhaseFighting = 1020;

// The opening of the battle window: the field cleared, the computer's side
// set up, and the agency's units listed for deployment.
void PrepareBattle();
// "Finish Deploy": the fighting begins, with or without units on the field.
void FinishDeployment();
// The battle window's close leaves a blank encounter for every caller.
void CloseBattle();
