// What an encounter leaves behind once it was declined or fought out.
#pragma once

#include "core/game_records.h"

constexpr u8 AftermathLetGo = 1;     // a demand paid or a passive encounter let go
constexpr u8 AftermathBrokenOff = 2; // a battle broken off
constexpr u8 AftermathBattleEnded = 3;
constexpr u8 AftermathDeclined = 4; // run away or refused

void EncounterAftermath(u8 phase, u8 result);
void ApplyDefeat();
void ApplyVictory();
void ShowEnemyRetreated();
