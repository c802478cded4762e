#include "campaign/journey_rules.h"

#include "campaign/day_cycle.h"
#include "campaign/day_cycle_screens.h"
#include "campaign/flight_time.h"
#include "campaign/journey_screens.h"
#include "campaign/market_rules.h"
#include "campaign/mission_goal.h"
#include "combat/encounter_chances.h"
#include "combat/encounter_start.h"
#include "core/country_record.h"
#include "core/game_clock.h"
#include "core/percent.h"

#include <cmath>

u8 MapReady = 1;

namespace {

constexpr u8 Russia = 26;
constexpr u8 Europe = 1;
constexpr i32 RussiaEuropeanX = 408, RussiaEuropeanY = 151;
constexpr u16 MilesPerMapPixel = 32;

constexpr u8 MeetAgencyEvent = 44;
constexpr u8 TurnedBack = 100;
constexpr u8 MustLeaveCountry = 101;
constexpr u8 MissionLost = 255;

struct WorldPoint {
    i32 X = 0, Y = 0;
};

// The point used for Russia depends on the other end: towards a country of region 1 it is the
// fixed European point, otherwise the one in its record.
WorldPoint PointTowards(u16 country, u16 other) {
    if (country == Russia && Countries.Contains(other) && Countries[other].Region == Europe)
        return {RussiaEuropeanX, RussiaEuropeanY};
    const CountryRecord& c = Countries[country];
    return {static_cast<u16>(c.WorldX), static_cast<u16>(c.WorldY)};
}

void MustLeave() {
    GameState.MayActHere = 0;
    DayCycleShown().UpdateActionButtons();
}

void Fly(const FlightLeg& leg) {
    AdvanceClockByMinutes(leg.Minutes);
    MapReady = 0;
    JourneyShown().ShowFlight(leg.Tag);
}

// The first active enemy group, in number order, that stands in the country.
u8 GroupIn(u8 country) {
    for (int g = 1; g <= EnemyGroupCount; ++g)
        if (EnemyGroups[g].Boss != 0 && EnemyGroups[g].Location == country) return static_cast<u8>(g);
    return 0;
}

// Returns false when the journey ends at once (the mission was lost in the
// air); otherwise the flight got where it went, on or back.
bool FlyWithInterception(u8 destination) {
    const u8 airCheck = CheckPossibleAttack(AirCheck, GameState.CurrentCountry, destination);
    // Read once before the flight, so both legs split the same total. With 600 minutes and a war
    // zone, the first leg takes 540 and the second 60 onward or 540 back.
    const u32 flightMinutes = PendingFlightMinutes();
    // Lifts a ban on acting that MustLeave set in the country being left.
    GameState.MayActHere = 1;
    DayCycleShown().UpdateActionButtons();
    Fly(FirstFlightLeg(airCheck, flightMinutes));
    JourneyShown().ShowClock();
    if (airCheck == 0) return true;
    DayCycleShown().ShowBattle();
    if (GameState.MissionResult == MissionLost) return false;
    Fly(SecondFlightLeg(airCheck, flightMinutes, GameState.EncounterOutcome == TurnedBack));
    JourneyShown().ShowClock();
    return true;
}

// The landing check, then a meeting with an enemy group in the country.
void Arrive(u8 destination) {
    GameState.CurrentCountry = destination;
    BuildCountryMarket();
    JourneyShown().ShowArrival();

    if (CheckPossibleAttack(LandingCheck, destination, destination) != 0) {
        DayCycleShown().ShowBattle();
        if (GameState.MissionResult == MissionLost) return;
        if (GameState.EncounterOutcome == MustLeaveCountry) {
            MustLeave();
            return;
        }
    }

    const u8 group = GroupIn(GameState.CurrentCountry);
    // A result of 0 from StartEncounter means no battle is shown, and the arrival ends here.
    if (group == 0 || StartEncounter(MeetAgencyEvent, GameState.CurrentCountry, group) == 0) return;
    DayCycleShown().ShowBattle();
    if (!MissionDecided() && GameState.EncounterOutcome == MustLeaveCountry) MustLeave();
}

} // namespace

u16 CountryDistance(u16 a, u16 b) {
    const WorldPoint p = PointTowards(a, b), q = PointTowards(b, a);
    const Extended dx = p.X - q.X, dy = p.Y - q.Y;
    // Rounding comes before the scaling, so distances are multiples of 32: offsets of 30 and 40
    // pixels give 50 pixels and 1600 miles.
    return static_cast<u16>(RoundHalfEven(std::sqrt(dx * dx + dy * dy)) * MilesPerMapPixel);
}

void TravelToCountry(u8 destination) {
    GameState.EncounterOutcome = 0;

    if (FlyWithInterception(destination)) {
        MapReady = 0;
        JourneyShown().ProcessPendingMessages();
        MapReady = 1;
        if (GameState.EncounterOutcome != TurnedBack) Arrive(destination);
    }

    if (MissionDecided()) {
        DayCycleShown().ShowMissionEnd();
        return;
    }
    // Counted from the last day that had its cycle, not from the departure: a
    // midnight passed in a battle since then has had none.
    GameState.DaysPassed = static_cast<u8>(GameState.Day - DayOfLastCycle);
    if (GameState.DaysPassed > 0) RunNewDay();
}
