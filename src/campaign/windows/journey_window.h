// The journey screen: distance and flight time to a destination, and "TRAVEL".
#pragma once

#include "platform/form.h"

class TF_PUT : public Form {
  public:
    TF_PUT();
};

extern TF_PUT* F_PUT;
