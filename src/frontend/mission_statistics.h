// The balance sheet and the score of the end-of-mission screen: the values of
// the agency's cargo, stations and units, the value of the enemy units it
// destroyed, the time term, the score and the texts the screen shows.
#pragma once

#include "core/game_records.h"

#include <optional>
#include <string>
#include <vector>

// The end-of-mission screen's Tag.
constexpr i32 MissionOverMode = 0;
constexpr i32 StatisticsMode = 1;

// At most this many destroyed units and robbed banks get a picture.
constexpr std::size_t DestroyedUnitPictures = 140;
constexpr std::size_t RobbedBankPictures = 50;

// The title for the screen's mode and the mission's result; nothing when the
// combination asks for none (the label keeps its text).
std::optional<std::string> MissionEndTitle(i32 tag);
// "As soon as possible." for the quick profit, "<deadline> days." for goals
// 2, 4, 5 and 6, nothing for the others.
std::string StatisticsTimeText(u8 goal, u16 deadlineDay);
// The place the objective names: for the hunt, the home of the enemy group
// the goal's amount numbers (0 when it numbers none), else 0.
u8 ObjectiveLocation();

// The cargo at the prices paid, the stations at their prices, the prices paid
// for the agency's units (its own character left out) and the catalogue
// prices of the enemy units destroyed. Each saturates at the limits of a
// 32-bit amount rather than wrap.
i32 CargoValue();
i32 StationsValue();
i32 UnitsValue();
i32 DestroyedUnitsValue();
// The unit types of the destroyed enemy units, in log order, and the
// countries of the robbed banks; at most limit of each.
std::vector<u16> DestroyedUnitTypes(std::size_t limit);
std::vector<u8> RobbedBankCountries(std::size_t limit);

// Only a mission just won, on the mission-over screen, scores for its time.
bool ScoreHasTimeTerm(i32 tag);
// The quick profit loses 3 points an hour played; the other goals win 5 an
// hour left before the deadline, never below 0.
i32 MissionTimeTerm(u8 goal, u16 day, u8 hour, u16 deadlineDay);
// Profit / 10,000 plus the destroyed units' value / 100,000, both truncated
// toward zero, plus the time term when it counts.
i32 ComputeMissionScore(i32 profit, i32 destroyedValue, i32 timeTerm, bool withTimeTerm);
// "+(Time Bonus:)1050", "- (Time Penalty)186", or empty without a time term.
std::string ScoreTimeTermText(u8 goal, i32 timeTerm, bool withTimeTerm);
// The score line at the bottom of the screen.
std::string ScoreLine(i32 profit, i32 destroyedValue, const std::string& timeTermText, i32 score);

struct StatCellPlace {
    int X = 0, Y = 0;
    friend bool operator==(const StatCellPlace&, const StatCellPlace&) = default;
};
// Where the i-th (from 0) cell of each row of pictures goes.
StatCellPlace StationCellPlace(int i);
StatCellPlace UnitCellPlace(int i);
StatCellPlace DestroyedUnitCellPlace(int i);
StatCellPlace RobbedBankCellPlace(int i);
// A unit picture narrower than 55 pixels is decoded at half size, others at a quarter.
int StatPictureScale(int width);
