// Whether a journey or a station meets an encounter.
#pragma once

#include "core/game_records.h"

constexpr u8 AirCheck = 50;
constexpr u8 LandingCheck = 234;

// The standing class of a country's attitude to the agency.
enum class Standing { Enemy, Neutral, Ally };
Standing StandingOf(i8 attitude);

// The event the roll (1..100) brings on a flight (mode 50) or a landing
// (mode 234) in the country "to"; 0 for none.
u8 PossibleAttackForRoll(u8 mode, u8 to, int roll);
// The event the roll brings on the station in the country; 0 for none.
u8 StationAttackForRoll(u8 country, int roll);

// Rolls the check and starts the encounter found; returns its event or 0.
u8 CheckPossibleAttack(u8 mode, u8 from, u8 to);
u8 CheckStationAttack(u8 country);
