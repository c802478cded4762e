// A message window for stations that the released game never shows.
#pragma once

#include "platform/form.h"

class TF_POR_ost : public Form {
  public:
    TF_POR_ost();
};

extern TF_POR_ost* F_POR_ost;
