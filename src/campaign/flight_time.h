// The flight time of a journey: what each leg of the flight charges to the
// game clock, which animation shows it, and how the journey screen words it.
#pragma once

#include "core/game_clock.h"
#include "core/game_records.h"

#include <string>

// The air check's results (no interception is 0).
constexpr u8 SanctionsZoneInterception = 52;
constexpr u8 WarZoneInterception = 53;
constexpr u8 ClosedAirspaceInterception = 54;

// One leg of a flight: the flight window's Tag (kind x 10 + stage) and the
// minutes it adds to the game clock.
struct FlightLeg {
    u8 Tag = 0;
    u32 Minutes = 0;

    friend bool operator==(const FlightLeg&, const FlightLeg&) = default;
};

// The flight time the journey screen showed last, in minutes.
u32 PendingFlightMinutes();

// The leg up to the interception, or the whole flight when the air check
// found nothing.
FlightLeg FirstFlightLeg(u8 airCheck, u32 flightMinutes);
// The leg after the interception's battle: on to the destination, or back.
// A sanctions zone splits the flight in halves, a war zone or closed airspace
// intercepts at nine tenths of the way.
FlightLeg SecondFlightLeg(u8 airCheck, u32 flightMinutes, bool turnedBack);

// Advances the game clock by a number of minutes.
void AdvanceClockByMinutes(u32 minutes);

// "1 Day 2 Hours 30 Min.": each figure that is not 0, each followed by a blank
// except the minutes.
std::string FlightTimeText(const TravelTime& time);
