// The tactical battle screen.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class TF_COMBAT : public Form {
  public:
    TF_COMBAT();

    // Opens the encounter dialog once per opening of the battle window.
    Timer startTIMER{1000};
};

extern TF_COMBAT* F_COMBAT;
