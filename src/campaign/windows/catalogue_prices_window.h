// The developer list of catalogue items and prices.
#pragma once

#include "platform/form.h"

class TF_SPY : public Form {
  public:
    TF_SPY();
};

extern TF_SPY* F_SPY;
