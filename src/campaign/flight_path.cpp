/*
 * Turns a flight's kind and stage into a start position and a number of steps, and the escort's
 * aircraft into a picture name. FlightSteps is the shared base: the start and the length of a
 * flight both derive from it, so an interrupted flight resumes where it stopped.
 */
#include "campaign/flight_path.h"

#include <algorithm>

namespace {

constexpr u8 AircraftCategory = 3;
constexpr u8 CargoPlaneSubcategory = 2;
constexpr u8 UncountedAircraftSubcategory = 4;
constexpr u8 MostAircraftShown = 5;
constexpr u8 FullFlightStage = 4;

bool StartsMidway(u8 kind) {
    return kind == ContinuedFlight || kind == ReturnFlight;
}

} // namespace

int FlightSteps(u8 stage) {
    switch (stage) {
    case 1: return 8;
    case 2: return 15;
    case 3: return 24;
    case 4: return 30;
    default: return 0;
    }
}

int FlightStartX(u8 kind, u8 stage) {
    // A continued flight of stage 2 starts at 20 + 10 * 15 = 170.
    return StartsMidway(kind) ? FlightStartLeft + FlightStepPixels * FlightSteps(stage) : FlightStartLeft;
}

int FlightMoveSteps(u8 kind, u8 stage) {
    // Stage 3 leaves 30 - 24 = 6 steps, from x 260 to 320, where a full flight also ends.
    if (kind == ContinuedFlight) return std::max(0, FlightSteps(FullFlightStage) - FlightSteps(stage));
    return FlightSteps(stage);
}

EscortAircraft CountEscortAircraft() {
    int cargo = 0, other = 0;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        const AgencyUnit& unit = AgencyUnits[slot];
        if (unit.TypeNumber == 0 || unit.StationCountry != 0 || unit.Category != AircraftCategory) continue;
        if (unit.Subcategory == CargoPlaneSubcategory)
            ++cargo;
        else if (unit.Subcategory != UncountedAircraftSubcategory)
            ++other;
    }
    // The cap also keeps each count to one digit in the sprite's file name.
    return {static_cast<u8>(std::min<int>(cargo, MostAircraftShown)),
            static_cast<u8>(std::min<int>(other, MostAircraftShown))};
}

std::string FlightSpritePath(u8 kind, const EscortAircraft& aircraft) {
    const std::string name = kind == ReturnFlight ? "RAV" : "AV";
    return "\\SLI\\SCR\\LET\\" + name + std::to_string(aircraft.CargoPlanes) +
           std::to_string(aircraft.OtherAircraft) + ".BMP";
}

std::string EnemyPlanePath(int number) {
    return "\\SLI\\SCR\\LET\\EN" + std::to_string(number) + ".BMP";
}
