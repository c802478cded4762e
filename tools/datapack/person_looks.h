// Who each person type is to look at: the characters drawn one by one, every
// other person seeded from the type's number and dressed for the trade.
#pragma once

#include "portrait_look.h"

PortraitLook LookOfPerson(int unitNumber);
