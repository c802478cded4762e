// Starting a journey from the hub's map: the journey screen for the picked
// country, and the journey itself when the player pressed "TRAVEL".
#pragma once

#include "core/game_records.h"

// Shows the journey screen F_PUT for the destination; when the player
// travels, runs the journey (TravelToCountry) with the flight window and the
// hub showing it. Destinations outside the map's countries start nothing.
void OpenJourneyScreen(u8 destination);

// Makes the journeys show their flight and arrival on the campaign's
// windows; OpenJourneyScreen does this itself.
void InstallJourneyWindows();
