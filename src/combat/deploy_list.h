// The agency units that may fight an encounter, listed for the deployment
// strip, and their placing on the player's half of the field.
#pragma once

#include "combat/battle_grid.h"

struct DeployEntry {
    u16 X = 0;
    u16 Y = 0;
    u16 Unit = 0;   // in entry 0: the number of listed units
    u16 Roster = 0; // the unit's AgencyUnits slot

    friend bool operator==(const DeployEntry&, const DeployEntry&) = default;
};

constexpr int DeploySlotCount = 60;
extern BoundedArray<DeployEntry, 0, DeploySlotCount> DeployList;

// Whether the unit in this slot may fight the current encounter.
bool IsDeployable(int slot);
// Lists the units that may fight (at most the strip's 60 slots) and sets
// the encounter's deployable count.
void BuildDeployList();

enum class DeployRefusal { None, EnemyHalf, Occupied };
constexpr const char* EnemyHalfDropText = "YOU CAN PLACE UNITS ONLY IN BLUE FIELDS ON LEFT SIDE";
constexpr const char* OccupiedDropText = "YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD";

// Puts a listed unit on a field of the player's half and blanks its list entry.
DeployRefusal DeployUnit(u16 roster, const BattleField& field);
