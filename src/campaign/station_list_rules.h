// The rows of the worldwide list of the agency's stations.
#pragma once

#include "core/game_records.h"

#include <string>
#include <vector>

constexpr int MaxStationListRows = 22;
constexpr int StationListTop = 40;

// The Stations slots the list shows, in slot order, at most 22.
std::vector<u8> ListedStationSlots();
// How many stations the agency has.
int StationCount();
// Rows are 26 pixels apart for up to 18 stations, else 22.
int StationListRowHeight(int stationCount);
// The daily profit with leading spaces, so that the amounts line up in a
// fixed-width font.
std::string AlignedDailyProfit(u8 slot);
