// The score tables of the missions.
#pragma once

#include "platform/form.h"

class TF_SKOR : public Form {
  public:
    TF_SKOR();
};

extern TF_SKOR* F_SKOR;
