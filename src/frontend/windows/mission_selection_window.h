// The mission selection: the list of missions and the chosen mission's details.
#pragma once

#include "platform/form.h"

class TF_SCEN : public Form {
  public:
    TF_SCEN();
};

extern TF_SCEN* F_SCEN;
