// What the daily report lists: the stations' daily profit and its credit for
// the days passed, the day's political news and the enemy movements the
// agency's stations saw.
#pragma once

#include "core/game_records.h"

#include <string>
#include <vector>

// The number of Stations slots that hold a station.
int CountStations();
// The height of a station row: the list shrinks as stations are added.
int StationRowHeight(int stations);
// The daily profit of all the agency's stations together.
i32 DailyStationProfit();
// Credits the stations' profit of the days passed to the agency's cash;
// the cash stops at the largest amount it can hold.
void CreditStationProfit(i32 days);

// The line of one news entry, after its status badge.
std::string WorldNewsText(const WorldNewsEntry& entry);

// One enemy movement seen by a station: who saw it, and what.
struct EnemySighting {
    std::string Observer; // "From Spain House:"
    std::string Event;    // "Quiraz arrived in Spain"
};
// The movements of the day's log that a station saw, in log order.
std::vector<EnemySighting> EnemySightings();
