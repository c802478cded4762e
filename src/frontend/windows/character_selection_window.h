// The character selection: the cast, the player's and the agency's names.
#pragma once

#include "platform/form.h"

class TF_igrac : public Form {
  public:
    TF_igrac();
};

extern TF_igrac* F_igrac;
