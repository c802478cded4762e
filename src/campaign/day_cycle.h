// The day cycle: what happens once when a journey ends on a later day than
// the last cycle's, however many days passed.
#pragma once

#include "core/game_records.h"

// New price modifiers, the day's politics and news, the enemy groups' moves,
// the daily report, the mission check, at most one station attack, the
// meetings of the moved groups, the mission check again and, when the
// mission was decided, its end.
void RunNewDay();

// The first station, in country order, whose daily attack check brings an
// encounter is attacked; the others are spared for the day.
void RunStationAttack();
// Every group that moved into a country with an agency station meets that
// station, whatever the earlier meetings brought.
void RunStationThreats();
// The groups that moved into the current country meet the agency, until the
// mission is decided or the agency has to leave the country.
void RunLocalThreats();
