// The characters of the selection strip and the targets, each a person of
// their own rather than a roll of the dice.
#pragma once

#include "portrait_look.h"

bool IsCharacter(int unitNumber);
// Sets who the character is on a look seeded for their type.
void DrawAsCharacter(int unitNumber, PortraitLook& look);
