// A developer screen of the campaign.
#pragma once

#include "platform/form.h"

class TF2_SERVIS : public Form {
  public:
    TF2_SERVIS();
};

extern TF2_SERVIS* F2_SERVIS;
