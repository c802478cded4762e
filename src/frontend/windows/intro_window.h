// The intro slideshow, which the released game never opens.
#pragma once

#include "platform/form.h"

class TF_UVOD : public Form {
  public:
    TF_UVOD();
};

extern TF_UVOD* F_UVOD;
