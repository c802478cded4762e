// What the developers' campaign screens list: the agency's units sorted into
// boxes by kind, a line per country of the world, the tenders, the service
// lists of the catalogue and the market, the day's moves and news, and the
// texts of the unused station message window. No released screen shows them.
#pragma once

#include "core/game_records.h"

#include <array>
#include <string>
#include <vector>

// The eleven boxes of the world statistics screen, each with the AgencyUnits
// slots of its kind in slot order.
constexpr int StatBoxCount = 11;
using StatBoxes = BoundedArray<std::vector<u8>, 1, StatBoxCount>;
// The box of a kind (category x 10 + subcategory); kinds the table does not name go to box 8.
u8 StatBoxOf(u8 category, u8 subcategory);
// Every agency unit but the own character, in the box of its kind.
StatBoxes SortRosterIntoBoxes();

// A short label of a political status ("NOR" .. "WAR"), "?" for an unknown one.
std::string ShortStatusLabel(u8 status);
// The world table's line of a country: name, status label, the first two ratings, the attitude.
std::string WorldStatusLine(u8 country);

// Fills the first free tender with a random unit type that costs at least
// its subcategory's price for its tier, a random country at war and a
// price percentage of 120..180. False when every tender is taken, no
// country is at war or no type passes the price test.
bool CreateRandomTender();
void ClearTenders();
// One line per tender taken, in tender order.
std::vector<std::string> ListTenders();

// The five service lists: the catalogue's names, the origin countries of the
// types the markets trade and those types, and the current market's names
// and prices.
struct ServiceLists {
    std::vector<std::string> CatalogueNames;
    std::vector<std::string> OriginCountries;
    std::vector<std::string> TradeableTypes;
    std::vector<std::string> MarketNames;
    std::vector<std::string> MarketPrices;
};
ServiceLists FillServiceLists();

// A move of the day: the boss's name, a blank, the from place, "->" and the
// to place; a place that is a location code shows its number.
std::string EnemyMoveLine(const EnemyMoveEntry& move);
std::vector<std::string> EnemyMoveLines();
// The day's political changes, one line each.
std::vector<std::string> WorldNewsLines();

// The lines of the unused station message window from its Tag: kind x
// 100,000,000 + country x 10,000 + station type. Kind 1 the agency's end,
// kind 2 a station destroyed; any other kind has no lines.
std::array<std::string, 2> StationMessageLines(i32 tag);
