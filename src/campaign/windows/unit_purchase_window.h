// The purchase of one unit for the agency from the market.
#pragma once

#include "platform/form.h"

class TF_kupisebi : public Form {
  public:
    TF_kupisebi();
};

extern TF_kupisebi* F_kupisebi;
