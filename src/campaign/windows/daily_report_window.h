// The daily report.
#pragma once

#include "platform/form.h"

class TF_noviDan : public Form {
  public:
    TF_noviDan();
};

extern TF_noviDan* F_noviDan;
