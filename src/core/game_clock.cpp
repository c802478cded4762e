/*
 * Advances the in-game time held in GameState, formats it and splits journeys into days, hours and
 * minutes. AddGameTime alone writes that state here; Delay pauses through Clock() without moving
 * game time.
 */
#include "core/game_clock.h"

#include "core/system_clock.h"

#include <string>

u16 DayOfLastCycle = 1;

void AddGameTime(u16 days, u16 hours, u16 minutes) {
    const u16 before = GameState.Day;
    // 1500 minutes become one day here, then one hour and no minutes below.
    const u16 wholeDays = minutes / 1440;
    if (wholeDays > 0) {
        GameState.Day = static_cast<u16>(GameState.Day + static_cast<u8>(wholeDays));
        minutes = static_cast<u16>(minutes - wholeDays * 1440);
    }
    const u16 wholeHours = minutes / 60;
    if (wholeHours > 0) {
        hours = static_cast<u16>(hours + wholeHours);
        minutes = static_cast<u16>(minutes - wholeHours * 60);
    }
    GameState.Minute = static_cast<u8>(GameState.Minute + minutes);
    // At most 59 minutes were added, so one carry is enough.
    if (GameState.Minute >= 60) {
        GameState.Minute = static_cast<u8>(GameState.Minute - 60);
        GameState.Hour = static_cast<u8>(GameState.Hour + 1);
    }
    GameState.Hour = static_cast<u8>(GameState.Hour + static_cast<u8>(hours));
    if (GameState.Hour >= 24) {
        GameState.Hour = static_cast<u8>(GameState.Hour - 24);
        GameState.Day = static_cast<u16>(GameState.Day + 1);
    }
    GameState.Day = static_cast<u16>(GameState.Day + days);
    // Includes a midnight carry; each call overwrites the previous count.
    GameState.DaysPassed = static_cast<u8>(GameState.Day - before);
}

// Speed must not be zero. 3000 at 450 gives 400 minutes: 0 days, 6 hours, 40 minutes.
TravelTime ComputeTravelTime(u16 distance, u16 speed) {
    const u16 minutes = static_cast<u16>((u32(distance) * 60) / speed);
    return {static_cast<u8>(minutes / 1440), static_cast<u8>((minutes % 1440) / 60),
            static_cast<u8>(minutes % 60)};
}

namespace {
std::string TwoDigits(u8 value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}
} // namespace

// Padding fills the five characters exactly: 7 and 5 give "07:05".
ShortString<5> FormatClock() {
    return ShortString<5>(TwoDigits(GameState.Hour) + ":" + TwoDigits(GameState.Minute));
}

void Delay(i32 ms) {
    // Short pauses return at once and longer ones end 15 ms early: the
    // animations were timed that way.
    if (ms <= 15) return;
    // At least 1 here, so the unsigned cast cannot wrap.
    Clock().Wait(static_cast<u32>(ms - 15));
}
