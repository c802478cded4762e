// What a declined encounter asks of the journey or the country action.
#pragma once

#include "core/game_records.h"

constexpr u8 OutcomeNothing = 0;
constexpr u8 OutcomeTurnBack = 100;
constexpr u8 OutcomeLeaveCountry = 101;
constexpr u8 OutcomeStation = 200;

u8 OutcomeClassForEvent();
