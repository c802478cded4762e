// The escort screen: the units travelling with the agency, repair and sale.
#pragma once

#include "platform/form.h"

class TF_pratnja : public Form {
  public:
    TF_pratnja();
};

extern TF_pratnja* F_pratnja;
