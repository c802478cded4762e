// The player declined the encounter: pays, runs away, lets the enemy go or
// calls the action off.
#pragma once

// Cleared by the battle window before each encounter dialog; set once the
// decline's payment or group move was made.
extern bool DeclineApplied;

// Marks the battle declined and, once per encounter, makes the payment or
// the group's move and runs the aftermath.
void ApplyEncounterDeclined();
