// The developer catalogue viewer.
#pragma once

#include "platform/form.h"

class TF_ALL : public Form {
  public:
    TF_ALL();
};

extern TF_ALL* F_ALL;
