// The single reset steps of the game records, and the status colours.
#pragma once

#include "core/game_records.h"

void InitStatusColours();
void ResetGameState();
void ResetCargoHold();
void ClearStation(u8 slot);
void ResetAgencyUnits();
void ResetCountryMarket();
void ResetMarketView();
void ResetEnemyGroups();
void ResetBattleStatsLog();
