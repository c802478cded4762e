// The market of the current country and the agency's cargo.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class TF_BUY : public Form {
  public:
    TF_BUY();

    // Opens the market's tutorial chapter while the market is visible.
    Timer Timer1{1000};
};

extern TF_BUY* F_BUY;
