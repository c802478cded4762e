// Turning a mission of the list into a running game.
#pragma once

#include "core/game_records.h"

// How many random draws a starting station's country may take before the
// first country of its code that will do is taken instead.
constexpr int MaxStationCountryDraws = 1000;

// Sets the mission up from Scenarios[index] (1..DefinedScenarioCount) on
// freshly reset game records: starting country, world crises, the agency's
// standing, units and stations, goal, market, cash, the enemy groups and
// last the initial capital. The agency's own character comes later.
void SetupScenario(u8 index);

// InitialCapital := cash + the catalogue prices of the agency's units in
// slots 1..239 + the prices of its stations; the own character is left out.
void ComputeInitialCapital();

// The country of a starting station at a location code: the country itself
// up to 150, else a random country of the code without an agency station
// whose attitude to the agency is -30 or more. 0 when the code names no such
// country, and no station is placed.
u8 DrawStationCountry(u16 location);
