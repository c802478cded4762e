// The flight animation of a journey.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class TF_LET : public Form {
  public:
    TF_LET();

    // Starts the flight animation while the flight window is visible.
    Timer Timer1{50};
};

extern TF_LET* F_LET;
