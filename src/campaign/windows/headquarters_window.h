// The developer world statistics and tenders.
#pragma once

#include "platform/form.h"

class TF_HQ : public Form {
  public:
    TF_HQ();
};

extern TF_HQ* F_HQ;
