// The start-up screen: the font scale and the display switch.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class TF0_KARA : public Form {
  public:
    TF0_KARA();

    // Closes the start-up screen when it is the active window.
    Timer Timer1{1000};
};

extern TF0_KARA* F0_KARA;
