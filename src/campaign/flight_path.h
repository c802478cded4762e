// The flight animation's rules: how far the plane flies in each kind of
// flight, where it starts, and which pictures show the agency's aircraft.
#pragma once

#include "core/game_records.h"

#include <string>

// The kinds of flight, the tens of the flight window's Tag.
constexpr u8 NormalFlight = 1;
constexpr u8 InterceptedFlight = 2;
constexpr u8 ContinuedFlight = 3;
constexpr u8 ReturnFlight = 4;

// The plane moves 10 pixels a step; a full flight is 30 steps from x 20.
constexpr int FlightStepPixels = 10;
constexpr int FlightStartLeft = 20;
constexpr int FlightSpriteTop = 20;
constexpr int FlightSpriteWidth = 110;
constexpr int FlightSpriteHeight = 140;

// The steps of a stage: 1 gives 8, 2 gives 15, 3 gives 24, 4 gives 30;
// any other stage gives none.
int FlightSteps(u8 stage);
// The sprite's left edge at the start: a continued or returning flight
// starts where the interception of that stage left the plane.
int FlightStartX(u8 kind, u8 stage);
// The steps the plane moves in a flight: a continued flight covers only the
// rest of a full flight's way, from where the interception of its stage
// stopped the plane; the others move the steps of their stage.
int FlightMoveSteps(u8 kind, u8 stage);

// The escort's aircraft that the sprite shows, each count at most 5.
struct EscortAircraft {
    u8 CargoPlanes = 0;
    u8 OtherAircraft = 0; // category 3 except cargo planes and subcategory 4

    friend bool operator==(const EscortAircraft&, const EscortAircraft&) = default;
};
EscortAircraft CountEscortAircraft();

// "\SLI\SCR\LET\AV21.BMP" facing right, "RAV21" facing left on the way back.
std::string FlightSpritePath(u8 kind, const EscortAircraft& aircraft);
// One of the three interceptors, 1..3.
std::string EnemyPlanePath(int number);
