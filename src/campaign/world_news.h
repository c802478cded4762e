// The day's political changes and the news of them for the daily report.
#pragma once

#include "core/game_records.h"

// The next step of every country in crisis, each country at most once a day;
// every crisis that ends starts a new one somewhere. Rebuilds WorldNews with
// one entry per change and per new crisis.
void UpdateCountryStatuses();

// The crisis that follows an ended one on a roll r of 1..100: disorder,
// sanctions or civil war after one without opponent (code 100), cold war or
// war after one with an opponent (code 120).
u8 FollowUpCrisis(u32 code, int r);
