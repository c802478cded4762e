// The list of the agency's stations worldwide.
#pragma once

#include "platform/form.h"

class TF_Baza3 : public Form {
  public:
    TF_Baza3();
};

extern TF_Baza3* F_Baza3;
