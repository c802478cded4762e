// The world's 117 countries and 13 country groups: building them, the
// per-game reset, the daily price modifiers, the attitudes to the agency and
// the random choice of a country for a location code.
//
// Location codes: 0 and 250 any country; 1..117 a country (a random pick
// yields one of its neighbours); 151..170 a country group (151..163 filled);
// 201..206 a map region. Every other value names no place.
#pragma once

#include "core/country_record.h"

// The four bloc leaders: France, Great Britain, Russia, United States.
constexpr u8 BlocFrance = 5, BlocBritain = 9, BlocRussia = 26, BlocUnitedStates = 29;

// Fills Countries with the fixed geography, ratings, blocs and flags, and
// sets CountryCount.
void BuildCountryTable();
// Fills the 13 country groups (codes 151..163); the other slots stay empty.
void BuildCountryGroups();

// Clears every country's status, station and price modifier; attitudes stay.
void ResetCountryState();
// Draws every country's daily PriceModifier, -3..3.
void RandomizeCountryModifiers();
// Draws every country's Attitude around GameState.WorldAttitudeBias.
void RandomizeCountryAttitudes();
// Draws the attitudes of the countries a location code names to lie within
// 45 of value (value + 45 itself excluded). Codes naming no place change nothing.
void SetAttitudeByCode(u8 code, i8 value);

// A random country for a location code, 0 when the code yields none. The salt
// only varies the seed.
u8 PickRandomCountry(u8 code, u16 salt);

// The name of a country's central bank.
ShortString<50> GetCentralBankName(u8 country);
