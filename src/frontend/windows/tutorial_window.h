// The tutorial's page window.
#pragma once

#include "platform/form.h"

class TF_tut : public Form {
  public:
    TF_tut();
};

extern TF_tut* F_tut;
