// The end-of-mission statistics and score.
#pragma once

#include "platform/form.h"

class TF_pobeda : public Form {
  public:
    TF_pobeda();
};

extern TF_pobeda* F_pobeda;
