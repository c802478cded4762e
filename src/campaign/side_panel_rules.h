// What the side panels show, worked out from the game records: the cargo
// bar, the clock's day position, the badges' texts and colour classes, the
// units of the escort strip and the credit lines of the background pictures.
#pragma once

#include "core/game_records.h"

#include <string>
#include <vector>

// The full length of the agency panel's cargo bar.
constexpr int CargoBarLength = 120;
// The green part of the cargo bar: FreeCargo / MaxCargo of its length,
// rounded halves to even; none without cargo space or free cargo.
int CargoBarFill(i32 freeCargo, i32 maxCargo);

// How far right of the clock box the day is drawn: 8 for days 1..9, 4 for
// 10..99, 0 from 100.
int ClockDayShift(u16 day);

// The colour class of an attitude: 1 "State Enemy" up to -34, 3 "Neutral"
// from -33 to 33, 5 "Ally" from 34.
u8 AttitudeClass(i8 attitude);

// The text of a country's badge: the status or attitude name (StatusText);
// a status badge (mode 0) names the partner after sanctions (" by "), a
// cold war or a war (" vs ").
std::string RelationBadgeText(u8 country, i8 value, u8 mode);

struct BadgeColours {
    Colour Back = 0;
    Colour Text = 0;
};
// Mode 0 the colours of a political status, mode 1 those of an attitude's class.
BadgeColours BadgeColoursFor(i8 value, u8 mode);

// The most units a strip shows: 20 of the escort, 15 of a station.
constexpr int EscortStripLimit = 20;
constexpr int StationStripLimit = 15;
// The AgencyUnits slots a strip shows in slot order: location 0 the escort,
// else the units posted in that country.
std::vector<u8> StripUnitSlots(u8 location);

// The credit line of a screen's background picture: caption 1 the end of
// the mission, 3 the escort screen, 4 the character selection; empty for any other.
std::string ImageCreditText(u8 caption);
