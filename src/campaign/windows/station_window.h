// The station in the current country and the transfer of units.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class TF_BAZA : public Form {
  public:
    TF_BAZA();

    // Opens the station screen's tutorial chapter while it is visible.
    Timer Timer1{2000};
};

extern TF_BAZA* F_BAZA;
