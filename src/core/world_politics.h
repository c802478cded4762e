// The countries' political statuses: the starting crises of a mission, a new
// crisis in a random country, and the daily step of one country.
#pragma once

#include "core/game_records.h"

constexpr u8 StatusNormal = 0, StatusDisorder = 1, StatusSanctions = 2, StatusColdWar = 3, StatusCivilWar = 4,
             StatusWar = 5;

// What the daily step of a country reports.
constexpr u32 StatusNoEnding = 0; // unchanged, or turned into another crisis
constexpr u32 StatusEnded = 100;  // a crisis without opponent ended
constexpr u32 StatusEndedWithOpponent = 120;

struct StatusChangeResult {
    u32 Code = 0;
    u32 Partner = 0; // the former opponent when Code is 120

    friend bool operator==(const StatusChangeResult&, const StatusChangeResult&) = default;
};

// Creates the starting crises from WorldSituationQuota.
void GenerateWorldSituation();

// Gives status 1..5 to a random qualifying country of a region (0 anywhere)
// and, for cold war and war, to a free neighbour of it; returns the country,
// or 0 when none qualifies (nothing is assigned).
u8 AssignRandomStatus(u8 status, u8 region);

// The daily step of a country with status 1..5.
void EvolveCountryStatus(u8 country, u8& oldStatus, u8& newStatus, StatusChangeResult& result);

// The status a crisis turns into on a daily roll r of 1..100, and whether
// the crisis ended; the rows of the daily change table.
struct StatusRoll {
    u8 NewStatus = 0;
    bool Changed = false;
    bool Ended = false;
};
StatusRoll RollStatusChange(u8 status, int r);

// A random neighbour that is active and has no status, 0 when there is none.
u8 PickFreeNeighbour(u8 country);
