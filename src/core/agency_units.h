// The agency's units: which slot a new unit takes, what it brings from the
// catalogue, and how cargo space, travel speed and the ownership marks of
// unique units follow when units join or leave.
#pragma once

#include "core/game_records.h"

// The mode that puts the agency's own character into slot 0.
constexpr u8 OwnCharacterMode = 100;
// The speed when the escort has no cargo plane.
constexpr u16 SpeedWithoutCargoPlane = 3000;

// Adds a unit of the type to the escort (stationCountry 0) or to the station
// in that country. Returns the slot used; 0 for an ordinary unit means every
// slot was taken and nothing changed.
u8 AddAgencyUnit(u16 unitType, u8 mode, u8 stationCountry);
// Frees the slot and undoes what the unit brought.
void RemoveAgencyUnit(u16 slot);

// Cargo figures for count units or goods of a type joining (sign -1) or
// leaving (sign +1) the agency's load. A cargo plane changes the cargo room
// and the travel speed instead; skipAir leaves other aircraft out, which fly
// on their own.
void UpdateCargoCapacity(i8 sign, u16 unitType, bool skipAir, u8 count, bool removing);
// The lowest speed among the escort's cargo planes, at most 3000.
u16 SlowestCargoPlaneSpeed();
// Whether that many kilograms of the type may be loaded now.
bool FitsFreeCargo(u16 unitType, i32 amount);

// The role of a unique type when the agency takes it over, and when it
// leaves the agency again.
u8 RoleOnJoining(u8 role);
u8 RoleOnLeaving(u8 role);
