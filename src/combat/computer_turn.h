// The computer's rearrangement before each of its half-turns: its strongest
// units go to the lanes where the player is most dangerous.
#pragma once

void PlayComputerTurn();
