// The four country actions of the hub, each an encounter in the current
// country, and the lock that keeps the agency from acting where it has been
// told to leave.
#pragma once

#include "core/game_records.h"

#include <string>

constexpr u8 CoupAction = 37;
constexpr u8 BankRobberyAction = 42;
constexpr u8 EspionageAction = 47;
constexpr u8 EliminationAction = 48;

// The coup, the espionage and the elimination are briefed in the encounter
// dialog first, and the player may decline there; the bank robbery is not.
bool ActionNeedsBriefing(u8 event);
// What the encounter dialog is told before a country action.
i32 ActionBriefingTag(u8 event, u8 country);
// The encounter dialog's answer when the player declined the briefing.
constexpr i32 BriefingDeclined = 1;

// No coup where the agency already has a Base.
bool CoupRefused(u8 country);
std::string CoupRefusalText(u8 country);

// After a country action's battle: a battle that told the agency to leave
// locks the actions here, except in the tutorial. True when it locked them.
bool LockActionsAfterCountryAction();

// Whether some agency station stands anywhere.
bool AnyStationPlaced();
