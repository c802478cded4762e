// The mission list and the details panel of the highlighted mission: the
// grid's rows, the words for the world situation and the agency's standing,
// and where the starting units and stations are drawn.
#pragma once

#include "core/scenario_record.h"

#include <optional>
#include <string>
#include <vector>

// Row 1 of the list is played as the guided tutorial, whatever it holds.
constexpr int TutorialMissionRow = 1;

// The grid's text for a goal kind; empty for a kind without one.
std::string MissionGoalName(u8 goal);

struct MissionGridRow {
    int Row = 0;
    std::string Name;
    std::string Goal;
};
// One row for each scenario slot 1..DefinedScenarioCount that holds a
// mission; row r shows scenario r.
std::vector<MissionGridRow> MissionGridRows();

// Whether "Select" can set up the mission of a grid row.
bool MissionRowSelectable(int row);

// The time line of the details: the quick-profit goal has no deadline.
std::string MissionDetailsTimeText(u8 goal, u16 days);

// Where the objective's target hides: for the hunt the home of the enemy
// group that the mission's Amount numbers, 0 (the whole world) for every
// other goal and for a number that names no group.
u8 ObjectiveLocation(const ScenarioRecord& scenario);

// The words of the details' last two lines; nothing for a value outside
// their tables.
std::optional<std::string> WorldSituationWord(u16 worldCode);
std::optional<std::string> AgencyStandingWord(i8 attitudeBias);

struct DetailsSpot {
    int Slot = 0; // the scenario entry drawn here
    int X = 0, Y = 0;
    friend bool operator==(const DetailsSpot&, const DetailsSpot&) = default;
};
// The places of the starting unit cards and station pictures on the panel,
// in entry order; empty entries are left out but still count for the rows.
std::vector<DetailsSpot> StartingUnitSpots(const ScenarioRecord& scenario);
std::vector<DetailsSpot> StartingStationSpots(const ScenarioRecord& scenario);
