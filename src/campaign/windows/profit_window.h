// The profit shown after a profitable sale.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class TF_DOLAR : public Form {
  public:
    TF_DOLAR();

    // Closes the profit window at every tick.
    Timer Timer1{7000};
};

extern TF_DOLAR* F_DOLAR;
