// The purchase or improvement of a station.
#pragma once

#include "platform/form.h"

class TF_BaKu : public Form {
  public:
    TF_BaKu();
};

extern TF_BaKu* F_BaKu;
