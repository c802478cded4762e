#include "campaign/flight_time.h"

namespace {

constexpr u8 NormalFlightTag = 14;

// The legs of an interception as (tag, minutes) for the first leg, the
// continued flight and the return.
struct InterceptionLegs {
    FlightLeg First, Continued, Returned;
};

InterceptionLegs LegsOf(u8 airCheck, u32 t) {
    if (airCheck == SanctionsZoneInterception) return {{22, t / 2}, {32, t / 2}, {42, t / 2}};
    const u32 nineTenths = (t / 10) * 9;
    return {{23, nineTenths}, {33, t / 10}, {43, nineTenths}};
}

} // namespace

u32 PendingFlightMinutes() {
    return u32(GameState.PendingDays) * 1440 + u32(GameState.PendingHours) * 60 + GameState.PendingMinutes;
}

FlightLeg FirstFlightLeg(u8 airCheck, u32 flightMinutes) {
    if (airCheck == 0) return {NormalFlightTag, flightMinutes};
    return LegsOf(airCheck, flightMinutes).First;
}

FlightLeg SecondFlightLeg(u8 airCheck, u32 flightMinutes, bool turnedBack) {
    const InterceptionLegs legs = LegsOf(airCheck, flightMinutes);
    return turnedBack ? legs.Returned : legs.Continued;
}

void AdvanceClockByMinutes(u32 minutes) {
    // Whole days go in as days, so that no flight time overflows the minutes.
    AddGameTime(static_cast<u16>(minutes / 1440), 0, static_cast<u16>(minutes % 1440));
}

std::string FlightTimeText(const TravelTime& time) {
    std::string text;
    if (time.Days == 1)
        text += "1 Day ";
    else if (time.Days > 1)
        text += std::to_string(time.Days) + " Days ";
    if (time.Hours == 1)
        text += "1 Hour ";
    else if (time.Hours > 1)
        text += std::to_string(time.Hours) + " Hours ";
    if (time.Minutes > 0) text += std::to_string(time.Minutes) + " Min.";
    return text;
}
