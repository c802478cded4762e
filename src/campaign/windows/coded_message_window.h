// The coded message dialog of game events.
#pragma once

#include "platform/form.h"

class TF_PORraz : public Form {
  public:
    TF_PORraz();
};

extern TF_PORraz* F_PORraz;
