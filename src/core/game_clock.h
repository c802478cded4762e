// The game clock in GameState, travel times and the timed pauses.
#pragma once

#include "core/game_records.h"

struct TravelTime {
    u8 Days = 0;
    u8 Hours = 0;
    u8 Minutes = 0;

    friend bool operator==(const TravelTime&, const TravelTime&) = default;
};

// The last day whose day cycle ran. Midnights that pass outside a journey (in
// a country action's battle, in a battle of the day cycle) get their cycle at
// the end of the next journey. Not saved: a new game starts it at its first
// day, a load at the loaded day.
extern u16 DayOfLastCycle;

// Advances Day, Hour and Minute and sets DaysPassed. Callers pass minutes;
// hours passed in must keep Hour + hours below 48 (one carry only).
void AddGameTime(u16 days, u16 hours, u16 minutes);

// The flight time of a distance in miles at a speed in mph (speed >= 1).
TravelTime ComputeTravelTime(u16 distance, u16 speed);

// The game clock as "hh:mm".
ShortString<5> FormatClock();

// Pauses for ms - 15 milliseconds; 15 ms or less returns at once.
void Delay(i32 ms);
