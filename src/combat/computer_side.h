// The computer's side at the opening of a battle: its units from the
// encounter's stacks, their experience, and their formation on half 2.
#pragma once

#include "combat/battle_grid.h"

struct ComputerUnitEntry {
    u16 UnitType = 0;
    u8 Experience = 0;
};

constexpr int MaxComputerUnits = 9;
struct ComputerWorkingListRecord {
    u16 Count = 0;
    BoundedArray<ComputerUnitEntry, 1, MaxComputerUnits> Entries;
};
extern ComputerWorkingListRecord ComputerWorkingList;

// The experience 0..121 of a computer unit of the type in the country; the
// salt (stack number times place in the stack) varies the seed.
u8 ComputeEnemyExperience(u16 unitType, u8 country, u16 salt);
void BuildComputerWorkingList();
void PlaceComputerUnits();
void PlaceComputerUnit(u16 unitType, u8 experience, u8 half, u8 depth, u8 lane);
// Everything above, in order; run after the field was cleared.
void PrepareComputerSide();
